/*
 * Pins the team catalogue, where a team's id is its index, together with the text keys and picture
 * names looked up by that id. Outside 0 to 15 the key and picture lookups answer null, which
 * callers must check, while the code lookup answers a placeholder that can be shown as it is.
 */
#include "core/Teams.h"

#include "tests/support/GameTest.h"

#include <climits>
#include <cstring>
#include <string>

using TeamsTest = GameTest;

TEST_F(TeamsTest, CatalogueInIdOrder)
{
    const char* codes = "CAN CZE FIN GER NOR RUS SWE USA LAT DEN SVK SUI BLR FRA UKR KAZ";
    std::string joined;
    for (int team = 0; team < kTeamCount; ++team) {
        EXPECT_EQ(std::strlen(kTeamCodes[team]), 3u);
        joined += kTeamCodes[team];
        // A space goes after each code but the last, so one comparison covers both the order and
        // the number of teams.
        joined += team + 1 < kTeamCount ? " " : "";
    }
    EXPECT_EQ(joined, codes);
    EXPECT_STREQ(getTeamNameKey(7), "LOC_UNITED_STATES");
    EXPECT_STREQ(getTeamNameKey(1), "LOC_CZECH_REPUBLIC");
}

TEST_F(TeamsTest, PictureNames)
{
    EXPECT_STREQ(getTeamFlagBigFile(15), "team_kaz_110x110.png");
    EXPECT_STREQ(getTeamFlagSmallFile(15), "team_kaz_32x32.png");
    EXPECT_STREQ(getTeamPlayerFile(11), "psui.png");
    EXPECT_STREQ(getTeamGoalieBodyFile(11), "SUI_body.png");
    for (int invalid : {16, -1, 1000}) {
        EXPECT_EQ(getTeamFlagBigFile(invalid), nullptr);
        EXPECT_EQ(getTeamFlagSmallFile(invalid), nullptr);
        EXPECT_EQ(getTeamPlayerFile(invalid), nullptr);
        EXPECT_EQ(getTeamGoalieBodyFile(invalid), nullptr);
        EXPECT_EQ(getTeamNameKey(invalid), nullptr);
    }
}

TEST_F(TeamsTest, CodesOfIdsOutsideTheCatalogueAreAPlaceholder)
{
    EXPECT_STREQ(getTeamCode(0), kTeamCodes[0]);
    EXPECT_STREQ(getTeamCode(15), kTeamCodes[15]);
    for (int team : {-1, 16, 40, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(getTeamCode(team), "???") << team;
    }
}
