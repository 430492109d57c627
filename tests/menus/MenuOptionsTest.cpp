/*
 * Opens the settings screen, works its rows by taps or direct presses and compares the rows' texts
 * and places, the preferences and the audio journal with what is expected. The rows start off the
 * left edge and slide in, so most tests go through showOptions(), which waits until they rest. The
 * vibrator's presence and the language are set before the screen is built, while a controller may
 * come and go under an open one. Leaving takes 0.4 s, and the running scene's tag tells when it is
 * done.
 */
#include "menus/MenuOptions.h"

#include "menus/LanguageDialog.h"
#include "menus/LanguageSettingsItem.h"
#include "menus/SettingsItem.h"
#include "stage/input/Gamepad.h"
#include "stage/scene/Sprite.h"
#include "tests/menus/MenuScreenTest.h"
#include "ui/ButtonItem.h"

using namespace stage;
using menutest::MenuScreenTest;

namespace {

class MenuOptionsTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        useLanguage(kUiLanguageEnglish);
    }

    /// The screen with its rows arrived.
    MenuOptions* showOptions()
    {
        // The slide starts after 0.1 s and lasts 0.25 s, 21 frames in all; two more let it settle.
        // Tapped earlier, a row would still be moving between touch down and touch up.
        show(MenuOptions::scene(), framesFor(0.1f + 0.25f) + 2);
        return runningScreen<MenuOptions>();
    }
    /// The rows' texts top to bottom, and how far each top stands below the screen's top.
    static std::string rows(const MenuOptions* options)
    {
        std::string list;
        for (const SettingsItem* row : options->getRows()) {
            const Rect box = row->getBoundingBox();
            // Y grows upwards from the bottom of a 480 unit screen, so the distance from the top
            // is 480 less the row's upper edge: 440 gives 40. Adding 0.5 before the cast rounds to
            // the nearest unit, which keeps small float errors out of the text.
            list += row->getText() + " at " + std::to_string(static_cast<int>(480 - box.getMaxY() + 0.5f)) + "\n";
        }
        return list;
    }
};

TEST_F(MenuOptionsTest, TheRowsFollowWhetherTheDeviceHasAVibrator)
{
    struct Case {
        bool vibrator;
        const char* rows;
    };
    const Case cases[] = {
        {true,
         "English at 40\nSounds at 100\nPeriod: 30 s at 160\nAssist (unranked) at 220\nReduced motion at 280\n"
         "Vibration at 340\n"},
        // Without one the rows stand 30 units lower and there is no vibration row.
        {false, "English at 70\nSounds at 130\nPeriod: 30 s at 190\nAssist (unranked) at 250\nReduced motion at 310\n"},
    };
    // Rows stand 60 units apart and the column keeps its middle: with one row fewer it is 60
    // shorter, so its top moves down by half of that, from 40 to 70.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vibrator ? "a vibrator" : "no vibrator");
        setVibrator(c.vibrator);
        MenuOptions* options = showOptions();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(runningSceneTag(), kSceneIdOptions);
        EXPECT_EQ(options->getTag(), kSceneIdOptions);
        EXPECT_EQ(rows(options), c.rows);
        EXPECT_EQ(options->getVibrationItem() != nullptr, c.vibrator);
        for (const SettingsItem* row : options->getRows()) {
            EXPECT_NEAR(row->getBoundingBox().getMinX(), 150, 0.01f);
        }
        EXPECT_NEAR(options->getPlayer()->getBoundingBox().getMaxX(), 720, 0.01f);
    }
}

TEST_F(MenuOptionsTest, TheVibrationRowComesAndGoesWithAControllerThatRumbles)
{
    setVibrator(false);
    MenuOptions* options = showOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getVibrationItem(), nullptr);
    // The screen stays open and is not built anew; a single frame is enough for it to add the row
    // and move the others up.
    stage::Gamepad::instance().setConnected(2, true);
    runFrames(1);
    ASSERT_NE(options->getVibrationItem(), nullptr);
    EXPECT_EQ(rows(options), "English at 40\nSounds at 100\nPeriod: 30 s at 160\nAssist (unranked) at 220\n"
                             "Reduced motion at 280\nVibration at 340\n");
    // One frame after it appeared the row is already at its resting place, so a row added later
    // does not slide in.
    EXPECT_NEAR(options->getVibrationItem()->getBoundingBox().getMinX(), 150, 0.01f);
    stage::Gamepad::instance().setDisconnected();
    runFrames(1);
    EXPECT_EQ(options->getVibrationItem(), nullptr);
    EXPECT_EQ(rows(options), "English at 70\nSounds at 130\nPeriod: 30 s at 190\nAssist (unranked) at 250\n"
                             "Reduced motion at 310\n");
}

TEST_F(MenuOptionsTest, TheAssistAndReducedMotionRowsSwitchTheirStoredSettings)
{
    MenuOptions* options = showOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(prefs().assist);
    EXPECT_FALSE(prefs().reducedMotion);
    options->getAssistItem()->press();
    options->getReducedMotionItem()->press();
    EXPECT_TRUE(prefs().assist);
    EXPECT_TRUE(prefs().reducedMotion);
    Preferences::write();
    // Both are cleared in memory after the write, so the true values found after read() can come
    // only from the store.
    prefs().assist = false;
    prefs().reducedMotion = false;
    Preferences::read();
    EXPECT_TRUE(prefs().assist);
    EXPECT_TRUE(prefs().reducedMotion);
}

