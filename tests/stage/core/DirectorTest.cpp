/*
 * Drives the director frame by frame and compares one shared log string with the expected order of
 * events. Scenes, nodes and markers append a word when they enter, update, draw, exit or die, so
 * one comparison covers both the order and the number of calls. New objects are autoreleased and
 * live at least until the pool is drained in the next frame or reset, which is why some entries of
 * destruction come late. Tests that expect drawing give the director a backend first.
 */
#include "stage/action/Actions.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/core/Scheduler.h"
#include "tests/stage/core/EngineTestFixture.h"

#include <functional>

namespace stage {
namespace {

using DirectorTest = test::EngineTest;

/// A scene that logs its life and counts its destruction.
class LoggingScene : public Scene {
public:
    LoggingScene() = default;
    ~LoggingScene() override
    {
        ++sDestroyed;
        // Only the destructor allows for a scene without a log; the other call-backs need mLog set
        // before the scene enters.
        if (mLog) {
            *mLog += mName + ".gone ";
        }
    }
    void onEnter() override
    {
        // The base call enters the children, so logging after it puts their entries first; onExit
        // logs before the base call and comes out the other way round.
        Scene::onEnter();
        *mLog += mName + ".enter ";
    }
    void onExit() override
    {
        *mLog += mName + ".exit ";
        Scene::onExit();
    }
    void cleanup() override
    {
        *mLog += mName + ".cleanup ";
        Scene::cleanup();
    }
    static inline int sDestroyed = 0;
    std::string* mLog = nullptr;
    std::string mName;
};

/// A node that logs updates and draws.
class FrameNode : public Node {
public:
    FrameNode() = default;
    void update(float dt) override
    {
        *mLog += "update ";
        if (mOnUpdate) {
            mOnUpdate();
        }
    }
    void draw(Renderer&, const AffineTransform&, uint8_t, const Color3B&) override { *mLog += "draw "; }
    std::string* mLog = nullptr;
    std::function<void()> mOnUpdate;
};

/// An object that logs when it is destroyed.
class Marker : public Ref {
public:
    explicit Marker(std::string* log) : mLog(log) {}
    ~Marker() override { *mLog += "released "; }
    std::string* mLog;
};

// The scene is autoreleased, so hand it to the director before the next frame drains the pool.
LoggingScene* makeScene(std::string& log, const std::string& name)
{
    auto* scene = test::makeNode<LoggingScene>();
    scene->mLog = &log;
    scene->mName = name;
    return scene;
}

TEST_F(DirectorTest, AFrameRunsItsPartsInOrder)
{
    SoftwareRasterizer backend(64, 32);
    Director* director = Director::getInstance();
    director->setBackend(&backend);
    director->runWithScene(makeScene(mLog, "first"));
    auto* node = test::makeNode<FrameNode>();
    node->mLog = &mLog;
    node->scheduleUpdate();
    LoggingScene* second = makeScene(mLog, "second");
    second->addChild(node);
    director->replaceScene(second);
    // The handover runs at the start of the frame, ahead of the scene switch. The update then
    // already belongs to the second scene, and the pool is drained between update and draw.
    director->getScheduler()->performFunctionInMainThread([this] { mLog += "handover "; });
    (new Marker(&mLog))->autorelease();
    mLog.clear();

    runFrames(1);
    // The first scene was made this frame, so the pool's drain is what destroys it.
    EXPECT_EQ(mLog, "handover first.exit first.cleanup second.enter update first.gone released draw ");
}

TEST_F(DirectorTest, ReplacingTheSceneFromItsOwnCallBacksDestroysItOnceAfterTheCall)
{
    LoggingScene::sDestroyed = 0;
    Director* director = Director::getInstance();
    LoggingScene* old = makeScene(mLog, "old");
    director->runWithScene(old);
    auto* node = test::makeNode<FrameNode>();
    node->mLog = &mLog;
    old->addChild(node);
    // replaceScene only notes the wanted scene, and the switch waits until the updates are over.
    // That is why the node and its parent can still be used after the request.
    node->mOnUpdate = [this, director, node] {
        director->replaceScene(makeScene(mLog, "fromUpdate"));
        // The old scene is still whole during the call.
        mLog += node->getParent() ? "parent-kept " : "parent-lost ";
        node->unscheduleUpdate();
    };
    node->scheduleUpdate();
    node->runAction(CallFunc::create([this, director] { director->replaceScene(makeScene(mLog, "fromAction")); }));
    mLog.clear();

    runFrames(1);
    // The action ran first and the update's request came last: it wins.
    EXPECT_EQ(mLog, "update parent-kept old.exit old.cleanup fromUpdate.enter old.gone fromAction.gone ");
    // The two are old and fromAction, which never entered; fromUpdate is running, and five more
    // frames must not destroy anything again.
    EXPECT_EQ(LoggingScene::sDestroyed, 2);
    runFrames(5);
    EXPECT_EQ(LoggingScene::sDestroyed, 2);
}

TEST_F(DirectorTest, AnObjectNobodyRetainsIsGoneAfterOneFrame)
{
    (new Marker(&mLog))->autorelease();
    auto* kept = new Marker(&mLog);
    kept->autorelease();
    // The pool's release now leaves one reference, so the marker outlives the frame and dies at
    // the release below, without waiting for another drain.
    kept->retain();
    EXPECT_EQ(mLog, "");
    runFrames(1);
    EXPECT_EQ(mLog, "released ");
    kept->release();
    EXPECT_EQ(mLog, "released released ");
}

TEST_F(DirectorTest, PauseStopsLogicButDrawingGoesOnAndStoppedAnimationDoesNothing)
{
    SoftwareRasterizer backend(16, 16);
    Director* director = Director::getInstance();
    director->setBackend(&backend);
    Scene* scene = runScene();
    auto* node = test::makeNode<FrameNode>();
    node->mLog = &mLog;
    scene->addChild(node);
    node->scheduleUpdate();

    // The log is not cleared between the steps: paused adds only a draw, stopped adds nothing, and
    // with drawing off only an update is added.
    director->pause();
    runFrames(1);
    EXPECT_EQ(mLog, "draw ");
    director->resume();
    director->stopAnimation();
    runFrames(1);
    EXPECT_EQ(mLog, "draw ");
    director->startAnimation();
    director->setDrawingEnabled(false);
    runFrames(1);
    EXPECT_EQ(mLog, "draw update ");
}

TEST_F(DirectorTest, WindowSizeComesFromTheBackend)
{
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSize(), Size(720, 480));
    director->setWinSize(Size(1280, 800));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1280, 800));
    // The backend's size takes the place of the one set by hand above.
    SoftwareRasterizer backend(320, 200);
    director->setBackend(&backend);
    EXPECT_EQ(director->getWinSize(), Size(320, 200));
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
}

