/*
 * Drives the splash screen through its three stages: waiting, a turning spinner, and a continue
 * button that leads to the main menu. Nothing moves on until continueLoading() is called; after
 * that, time passes only through runFrames(). The tests look up the spinner and the button by tag,
 * and read the passage counter and the sound journal to see what a press did. A statement that
 * just calls audioJournal() empties the journal, so that later reads hold new sounds only.
 */
#include "menus/BrimSplash.h"

#include "core/SceneId.h"
#include "menus/MenuHead.h"
#include "stage/core/Director.h"
#include "stage/core/KeypadDispatcher.h"
#include "tests/support/GameTest.h"

#include <string>

namespace {

class BrimSplashTest : public GameTest {
protected:
    // Runs one frame so that the new scene is in place before its layer is looked up; the result
    // is null if the layer is not a BrimSplash.
    BrimSplash* open()
    {
        stage::Director::getInstance()->runWithScene(BrimSplash::scene());
        runFrames(1);
        return dynamic_cast<BrimSplash*>(nodeAt(std::to_string(kSceneIdSplash)));
    }

    // The result tells whether someone took the key, not whether it had an effect.
    static bool backKey() { return stage::Director::getInstance()->getKeypadDispatcher()->dispatchBackKey(); }

    static stage::Node* child(BrimSplash* splash, int tag) { return splash->getChildByTag(tag); }

    /// The splash handed over: the main menu runs, or (while the menu cannot be built) it stays.
    static void expectHandedOver()
    {
        // Building a menu scene serves as the probe: null means the splash has nowhere to go and
        // must stay.
        const int expected = MenuHead::scene() ? kSceneIdMainMenu : kSceneIdSplash;
        EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getTag(), expected);
    }
};

// A path of tags, scene first and then the button, in the form that tap() takes.
const std::string kContinue = std::to_string(kSceneIdSplash) + "/" + std::to_string(BrimSplash::kTagContinue);

} // namespace

TEST_F(BrimSplashTest, WaitsForTheStartUpThenTurnsTheSpinnerForASecondThenOffersContinue)
{
    BrimSplash* splash = open();
    ASSERT_NE(splash, nullptr);
    stage::Node* spinner = child(splash, BrimSplash::kTagSpinner);
    ASSERT_NE(spinner, nullptr);
    // Two seconds without the signal: waiting alone must not start the spinner.
    runFrames(120);
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(child(splash, BrimSplash::kTagContinue), nullptr);

    splash->continueLoading();
    runFrames(30);
    EXPECT_TRUE(spinner->isVisible());
    // A full turn in 60 frames is 6 degrees a frame, so 7 allows for one frame more or less.
    EXPECT_NEAR(spinner->getRotation(), 180, 7);
    EXPECT_EQ(child(splash, BrimSplash::kTagContinue), nullptr);
    runFrames(31);
    EXPECT_FALSE(spinner->isVisible());
    // A hidden spinner must not keep turning unseen.
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 0u);
    EXPECT_NE(child(splash, BrimSplash::kTagContinue), nullptr);
}

TEST_F(BrimSplashTest, TheBackKeyDoesNothingWhileTheSpinnerTurns)
{
    BrimSplash* splash = open();
    audioJournal();
    EXPECT_TRUE(backKey()) << "the splash takes the back key, so that it does not close the game";
    splash->continueLoading();
    runFrames(30);
    EXPECT_TRUE(backKey());
    runFrames(30);
    EXPECT_EQ(prefs().mainmenu, 0);
    EXPECT_EQ(audioJournal().find("playEffect tp.mp3"), std::string::npos);
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getTag(), kSceneIdSplash);
}

TEST_F(BrimSplashTest, TheButtonOrTheBackKeyCountsOnePassageToTheMainMenu)
{
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "back key");
        // Starting from 4 shows that the passage adds one; a counter simply set to 1 would fail.
        prefs().mainmenu = 4;
        BrimSplash* splash = open();
        splash->continueLoading();
        runFrames(62);
        audioJournal();
        if (byButton) {
            ASSERT_TRUE(tap(kContinue));
            // The button tells the splash when its spring has ended.
            EXPECT_EQ(prefs().mainmenu, 4);
            runFrames(12);
        } else {
            EXPECT_TRUE(backKey());
            runFrames(1);
        }
        EXPECT_EQ(prefs().mainmenu, 5);
        // One click (the main menu then starts its music, unless it still plays from before).
        const std::string sounds = audioJournal();
        // Without music find() gives npos, and substr then keeps the whole journal, so both cases
        // compare the click alone.
        EXPECT_EQ(sounds.substr(0, sounds.find("playBackgroundMusic")), "playEffect tp.mp3\n");
        expectHandedOver();
        // Takes the scene down, so that the second way starts from a new splash at the same window
        // size.
        stage::Director::getInstance()->reset();
        setWindowSize(720, 480);
    }
}

TEST_F(BrimSplashTest, TheContinueButtonSitsInTheBottomRightCornerAtEverySize)
{
    // Covers the shapes 3:2 (twice), 16:9 and 4:3.
    for (auto [width, height] : {std::pair{720, 480}, {1200, 800}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        setWindowSize(width, height);
        BrimSplash* splash = open();
        splash->continueLoading();
        runFrames(62);
        stage::Node* button = child(splash, BrimSplash::kTagContinue);
        ASSERT_NE(button, nullptr);
        const stage::Rect box = button->getBoundingBox();
        EXPECT_NEAR(box.getMaxX(), width, 0.5);
        // The origin is at the bottom left with y growing upwards, so the lowest edge is at 0.
        EXPECT_NEAR(box.getMinY(), 0, 0.5);
        stage::Director::getInstance()->reset();
    }
}