TEST_F(MenuOptionsTest, TheRowsSlideInFromTheLeftAfterATenthOfASecond)
{
    show(MenuOptions::scene(), framesFor(0.1f));
    MenuOptions* options = runningScreen<MenuOptions>();
    for (const SettingsItem* row : options->getRows()) {
        EXPECT_FLOAT_EQ(row->getPositionX(), options->hiddenX(row));
        EXPECT_LE(row->getBoundingBox().getMaxX(), 0.01f);
    }
    // The player waits beyond the right edge while the rows wait beyond the left one.
    EXPECT_GE(options->getPlayer()->getBoundingBox().getMinX(), 720 - 0.01f);
    runFrames(framesFor(0.25f) + 2);
    for (const SettingsItem* row : options->getRows()) {
        EXPECT_FLOAT_EQ(row->getPositionX(), options->restingX(row));
    }
    EXPECT_FLOAT_EQ(options->getPlayer()->getPositionX(), options->playerRestingX());
}

TEST_F(MenuOptionsTest, TheSoundRowClicksOnlyWhenItTurnsTheSoundOn)
{
    MenuOptions* options = showOptions();
    audioJournal();
    tapOn(options->getSoundsItem());
    EXPECT_FALSE(prefs().sound);
    EXPECT_EQ(audioJournal(), "");
    tapOn(options->getSoundsItem());
    EXPECT_TRUE(prefs().sound);
    EXPECT_EQ(audioJournal(), "playEffect tp.mp3\n");

    tapOn(options->getVibrationItem());
    EXPECT_FALSE(prefs().vibra);
    EXPECT_EQ(audioJournal(), "playEffect tp.mp3\n");
    // The boxes show the settings, and a new screen shows them again.
    options = showOptions();
    SpriteFrame* empty = SpriteFrameCache::getInstance()->spriteFrameByName("checkboxoff.png");
    SpriteFrame* checked = SpriteFrameCache::getInstance()->spriteFrameByName("checkboxon.png");
    EXPECT_TRUE(options->getVibrationItem()->getIcon()->isFrameDisplayed(empty));
    EXPECT_TRUE(options->getSoundsItem()->getIcon()->isFrameDisplayed(checked));
}

TEST_F(MenuOptionsTest, ThePeriodRowStepsThroughTheThreeLengths)
{
    MenuOptions* options = showOptions();
    // The setting starts at 0, so the first press leads to length 1, the second to 2 and the third
    // back to 0; the texts are listed in that order.
    const std::string lengths[] = {text("LOC_SETTINGS_PERIOD_1"), text("LOC_SETTINGS_PERIOD_2"),
                                   text("LOC_SETTINGS_PERIOD_0")};
    for (int press = 0; press < 3; ++press) {
        audioJournal();
        tapOn(options->getPeriodItem());
        EXPECT_EQ(prefs().duration, (press + 1) % 3);
        EXPECT_EQ(options->getPeriodItem()->getText(), lengths[press]);
        EXPECT_EQ(audioJournal(), "playEffect tp.mp3\n");
    }
    // A stored value outside the three is kept, and shows no length.
    prefs().duration = 7;
    options = showOptions();
    EXPECT_EQ(options->getPeriodItem()->getText(), "");
    tapOn(options->getPeriodItem());
    // The press leaves 7 alone. Stepping it like the others would have given (7 + 1) % 3 = 2.
    EXPECT_EQ(prefs().duration, 7);
}

TEST_F(MenuOptionsTest, WhileTheChooserIsOpenTheRowsRestAndBackClosesItFirst)
{
    MenuOptions* options = showOptions();
    tapOn(options->getLanguageItem());
    runFrames(framesFor(0.3f));
    LanguageDialog* chooser = options->getLanguageDialog();
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(options->getOverlay()->isVisible());
    EXPECT_FLOAT_EQ(chooser->getScale(), chooser->getOpenScale());
    // The sound row lies outside the chooser, under the overlay.
    tapOn(options->getSoundsItem());
    EXPECT_TRUE(prefs().sound);

    backKey();
    runFrames(framesFor(0.3f) + 1);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(options->getOverlay()->isVisible());
    EXPECT_EQ(runningSceneTag(), kSceneIdOptions);
    tapOn(options->getSoundsItem());
    EXPECT_FALSE(prefs().sound);

    // Now back leaves, 0.4 s later.
    backKey();
    // backKey() has run one frame already, so this stops at frame 23 of the 24 that 0.4 s take;
    // the next three go past the end.
    runFrames(framesFor(0.4f) - 2);
    EXPECT_EQ(runningSceneTag(), kSceneIdOptions);
    runFrames(3);
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
}

TEST_F(MenuOptionsTest, TheBackButtonLeavesOnceWhenPressedTwice)
{
    MenuOptions* options = showOptions();
    tapOn(options->getBackButton());
    runFrames(10);
    tapOn(options->getBackButton());
    // The slide restarted from the resting place: 0.4 s from the second press.
    runFrames(framesFor(0.4f) - 2);
    // Frame 23 after the second release, but frame 35 after the first. Had the first slide run on,
    // its 24 frames would be over and the main menu would be showing.
    EXPECT_EQ(runningSceneTag(), kSceneIdOptions);
    runFrames(3);
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
}

} // namespace