TEST_F(DirectorTest, ResetEndsTheRunningSceneOnce)
{
    LoggingScene::sDestroyed = 0;
    Director* director = Director::getInstance();
    director->runWithScene(makeScene(mLog, "running"));
    // This scene never gets a frame to enter in, so it logs no exit or cleanup, only its end.
    director->replaceScene(makeScene(mLog, "pending"));
    mLog.clear();
    director->reset();
    EXPECT_EQ(mLog, "running.exit running.cleanup running.gone pending.gone ");
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(LoggingScene::sDestroyed, 2);
}

/// A node that logs its life and its drawing under a name.
class LoggingNode : public Node {
public:
    ~LoggingNode() override { *mLog += mName + ".gone "; }
    void onEnter() override
    {
        Node::onEnter();
        *mLog += mName + ".enter ";
    }
    void onExit() override
    {
        *mLog += mName + ".exit ";
        Node::onExit();
    }
    void draw(Renderer&, const AffineTransform&, uint8_t, const Color3B&) override { *mLog += mName + ".draw "; }
    std::string* mLog = nullptr;
    std::string mName;
};

LoggingNode* makeLoggingNode(std::string& log, const std::string& name)
{
    auto* node = test::makeNode<LoggingNode>();
    node->mLog = &log;
    node->mName = name;
    return node;
}

