/*
 * Checks the lookups that turn team and championship round numbers into texts, against the game's
 * own language files. The expected translations are not spelled out: a text counts as translated
 * when it differs from its key, is not empty or changes with the language.
 */
#include "core/text/LocalizedNames.h"

#include "core/ChampRound.h"
#include "tests/support/GameTest.h"

#include <string>

using LocalizedNamesTest = GameTest;

TEST_F(LocalizedNamesTest, LongNamesFollowTheLanguage)
{
    // The game's own language files (the fixture puts the resource folder back).
    stage::FileUtils::getInstance()->setResourceDirectory(BRIMFROST_SOURCE_DIR "/assets/lang/");

    // Unloaded: every key stands for itself.
    EXPECT_STREQ(getTeamNameLong(11), "LOC_SWITZERLAND");
    // Numbers outside the team range give this fixed placeholder, not a key.
    EXPECT_STREQ(getTeamNameLong(16), "XYZ");
    EXPECT_STREQ(getTeamNameLong(-1), "XYZ");

    useLanguage(kUiLanguageFinnish);
    // Copied into a string, since the language changes before the comparison.
    const std::string finnish = getTeamNameLong(2);
    EXPECT_NE(finnish, "LOC_FINLAND");
    EXPECT_FALSE(finnish.empty());
    useLanguage(kUiLanguageEnglish);
    EXPECT_NE(std::string(getTeamNameLong(2)), finnish);
}

TEST_F(LocalizedNamesTest, EachChampionshipRoundAndOnlyARoundHasAName)
{
    stage::FileUtils::getInstance()->setResourceDirectory(BRIMFROST_SOURCE_DIR "/assets/lang/");
    // Indexed by round number: 0 and 6 lie just outside the named rounds and have no key.
    // EXPECT_STREQ accepts two null pointers as equal.
    const char* const keys[] = {nullptr, "LOC_QUALIFICATION", "LOC_QUARTERFINAL", "LOC_SEMIFINAL", "LOC_FINAL",
                                "LOC_BRONZE", nullptr};
    for (int round = 0; round < 7; ++round) {
        EXPECT_STREQ(roundNameKey(round), keys[round]) << round;
    }
    EXPECT_EQ(roundNameKey(-1), nullptr);
    // A round without a key gives an empty text, not null, so callers can show it directly.
    EXPECT_STREQ(roundName(kChampRoundNone), "");

    useLanguage(kUiLanguageRussian);
    const std::string russian = roundName(kChampRoundFinal);
    EXPECT_NE(russian, "LOC_FINAL");
    EXPECT_FALSE(russian.empty());
}
