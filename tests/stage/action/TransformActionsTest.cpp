/*
 * Runs move, scale and rotate actions on nodes for a counted number of 1/60 s frames and checks
 * where they stand. Timing is the main point: an action has to finish on the exact frame its
 * duration names, land on its end value without rounding error and then leave the node's list of
 * running actions. The last tests cover reversing, both where it works and where it has no
 * meaning.
 */
#include "stage/action/Actions.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using ActionTimingTest = test::EngineTest;

TEST_F(ActionTimingTest, HalfSecondMoveEndsExactlyOnFrameThirty)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.5f, Vec2(100, -50)));

    // Twenty-nine frames are 0.483 s, just short of the half second. The thirtieth must finish the
    // move, even though a sum of thirty rounded frame times may not be exactly 0.5.
    runFrames(29);
    EXPECT_LT(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    runFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, -50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ZeroDurationActionsCompleteOnTheirFirstStep)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // With no duration, elapsed time over duration would be a division by zero, so these have to
    // go straight to their end.
    node->runAction(MoveTo::create(0, Vec2(7, 8)));
    node->runAction(ScaleTo::create(0, 3));
    node->runAction(RotateBy::create(0, 45));

    runFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

struct EndValueCase {
    const char* name;
    std::function<Action*()> make;
    std::function<float(Node*)> read;
    // Expected after 30 of the 60 frames. ScaleBy 3 takes scale 2 to 6, so it stands at 4 here.
    float halfway;
    float end;
};

TEST_F(ActionTimingTest, TransformsPassHalfwayAndLandOnTheirEnd)
{
    // Each node starts at position (10, 0), scale 2 and rotation 350.
    const EndValueCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(1, Vec2(30, 0)); }, [](Node* n) { return n->getPositionX(); }, 20, 30},
        {"MoveBy", [] { return MoveBy::create(1, Vec2(-20, 0)); }, [](Node* n) { return n->getPositionX(); }, 0, -10},
        {"ScaleTo", [] { return ScaleTo::create(1, 4); }, [](Node* n) { return n->getScale(); }, 3, 4},
        {"ScaleTo x/y", [] { return ScaleTo::create(1, 1, 6); }, [](Node* n) { return n->getScaleY(); }, 4, 6},
        {"ScaleBy", [] { return ScaleBy::create(1, 3); }, [](Node* n) { return n->getScaleX(); }, 4, 6},
        // The short way from 350 to 10 goes through 360.
        {"RotateTo", [] { return RotateTo::create(1, 10); }, [](Node* n) { return n->getRotation(); }, 360, 10},
        {"RotateBy", [] { return RotateBy::create(1, 720); }, [](Node* n) { return n->getRotation(); }, 710, 1070},
    };
    Scene* scene = runScene();
    for (const EndValueCase& c : cases) {
        Node* node = Node::create();
        node->setPosition(10, 0);
        node->setScale(2);
        node->setRotation(350);
        scene->addChild(node);
        node->runAction(c.make());
        runFrames(30);
        EXPECT_NEAR(c.read(node), c.halfway, 1e-3f) << c.name;
        runFrames(30);
        // RotateBy keeps whole turns, 350 + 720 = 1070, whereas RotateTo finishes on the angle it
        // was given: 10, not the 370 it was heading for.
        EXPECT_EQ(c.read(node), c.end) << c.name;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTimingTest, ReversedMovesComeBack)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    node->setPosition(5, 5);
    scene->addChild(node);
    Sequence* there = Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), MoveBy::create(0.25f, Vec2(0, 20)),
                                       RotateBy::create(0.1f, 90), nullptr);
    // The reverse is made before the forward sequence has run, so it cannot depend on positions
    // recorded at the start. It has to undo the steps last to first.
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(Sequence::create(there, back, nullptr));
    // One way takes 0.25 + 0.25 + 0.1 = 0.6 s, so there and back is 1.2 s, or 72 frames.
    runFrames(72);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4f);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4f);
}

TEST_F(ActionTimingTest, MovesToAPlaceHaveNoReverse)
{
    // Reversing one must not quietly give a move that goes nowhere.
    EXPECT_EQ(MoveTo::create(0.5f, Vec2(10, 0))->reverse(), nullptr);
    // A single step without a reverse leaves the whole sequence without one, even though the
    // MoveBy beside it could be reversed.
    EXPECT_EQ(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), MoveTo::create(0.1f, Vec2()), nullptr)->reverse(),
              nullptr);
}

} // namespace
} // namespace stage
