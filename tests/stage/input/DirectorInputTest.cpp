/*
 * Checks how DirectorInput passes back, return and background events on to the running scene, an
 * attached text field and the application. The logging classes append a word per call to the
 * string that mLog points at, and the tests compare the whole string, so order, repeats and
 * missing calls all show. They write through mLog without a null test, so it has to be set before
 * the first event.
 */
#include "stage/input/InputReceiver.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/core/ImeDispatcher.h"
#include "stage/scene/Layer.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

// Logs its keys and the life-cycle call-backs into one string.
class LoggingLayer : public Layer {
public:
    LoggingLayer() = default;
    void keyBackClicked() override { *mLog += "back "; }
    void keyPressed(KeyCode key) override { *mLog += std::string(keyCodeName(key)) + "+ "; }
    void keyReleased(KeyCode key) override { *mLog += std::string(keyCodeName(key)) + "- "; }
    std::string* mLog = nullptr;
};

class LoggingField : public ImeDelegate {
public:
    // A line feed is logged as LF so that it stays readable in the expected string.
    void insertText(const std::string& text) override { *mLog += "typed(" + (text == "\n" ? "LF" : text) + ") "; }
    std::string* mLog = nullptr;
};

class LoggingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { *mLog += "background "; }
    void applicationWillEnterForeground() override { *mLog += "foreground "; }
    std::string* mLog = nullptr;
};

class DirectorInputTest : public test::EngineTest {
protected:
    LoggingLayer* addLayer()
    {
        auto* layer = test::makeNode<LoggingLayer>();
        layer->mLog = &mLog;
        layer->setKeypadEnabled(true);
        runScene()->addChild(layer);
        return layer;
    }
    DirectorInput mInput;
};

TEST_F(DirectorInputTest, ABackKeyNoScreenTakesAsksTheRunnerToQuit)
{
    mInput.backKey();
    EXPECT_TRUE(mInput.isQuitRequested());
    // mInput already reports a quit, so the second half needs a fresh DirectorInput.
    DirectorInput taken;
    addLayer();
    taken.backKey();
    EXPECT_FALSE(taken.isQuitRequested());
    EXPECT_EQ(mLog, "back ");
    // A screen may also ask to close, as a back key it does not take would.
    Director::getInstance()->end();
    EXPECT_TRUE(taken.isQuitRequested());
}

TEST_F(DirectorInputTest, ReturnEndsTypingWithALineFeedAndIsAKeyOtherwise)
{
    addLayer();
    LoggingField field;
    field.mLog = &mLog;
    ASSERT_TRUE(ImeDispatcher::getInstance()->attachDelegateWithIME(&field));
    mInput.keyPressed(KeyCode::kReturn);
    mInput.keyReleased(KeyCode::kReturn);
    // While typing, the other keys are not the screen's either.
    mInput.keyPressed(KeyCode::kSpace);
    // Up to here the log holds one LF: the release of return and the space added nothing. Once the
    // field is detached, the same return key reaches the layer as a press and a release.
    ImeDispatcher::getInstance()->detachDelegateWithIME(&field);
    mInput.keyPressed(KeyCode::kReturn);
    mInput.keyReleased(KeyCode::kReturn);
    EXPECT_EQ(mLog, "typed(LF) return+ return- ");
}

TEST_F(DirectorInputTest, BackgroundAndForegroundAlternate)
{
    LoggingApplication application;
    application.mLog = &mLog;
    // A foreground with no background before it and the repeats of either are dropped, so five
    // calls log two words.
    mInput.enterForeground();
    mInput.enterBackground();
    mInput.enterBackground();
    mInput.enterForeground();
    mInput.enterForeground();
    EXPECT_EQ(mLog, "background foreground ");
}

} // namespace
} // namespace stage
