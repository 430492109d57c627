/*
 * Feeds key presses, releases and the back key into the director's keypad dispatcher and checks
 * which layer hears them. The layers sit in one running scene and log to one string. New keys go
 * to the layer registered last, while a release follows the layer that got the press.
 */
#include "stage/core/KeypadDispatcher.h"
#include "stage/scene/Layer.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

// Logs its keys as "<name>.<key>+" for a press and "<name>.<key>-" for a release.
class KeyLayer : public Layer {
public:
    KeyLayer() = default;
    void keyBackClicked() override { *mLog += mName + ".back "; }
    void keyPressed(KeyCode key) override
    {
        *mLog += mName + "." + keyCodeName(key) + "+ ";
        if (mOnPress) {
            mOnPress();
        }
    }
    void keyReleased(KeyCode key) override { *mLog += mName + "." + keyCodeName(key) + "- "; }

    std::string* mLog = nullptr;
    std::string mName;
    std::function<void()> mOnPress;
};

class KeypadDispatcherTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up resets the director, so the scene has to be made after it.
        EngineTest::SetUp();
        mScene = runScene();
    }
    KeyLayer* addLayer(const std::string& name)
    {
        auto* layer = test::makeNode<KeyLayer>();
        layer->mLog = &mLog;
        layer->mName = name;
        layer->setKeypadEnabled(true);
        mScene->addChild(layer);
        return layer;
    }
    KeypadDispatcher* keypad() { return Director::getInstance()->getKeypadDispatcher(); }
    Scene* mScene = nullptr;
};

TEST_F(KeypadDispatcherTest, HeldKeysGoTogetherToTheTopLayerAndRepeatsAreDropped)
{
    addLayer("screen");
    keypad()->dispatchKeyPressed(KeyCode::kLeft);
    // A repeat of a key already held. Like the second release of space below, it adds nothing to
    // the log.
    keypad()->dispatchKeyPressed(KeyCode::kLeft);
    keypad()->dispatchKeyPressed(KeyCode::kSpace);
    keypad()->dispatchKeyReleased(KeyCode::kSpace);
    keypad()->dispatchKeyReleased(KeyCode::kSpace);
    keypad()->dispatchKeyReleased(KeyCode::kLeft);
    // Never pressed.
    keypad()->dispatchKeyReleased(KeyCode::kReturn);
    EXPECT_EQ(mLog, "screen.left+ screen.space+ screen.space- screen.left- ");
}

TEST_F(KeypadDispatcherTest, AReleaseGoesToTheLayerThatGotThePress)
{
    addLayer("match");
    keypad()->dispatchKeyPressed(KeyCode::kRight);
    // A dialog opens over the match while the key is held: it takes the next keys.
    KeyLayer* dialog = addLayer("dialog");
    keypad()->dispatchKeyPressed(KeyCode::kUp);
    keypad()->dispatchKeyReleased(KeyCode::kRight);
    // The dialog closes holding its key: its release goes nowhere.
    dialog->removeFromParent();
    keypad()->dispatchKeyReleased(KeyCode::kUp);
    // The release before this reached no layer but still had to clear the key. Otherwise this
    // press would count as a repeat and be dropped instead of reaching the match.
    keypad()->dispatchKeyPressed(KeyCode::kUp);
    EXPECT_EQ(mLog, "match.right+ dialog.up+ match.right- match.up+ ");
}

TEST_F(KeypadDispatcherTest, ALayerRegisteringAgainKeepsItsHeldKeys)
{
    KeyLayer* match = addLayer("match");
    addLayer("hud");
    // Taking the layer out and adding it by hand makes it the newest entry, so it gets the key
    // although "hud" joined the scene later.
    match->setKeypadEnabled(false);
    keypad()->addDelegate(match, match);
    keypad()->dispatchKeyPressed(KeyCode::kLeft);
    // Registered again while left is held: forgetting the key here would lose the release that
    // follows.
    keypad()->addDelegate(match, match);
    keypad()->dispatchKeyReleased(KeyCode::kLeft);
    EXPECT_EQ(mLog, "match.left+ match.left- ");
}

TEST_F(KeypadDispatcherTest, ALayerRemovingItselfOnAPressSurvivesTheCall)
{
    KeyLayer* layer = addLayer("screen");
    // The layer leaves in the middle of its own press, so the later release finds no receiver and
    // the log ends with "return+".
    layer->mOnPress = [layer] { layer->removeFromParent(); };
    keypad()->dispatchKeyPressed(KeyCode::kReturn);
    keypad()->dispatchKeyReleased(KeyCode::kReturn);
    EXPECT_EQ(mLog, "screen.return+ ");
}

TEST_F(KeypadDispatcherTest, TheBackKeySaysWhetherAScreenTookIt)
{
    EXPECT_FALSE(keypad()->dispatchBackKey());
    addLayer("menu");
    EXPECT_TRUE(keypad()->dispatchBackKey());
    EXPECT_EQ(mLog, "menu.back ");
}

} // namespace
} // namespace stage
