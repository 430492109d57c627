/*
 * Checks how layers are placed and filled, and which of them receive keys, tilts and touches sent
 * through the Director. Recording layers append their name and the event to one shared string, so
 * a single comparison at the end shows who was called, in what order, and who stayed silent. A
 * layer may be switched on for input while detached, but hears nothing until it enters the running
 * scene.
 */
#include "stage/render/SoftwareRasterizer.h"
#include "stage/scene/Layer.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

/// Logs its keys and readings as "<name>.<what> ".
class InputLayer : public Layer {
public:
    InputLayer() = default;
    void keyBackClicked() override
    {
        *mLog += mName + ".back ";
        // The entry is written first because the callback may take this layer out of the scene, as
        // the dialog's does.
        if (mOnBack) {
            mOnBack();
        }
    }
    void keyMenuClicked() override { *mLog += mName + ".menu "; }
    // The cast cuts toward zero after scaling by ten, so 0.5 is logged as 5 and -0.3 as -3.
    void didAccelerate(Acceleration* acceleration) override
    {
        *mLog += mName + ".tilt(" + std::to_string(static_cast<int>(acceleration->x * 10)) + ") ";
    }
    void ccTouchesBegan(const std::vector<Touch*>& touches, Event*) override { *mLog += mName + ".touch "; }

    // Not owned; makeLayer points it at the fixture's string before any input arrives.
    std::string* mLog = nullptr;
    std::string mName;
    std::function<void()> mOnBack;
};

class LayerTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        mScene = runScene();
    }
    InputLayer* makeLayer(const std::string& name)
    {
        auto* layer = test::makeNode<InputLayer>();
        layer->mLog = &mLog;
        layer->mName = name;
        return layer;
    }
    Scene* mScene = nullptr;
};

TEST_F(LayerTest, ALayerIsWindowSizedAndPlacedByItsCorner)
{
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(720, 480));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    layer->setPosition(10, 20);
    // The anchor does not shift the corner: anchored placement would give (-350, -220).
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
    // The centre stays at 10 + 360 = 370 and 20 + 240 = 260 while the corner moves inward.
    layer->setScale(0.5f);
    // Scaled about its centre.
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(360, 240)), Vec2(370, 260));
}

TEST_F(LayerTest, TheBackKeyGoesToTheMostRecentlyEnabledRunningLayer)
{
    InputLayer* screen = makeLayer("screen");
    InputLayer* dialog = makeLayer("dialog");
    screen->setKeypadEnabled(true);
    mScene->addChild(screen);
    Director* director = Director::getInstance();
    director->dispatchBackKey();

    dialog->setKeypadEnabled(true);
    mScene->addChild(dialog);
    director->dispatchBackKey();
    director->dispatchMenuKey();

    // The dialog closes itself from its own handler; the screen takes the key again.
    dialog->mOnBack = [dialog] { dialog->removeFromParent(); };
    director->dispatchBackKey();
    director->dispatchBackKey();
    screen->setKeypadEnabled(false);
    director->dispatchBackKey();
    // Six dispatches leave five entries: the last back key finds no enabled layer.
    EXPECT_EQ(mLog, "screen.back dialog.back dialog.menu dialog.back screen.back ");
}

TEST_F(LayerTest, EveryTiltEnabledLayerGetsEachReading)
{
    InputLayer* a = makeLayer("a");
    InputLayer* b = makeLayer("b");
    InputLayer* off = makeLayer("off");
    a->setAccelerometerEnabled(true);
    b->setAccelerometerEnabled(true);
    mScene->addChild(a);
    mScene->addChild(b);
    mScene->addChild(off);
    Director::getInstance()->dispatchAcceleration({0.5, 0, -1, 12.0});
    b->removeFromParent();
    Director::getInstance()->dispatchAcceleration({-0.3, 0, -1, 12.1});
    // Unlike a key, a reading goes to several layers; "off" was never switched on, and b has left
    // before the second.
    EXPECT_EQ(mLog, "a.tilt(5) b.tilt(5) a.tilt(-3) ");
}

TEST_F(LayerTest, InputRegistrationFollowsEnterAndExit)
{
    InputLayer* layer = makeLayer("layer");
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    Director* director = Director::getInstance();
    director->dispatchTouchesBegan({{1, Vec2(1, 1)}});
    director->dispatchBackKey();
    mScene->addChild(layer);
    director->dispatchTouchesBegan({{2, Vec2(1, 1)}});
    director->dispatchBackKey();
    layer->removeFromParent();
    director->dispatchTouchesBegan({{3, Vec2(1, 1)}});
    director->dispatchBackKey();
    EXPECT_EQ(mLog, "layer.touch layer.back ");
}

TEST_F(LayerTest, LayerColorFillsItsRectangle)
{
    SoftwareRasterizer backend(40, 20);
    Director* director = Director::getInstance();
    director->setBackend(&backend);
    LayerColor* fill = LayerColor::create(Color4B{200, 40, 10, 255}, 10, 10);
    ASSERT_NE(fill, nullptr);
    fill->setPosition(5, 5);
    mScene->addChild(fill);
    // Added after the fill, with full blue but zero alpha, so it must tint neither probed pixel.
    LayerColor* veil = LayerColor::create(Color4B{0, 0, 255, 0});
    mScene->addChild(veil);
    runFrames(1);
    // The fill spans 5 to 15 on both axes, so (10, 10) is its middle and (30, 10) lies outside.
    Color4B inside = backend.getPixel(10, 10);
    EXPECT_EQ(inside.r, 200);
    EXPECT_EQ(inside.g, 40);
    EXPECT_EQ(inside.b, 10);
    Color4B outside = backend.getPixel(30, 10);
    EXPECT_EQ(outside.r, 0);
    EXPECT_EQ(outside.b, 0);
}

} // namespace
} // namespace stage
