/*
 * Checks when actions attached to nodes advance, pause, stop and start. Time moves only through
 * runFrames, at 60 frames a second, so a move of 60 units in one second covers one unit per frame.
 * Most expected positions can be read straight from the frame counts.
 */
#include "stage/action/Actions.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using ActionManagerTest = test::EngineTest;

// An action may be given to a node that is in no scene, but its time does not run there. The first
// 30 frames therefore count for nothing.
TEST_F(ActionManagerTest, ANodeOutsideTheRunningSceneWaitsUntilItEnters)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    runFrames(30);
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    runFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);

    // Passing false keeps the node's actions while it is detached. The move stops at 30 and covers
    // the other 30 after the node returns.
    node->removeFromParent(false);
    runFrames(10);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    scene->addChild(node);
    runFrames(30);
    EXPECT_EQ(node->getPositionX(), 60);
}

// The child's position is relative to its parent, so its 30 units are its own movement alone. The
// parent moves for 15 frames, rests for 15 and then goes on from 15 to 30.
TEST_F(ActionManagerTest, PausingANodeHoldsItsActionsButNotItsChildren)
{
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->runAction(MoveBy::create(1, Vec2(60, 0)));
    child->runAction(MoveBy::create(1, Vec2(60, 0)));
    runFrames(15);
    parent->pauseSchedulerAndActions();
    runFrames(15);
    EXPECT_NEAR(parent->getPositionX(), 15, 1e-3f);
    EXPECT_NEAR(child->getPositionX(), 30, 1e-3f);
    parent->resumeSchedulerAndActions();
    runFrames(15);
    EXPECT_NEAR(parent->getPositionX(), 30, 1e-3f);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Action* move = MoveBy::create(1, Vec2(60, 0));
    move->setTag(7);
    node->runAction(move);
    node->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    runFrames(6);
    node->stopActionByTag(7);
    runFrames(6);
    // The move was stopped after 6 frames and stays at 6, while the rotation went on at one degree
    // a frame for all 12.
    EXPECT_NEAR(node->getPositionX(), 6, 1e-3f);
    EXPECT_NEAR(node->getRotation(), 12, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, AnActionStartedFromAnotherStartsOnTheNextFrame)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // The move lasts ten frames. The frame that runs the call-back gives it no time, so it needs
    // ten more to reach exactly 10.
    node->runAction(CallFunc::create([node] { node->runAction(MoveBy::create(10.0f / 60, Vec2(10, 0))); }));
    runFrames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    runFrames(10);
    EXPECT_EQ(node->getPositionX(), 10);
}

// The call-back stops the very sequence that is being stepped, so the manager must cope with
// losing an action in the middle of its step.
TEST_F(ActionManagerTest, ReplacingOwnActionsFromInsideAStepIsSafe)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Every call stops all actions (its own included) and starts the next round.
    std::function<void()> round = [&] {
        mLog += "r";
        node->stopAllActions();
        if (mLog.size() < 4) {
            node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create(round), nullptr));
        }
    };
    // A delay of 0.05 seconds is three frames, so 60 frames leave ample time for the four rounds.
    // The lambda refers to the local variable round, which has to outlive these actions.
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create(round), nullptr));
    runFrames(60);
    EXPECT_EQ(mLog, "rrrr");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// An action belongs to one node at a time. The second runAction must leave the first untouched:
// node still travels its full 60 units and other never moves.
TEST_F(ActionManagerTest, RunningNullOrTheSameActionTwiceIsRefused)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    Node* other = Node::create();
    scene->addChild(node);
    scene->addChild(other);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    Action* move = MoveBy::create(1, Vec2(60, 0));
    node->runAction(move);
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    runFrames(60);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(other->getPositionX(), 0);
}

} // namespace
} // namespace stage
