/*
 * Checks actions built from other actions: sequences, spawns and repeats. The tests look at the
 * order of the steps, at time left over when a step ends inside a frame, and at stopping from
 * within a step. The last two fix what the create functions do with empty lists and null steps.
 * Call-backs write letters to mLog, so the order of the steps can be read from one string.
 */
#include "stage/action/Actions.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using CompositeActionsTest = test::EngineTest;

// All steps together last 1.3 seconds, so a single frame of 10 seconds passes over the whole
// sequence. No call-back may be skipped on the way, and every move must still reach its end.
TEST_F(CompositeActionsTest, OneBigStepRunsEveryCallBackOnceInOrder)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    auto note = [this](const char* name) { return CallFunc::create([this, name] { mLog += name; }); };
    node->runAction(Sequence::create(note("a"), MoveBy::create(0.2f, Vec2(10, 0)), note("b"), DelayTime::create(0.3f),
                                     note("c"),
                                     Repeat::create(Sequence::create(note("r"), MoveBy::create(0.1f, Vec2(1, 0)), nullptr), 3),
                                     Spawn::create(note("s"), MoveBy::create(0.5f, Vec2(0, 5)), nullptr), note("d"),
                                     nullptr));
    runFrames(1, 10.0f);
    EXPECT_EQ(mLog, "abcrrrsd");
    // The x value is 10 from the first move plus 1 from each of the three repeats, and the spawned
    // move adds the 5 in y.
    EXPECT_EQ(node->getPosition(), Vec2(13, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Nothing runs twice on later frames.
    runFrames(3);
    EXPECT_EQ(mLog, "abcrrrsd");
}

TEST_F(CompositeActionsTest, SequenceStepsTakeTheirTurnFrameByFrame)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // The call-back logs the x position at the moment it runs. "50" therefore proves that the
    // first move had reached its end before the next step began.
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(50, 0)),
                                     CallFunc::create([this, node] { mLog += std::to_string(int(node->getPositionX())); }),
                                     MoveTo::create(0.5f, Vec2(50, 50)), nullptr));
    runFrames(30);
    // The first move ends exactly; the second may have begun by the frames' rounding error.
    EXPECT_EQ(node->getPositionX(), 50);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3f);
    EXPECT_EQ(mLog, "50");
    runFrames(15);
    EXPECT_NEAR(node->getPositionY(), 25, 1e-3f);
    runFrames(15);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The move takes a quarter of a second and the scaling a full second, so the spawn lasts one
// second. After 15 frames the move is done while the scale has gone a quarter of the way from 1 to
// 2, to 1.25.
TEST_F(CompositeActionsTest, SpawnLastsAsLongAsItsLongestPart)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Spawn* spawn = Spawn::create(MoveTo::create(0.25f, Vec2(10, 0)), ScaleTo::create(1, 2), nullptr);
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    runFrames(15);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_NEAR(node->getScale(), 1.25f, 1e-3f);
    runFrames(45);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RepeatForeverKeepsItsRhythm)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    // 90 frames are one and a half rounds, which makes 540 degrees.
    runFrames(90);
    EXPECT_NEAR(node->getRotation(), 540, 1e-2f);
    // A long frame carries over into the next rounds.
    runFrames(1, 2.25f);
    // The long frame adds 2.25 rounds, or 810 degrees, to the 540. If the time beyond the end of a
    // round were dropped, the angle would fall short.
    EXPECT_NEAR(node->getRotation(), 1350, 1e-2f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// All three call-backs take no time and could run in the same frame. The stop inside the second
// must still keep the third from running.
TEST_F(CompositeActionsTest, StoppingFromAStepsCallBackEndsTheSequence)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Sequence::create(CallFunc::create([this] { mLog += "a"; }),
                                     CallFunc::create([this, node] {
                                         mLog += "b";
                                         node->stopAllActions();
                                     }),
                                     CallFunc::create([this] { mLog += "c"; }), nullptr));
    runFrames(2);
    EXPECT_EQ(mLog, "ab");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A lone null passed to Sequence::create is just the terminator, so the list before it is empty.
// The repeats, in contrast, lack the action they should repeat.
TEST_F(CompositeActionsTest, EmptyListsGiveNoAction)
{
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

// A null step makes create return null, so the caller gets no action at all instead of a shortened
// one. Only an untyped nullptr in last place counts as the terminator.
TEST_F(CompositeActionsTest, ANullStepRefusesTheWholeAction)
{
    // A step whose own create failed must not quietly cut off the call-back after it.
    FiniteTimeAction* failed = static_cast<MoveBy*>(nullptr);
    // Makes a new delay on each call, so no two of the actions below share a step.
    auto delay = [] { return DelayTime::create(0.5f); };
    EXPECT_EQ(Sequence::create(delay(), failed, delay(), nullptr), nullptr);
    EXPECT_EQ(Sequence::create(delay(), nullptr, delay()), nullptr) << "a null in the middle is a step";
    // Here the null has a type, which is what sets a failed step apart from the bare nullptr that
    // ends a list.
    EXPECT_EQ(Sequence::create(delay(), failed), nullptr) << "a failed last step is not the terminator";
    // This form takes exactly two actions and has no terminator, so its null can only be a missing
    // step.
    EXPECT_EQ(Sequence::createWithTwoActions(delay(), nullptr), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{delay(), nullptr}), nullptr);
    EXPECT_EQ(Spawn::create(delay(), failed, nullptr), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{nullptr, delay()}), nullptr);

    // The trailing terminator stays optional.
    Sequence* whole = Sequence::create(delay(), DelayTime::create(2.0f));
    ASSERT_NE(whole, nullptr);
    // A sequence adds up its steps, 0.5 and 2 seconds, while the spawn below lasts as long as its
    // longer part, 2 seconds.
    EXPECT_FLOAT_EQ(whole->getDuration(), 2.5f);
    Spawn* both = Spawn::create(delay(), DelayTime::create(2.0f), nullptr);
    ASSERT_NE(both, nullptr);
    EXPECT_FLOAT_EQ(both->getDuration(), 2.0f);
}

} // namespace
} // namespace stage
