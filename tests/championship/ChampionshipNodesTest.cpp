/*
 * Calls the flag makers and the bubble line breaking directly, without opening a scene. Flags are
 * checked by the texture they carry and by null for ids out of range. Broken text is measured with
 * labels scaled the way a bubble of 400 by 360 would scale them.
 */
#include "championship/ChampionshipNodes.h"

#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "tests/championship/ChampionshipTest.h"

#include <algorithm>

using namespace stage;

using ChampionshipNodesTest = ChampionshipTest;

TEST_F(ChampionshipNodesTest, TheFlagMakersGiveAPictureForEveryTeamAndNothingForOtherIds)
{
    // Pairs a maker with the file expected for team 15, so one loop covers both classes and both
    // sizes.
    struct Maker {
        Sprite* (*make)(int);
        const char* kazakhstan;
    };
    const Maker makers[] = {
        {&QualificationDialog::createTeamFlag, "team_kaz_32x32.png"},
        {&QualificationDialog::createTeamFlagBig, "team_kaz_110x110.png"},
        {&PreMatchGrid::createTeamFlag, "team_kaz_32x32.png"},
        {&PreMatchGrid::createTeamFlagBig, "team_kaz_110x110.png"},
    };
    for (const Maker& maker : makers) {
        SCOPED_TRACE(maker.kazakhstan);
        // Ids run from 0 to 15, so 16 and -1 are the nearest ones outside.
        EXPECT_EQ(maker.make(16), nullptr);
        EXPECT_EQ(maker.make(-1), nullptr);
        Sprite* flag = maker.make(15);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getTexture(), TextureCache::getInstance()->addImage(maker.kazakhstan));
    }
}

TEST_F(ChampionshipNodesTest, ABubblesTextIsBrokenIntoLinesOnlyWhenThatShowsItLarger)
{
    const Size bubble(400, 360);
    EXPECT_EQ(wrapForBubble("Go!", bubble), "Go!");
    const std::string longText = "Only the eight best teams of both groups reach the play-offs!";
    const std::string wrapped = wrapForBubble(longText, bubble);
    EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), '\n'), 0);
    // A break may replace a space but must not drop, add or split anything.
    std::string joined = wrapped;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, longText);
    // The lines, fitted as the bubble fits them, stay within the bubble's body.
    const Size size = Label::create(wrapped, "Helvetica", 30)->getContentSize();
    // The smaller ratio wins, so the text fits into 360 by 324.
    const float scale = std::min(0.9f * bubble.width / size.width, 0.9f * bubble.height / size.height);
    EXPECT_LE(size.height * scale, 0.55f * bubble.height);
    const Size oneLine = Label::create(longText, "Helvetica", 30)->getContentSize();
    EXPECT_GT(scale, std::min(0.9f * bubble.width / oneLine.width, 0.9f * bubble.height / oneLine.height));
}
