#include "menus/LocalizedNames.h"

#include "tests/support/GameTest.h"

#include <string>

using LocalizedNamesTest = GameTest;

TEST_F(LocalizedNamesTest, LongNamesFollowTheLanguage)
{
    // The game's own language files, and the previous resource folder back even after a failure.
    struct Resources {
        std::string previous = stage::FileUtils::getInstance()->getResourceDirectory();
        Resources() { stage::FileUtils::getInstance()->setResourceDirectory(BRIMFROST_SOURCE_DIR "/assets/lang/"); }
        ~Resources() { stage::FileUtils::getInstance()->setResourceDirectory(previous); }
    } resources;

    // Unloaded: every key stands for itself.
    EXPECT_STREQ(getTeamNameLong(11), "LOC_SWITZERLAND");
    EXPECT_STREQ(getTeamNameLong(16), "XYZ");
    EXPECT_STREQ(getTeamNameLong(-1), "XYZ");

    prefs().lang = 3;
    Localizer::instance()->setup();
    const std::string finnish = getTeamNameLong(2);
    EXPECT_NE(finnish, "LOC_FINLAND");
    EXPECT_FALSE(finnish.empty());
    prefs().lang = 1;
    Localizer::instance()->setup();
    EXPECT_NE(std::string(getTeamNameLong(2)), finnish);
}
