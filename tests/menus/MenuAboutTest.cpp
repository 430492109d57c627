#include "menus/MenuAbout.h"

#include "core/SceneId.h"
#include "core/text/UiLanguage.h"
#include "stage/core/Director.h"
#include "stage/core/KeypadDispatcher.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogLines.h"

#include <string>

namespace {

class MenuAboutTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        useLanguage(kUiLanguageEnglish);
        stage::Director::getInstance()->runWithScene(MenuAbout::scene());
        runFrames(1);
        mLayer = dynamic_cast<MenuAbout*>(nodeAt(std::to_string(kSceneIdAbout)));
        ASSERT_NE(mLayer, nullptr);
        mBubble = mLayer->getChildByTag(MenuAbout::kTagBubble);
        ASSERT_NE(mBubble, nullptr);
    }

    /// How often the screen left for the main menu: the scene changed, or (while the menu
    /// cannot be built) the screen said it stays.
    int departures() const
    {
        if (stage::Director::getInstance()->getRunningScene()->getTag() == kSceneIdMainMenu) {
            return 1 + mLog.countTagged("MenuAbout");
        }
        return mLog.countTagged("MenuAbout");
    }

    stage::test::LogLines mLog;
    MenuAbout* mLayer = nullptr;
    stage::Node* mBubble = nullptr;
    const std::string mBack = std::to_string(kSceneIdAbout) + "/" + std::to_string(MenuAbout::kTagBack);
};

} // namespace

TEST_F(MenuAboutTest, TheBubblePopsOpenAfterATenthOfASecond)
{
    EXPECT_FALSE(mBubble->isVisible());
    runFrames(6);
    EXPECT_TRUE(mBubble->isVisible());
    EXPECT_LT(mBubble->getScale(), 0.7f);
    runFrames(14);
    EXPECT_FLOAT_EQ(mBubble->getScale(), 1);
    EXPECT_EQ(departures(), 0);
}

TEST_F(MenuAboutTest, TwoPressesOfTheBackButtonWithinTheClosingLeaveOnce)
{
    runFrames(30);
    ASSERT_TRUE(tap(mBack));
    runFrames(4);
    ASSERT_TRUE(tap(mBack));
    // The second press started the closing over: 0.2 s from it, not from the first.
    runFrames(8);
    EXPECT_EQ(departures(), 0);
    EXPECT_GT(mBubble->getScale(), 0);
    runFrames(30);
    EXPECT_EQ(departures(), 1);
}

TEST_F(MenuAboutTest, TheBackKeyClicksAndLeavesAtOnce)
{
    runFrames(30);
    audioJournal();
    EXPECT_TRUE(stage::Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    // The click, then the main menu's music.
    EXPECT_EQ(audioJournal(), "playEffect tp.mp3\nplayBackgroundMusic ost.mp3 loop\n");
    // No closing animation (and the layer goes with the next frame, once the menu exists).
    EXPECT_EQ(mBubble->getNumberOfRunningActions(), 0u);
    runFrames(1);
    EXPECT_EQ(departures(), 1);
}

TEST_F(MenuAboutTest, TheBackButtonSitsInTheBottomLeftCorner)
{
    stage::Node* back = nodeAt(mBack);
    ASSERT_NE(back, nullptr);
    const stage::Rect box = back->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 5, 0.5);
    EXPECT_NEAR(box.getMinY(), 5, 0.5);
}
