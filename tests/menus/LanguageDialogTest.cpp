/*
 * Opens the language chooser from the options screen and checks its rows, its size and what a
 * choice does. openChooser() saves a language, shows the options, taps the language item and waits
 * until the chooser is open. A tap on another language saves it at once, but the main menu follows
 * later, after a watch has noticed the change and the chooser has shrunk. The tests therefore
 * check the saved value straight after the tap and the scene only after counted frames.
 */
#include "menus/LanguageDialog.h"

#include "menus/LanguageItem.h"
#include "menus/LanguageSettingsItem.h"
#include "menus/MenuHead.h"
#include "menus/MenuItem.h"
#include "menus/MenuOptions.h"
#include "tests/menus/MenuScreenTest.h"

using namespace stage;
using menutest::MenuScreenTest;

namespace {

class LanguageDialogTest : public MenuScreenTest {
protected:
    /// The options screen in the saved `language`, its chooser open.
    LanguageDialog* openChooser(int language)
    {
        // The language has to be in force before the screen is built, since its texts are taken
        // from it.
        useLanguage(language);
        show(MenuOptions::scene(), framesFor(0.35f) + 2);
        MenuOptions* options = runningScreen<MenuOptions>();
        tapOn(options->getLanguageItem());
        runFrames(framesFor(0.3f) + 1);
        // Drops the sounds made on the way here, so that a test sees just those of its own tap.
        audioJournal();
        return options->getLanguageDialog();
    }
    static std::string names(const LanguageDialog* chooser)
    {
        std::string list;
        for (int row = 0; row < 3; ++row) {
            list += chooser->getItem(row)->getText() + "\n";
        }
        return list;
    }
};

TEST_F(LanguageDialogTest, TheRowsNameEachLanguageInItself)
{
    EXPECT_EQ(names(openChooser(kUiLanguageEnglish)), "English\nРусский\nSuomi\n");
    // Opening again builds a new screen. In Finnish the rows must read the same, not as Finnish
    // names for the languages.
    EXPECT_EQ(names(openChooser(kUiLanguageFinnish)), "English\nРусский\nSuomi\n");
}

TEST_F(LanguageDialogTest, ChoosingAnotherLanguageRebuildsTheMainMenuInIt)
{
    struct Case {
        int saved;
        int row;
        int chosen;
        const char* about;
    };
    const Case cases[] = {
        {kUiLanguageEnglish, 1, kUiLanguageRussian, "Об игре"},
        {kUiLanguageRussian, 2, kUiLanguageFinnish, "Tietoja"},
        // A fresh install has chosen nothing: English is a change too, with the same texts.
        {kUiLanguageUnset, 0, kUiLanguageEnglish, "About"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        LanguageDialog* chooser = openChooser(c.saved);
        LanguageItem* row = chooser->getItem(c.row);
        // Taken before the tap, because choosing a row enlarges it.
        const float scale = row->getScale();
        tapOn(row);
        EXPECT_EQ(prefs().lang, c.chosen);
        EXPECT_EQ(audioJournal(), "playEffect tp.mp3\n");
        EXPECT_GT(row->getScale(), scale);
        // The watch sees it within 0.1 s, the chooser shrinks in 0.3 s, then the menu comes.
        runFrames(framesFor(0.3f) - 1);
        // One frame short of the shrinking time alone, so the menu cannot be due yet.
        EXPECT_EQ(runningSceneTag(), kSceneIdOptions);
        // Both waits together cover 0.3 s and 0.1 s plus one frame, enough even if the watch needs
        // its full interval.
        runFrames(framesFor(0.1f) + 2);
        ASSERT_EQ(runningSceneTag(), kSceneIdMainMenu);
        EXPECT_STREQ(getMenuTitle(MenuItem::kMenuItemAbout), c.about);
    }
}

TEST_F(LanguageDialogTest, TheLanguageInForceDoesNothingAtAll)
{
    LanguageDialog* chooser = openChooser(kUiLanguageRussian);
    LanguageItem* row = chooser->getItem(1);
    const float scale = row->getScale();
    tapOn(row);
    EXPECT_EQ(audioJournal(), "");
    EXPECT_FLOAT_EQ(row->getScale(), scale);
    // A full second, well beyond the 0.4 s that a real change may take.
    runFrames(60);
    EXPECT_EQ(prefs().lang, kUiLanguageRussian);
    EXPECT_EQ(runningSceneTag(), kSceneIdOptions);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FLOAT_EQ(chooser->getScale(), chooser->getOpenScale());
}

TEST_F(LanguageDialogTest, AnUnknownSavedValueReadsAsEnglish)
{
    // 7 belongs to no language, yet the screen must open as usual.
    LanguageDialog* chooser = openChooser(7);
    EXPECT_EQ(names(chooser), "English\nРусский\nSuomi\n");
    EXPECT_EQ(runningScreen<MenuOptions>()->getLanguageItem()->getText(), "English");
}

TEST_F(LanguageDialogTest, OpenItFillsSixTenthsOfTheScreensHeight)
{
    // Must come before the chooser is opened, so that it is laid out for this window.
    setWindowSize(1200, 800);
    LanguageDialog* chooser = openChooser(kUiLanguageEnglish);
    // The bounding box includes the scale: 0.6 × 800 = 480.
    EXPECT_NEAR(chooser->getBoundingBox().size.height, 0.6f * 800, 0.01f);
    EXPECT_NEAR(chooser->getPositionX(), 600, 0.01f);
}

} // namespace