TEST_F(DirectorTest, TheNotificationNodeOutlivesSceneChangesAndIsDrawnAboveThem)
{
    SoftwareRasterizer backend(16, 16);
    Director* director = Director::getInstance();
    director->setBackend(&backend);
    director->runWithScene(makeScene(mLog, "first"));
    LoggingNode* notice = makeLoggingNode(mLog, "notice");
    director->setNotificationNode(notice);
    EXPECT_EQ(mLog, "first.enter notice.enter ");
    notice->runAction(MoveBy::create(0.1f, Vec2(5, 0)));
    LoggingScene* second = makeScene(mLog, "second");
    // A z of 100 shows that even high content is drawn below the notification node.
    second->addChild(makeLoggingNode(mLog, "content"), 100);
    director->replaceScene(second);
    mLog.clear();

    runFrames(1);
    EXPECT_EQ(mLog, "first.exit first.cleanup content.enter second.enter first.gone content.draw notice.draw ");
    // Twelve frames in all make 0.2 s, enough for the move of 0.1 s to finish although the scene
    // changed in between.
    runFrames(11);
    EXPECT_EQ(director->getNotificationNode(), notice);
    EXPECT_FLOAT_EQ(notice->getPositionX(), 5);

    // Another node ends the one before; a reset ends the last one.
    mLog.clear();
    director->setNotificationNode(makeLoggingNode(mLog, "next"));
    EXPECT_EQ(mLog, "notice.exit notice.gone next.enter ");
    mLog.clear();
    director->reset();
    EXPECT_EQ(director->getNotificationNode(), nullptr);
    // The new node was made this frame: the pool's drain at the end of the reset releases it.
    EXPECT_EQ(mLog, "next.exit second.exit content.exit second.cleanup second.gone content.gone next.gone ");
}

/// Hash of every position and scale of the tree, to compare runs.
std::size_t hashTree(const Node* node, std::size_t seed = 0)
{
    // Multiplying before the xor makes the order of the values count, so two nodes that swap
    // places change the hash.
    auto mix = [&seed](float value) { seed = seed * 1000003u ^ std::hash<float>()(value); };
    mix(node->getPositionX());
    mix(node->getPositionY());
    mix(node->getScaleX());
    mix(node->getScaleY());
    mix(node->getRotation());
    for (const Node* child : node->getChildren()) {
        seed = hashTree(child, seed);
    }
    return seed;
}

std::size_t runRecordedGame()
{
    Director* director = Director::getInstance();
    // Each run must start from the same empty state, or what the first one left behind would reach
    // the second.
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < 8; ++i) {
        Node* node = Node::create();
        node->setPosition(10.0f * i, 5.0f * i);
        scene->addChild(node, i % 3);
        // One round lasts 0.65 s plus twice 0.3 + 0.1 × i, so 1.25 s for the first node and 2.65 s
        // for the last, and the nodes run out of step with each other. The nullptr ends the
        // argument list.
        node->runAction(RepeatForever::create(static_cast<ActionInterval*>(Sequence::create(
            EaseBackOut::create(MoveBy::create(0.3f + 0.1f * i, Vec2(17, -3))), EaseSineInOut::create(ScaleTo::create(0.2f, 1.5f)),
            EaseElasticOut::create(RotateBy::create(0.45f, 90)), MoveBy::create(0.3f + 0.1f * i, Vec2(-17, 3)), nullptr))));
        node->schedule([node](float dt) { node->setPositionY(node->getPositionY() + dt); }, "drift", 0.25f);
    }
    // A fixed step, not the clock, gives 10 s of play that can be repeated exactly.
    for (int frame = 0; frame < 600; ++frame) {
        director->mainLoop(1.0f / 60);
    }
    return hashTree(scene);
}

// The two hashes are compared with each other and not with a stored number, so a changed easing
// curve does not fail here, but a run that depends on leftover state does.
TEST_F(DirectorTest, TheSameRunGivesTheSameTree)
{
    std::size_t first = runRecordedGame();
    std::size_t second = runRecordedGame();
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace stage
