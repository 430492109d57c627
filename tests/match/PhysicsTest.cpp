#include "match/Physics.h"

#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/Puck.h"
#include "stage/scene/Sprite.h"
#include "tests/match/MatchStage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using matchtest::MatchStage;
using matchtest::Recorder;

/// A goal, a puck and the recorder as the world's delegate, laid out as in the match.
class PhysicsTest : public ::testing::Test {
protected:
    explicit PhysicsTest(int width = 720, int height = 480) : mStage(width, height)
    {
        mGoal = mStage.addGoal();
        mPuck = mStage.addPuck(mGoal, &mRecorder);
        mStage.world()->setDelegate(&mRecorder);
        mStage.tickPhysics();
        mStage.stopDrawing();
    }

    /// A shot whose centre is held at `point` from now on, judged on the next frame: the puck
    /// aims at a mouth of height 0, so its hit level is 0.
    void shotAt(const stage::Vec2& point)
    {
        mPuck->setGoalY1(0);
        mPuck->setGoalY2(2);
        mPuck->shootForward();
        ASSERT_EQ(mPuck->getHitLevel(), 0);
        holdAt(point);
    }
    void holdAt(const stage::Vec2& point)
    {
        mPuck->getSprite()->stopAllActions();
        mPuck->getSprite()->setPosition(point);
    }

    // The frame's edges in scene units (the goal is 0.6 of its picture).
    float leftPostInner() const { return mGoal->getPositionX() + 11 * mGoal->getScale(); }
    float rightPostInner() const { return mGoal->getPositionX() + 234 * mGoal->getScale(); }
    float crossbarBottom() const { return mGoal->getPositionY() + 174 * mGoal->getScale(); }
    float mouthMiddleX() const { return (mGoal->getLeftPostX() + mGoal->getRightPostX()) / 2; }

    MatchStage mStage;
    Recorder mRecorder;
    GoalNet* mGoal = nullptr;
    Puck* mPuck = nullptr;
};

TEST_F(PhysicsTest, FrameWithinThreeUnitsIsASaveEvenInsideTheMouthAndTheMouthIsStrict)
{
    const float y = 320;
    struct Case {
        const char* name;
        stage::Vec2 point;
        /// What the judgement reports, and what the next frames add while the puck stays there
        /// (a wide shot above the boards' line is reported as having reached them).
        const char* verdict;
        const char* later;
    };
    const Case cases[] = {
        {"2.5 inside the left post", {leftPostInner() + 2.5f, y}, "S2 ", ""},
        {"3.5 inside the left post", {leftPostInner() + 3.5f, y}, "G ", ""},
        {"2.5 inside the right post", {rightPostInner() - 2.5f, y}, "S4 ", ""},
        {"3.5 inside the right post", {rightPostInner() - 3.5f, y}, "G ", ""},
        {"2.5 under the crossbar", {mouthMiddleX(), crossbarBottom() - 2.5f}, "S3 ", ""},
        {"3.5 under the crossbar", {mouthMiddleX(), crossbarBottom() - 3.5f}, "G ", ""},
        {"on the post itself", {leftPostInner() - 1, y}, "S2 ", ""},
        {"the middle of the mouth", {mouthMiddleX(), y}, "G ", ""},
        // Nothing of the frame is near the mouth's bottom edge: only the strict limit decides.
        {"exactly on the bottom limit", {mouthMiddleX(), mGoal->getBottomY()}, "", ""},
        {"just above the bottom limit", {mouthMiddleX(), mGoal->getBottomY() + 0.01f}, "G ", ""},
        {"wide of the left post", {leftPostInner() - 60, y}, "", "R "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shotAt(c.point);
        mStage.frames(1);
        EXPECT_EQ(mRecorder.take(), c.verdict);
        // Judged once: the puck lingering there adds nothing more.
        mStage.frames(3);
        EXPECT_EQ(mRecorder.take(), c.later);
        mPuck->stop();
        mStage.frames(1);
        EXPECT_EQ(mRecorder.take(), "C ");
    }
}

TEST_F(PhysicsTest, MouthLimitsAreStrictOnEverySide)
{
    Physics* world = mStage.world();
    float x1 = mGoal->getLeftPostX(), x2 = mGoal->getRightPostX();
    float y1 = mGoal->getBottomY(), y2 = mGoal->getTopPostY();
    float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    EXPECT_TRUE(world->puckInsideTheGoal({mx, my}));
    EXPECT_FALSE(world->puckInsideTheGoal({x1, my}));
    EXPECT_FALSE(world->puckInsideTheGoal({x2, my}));
    EXPECT_FALSE(world->puckInsideTheGoal({mx, y1}));
    EXPECT_FALSE(world->puckInsideTheGoal({mx, y2}));
    EXPECT_EQ(world->getGoalX1(), x1);
    EXPECT_EQ(world->getGoalY2(), y2);
}

TEST_F(PhysicsTest, AWideShotIsReportedOnlyWhenItReachesTheBoards)
{
    shotAt({100, 280});
    mStage.frames(2);
    EXPECT_EQ(mRecorder.take(), "");
    holdAt({100, Physics::kRinkY - 0.5f});
    mStage.frames(2);
    EXPECT_EQ(mRecorder.take(), "");
    holdAt({100, Physics::kRinkY});
    mStage.frames(3);
    EXPECT_EQ(mRecorder.take(), "R ");

    // A wide shot that comes to rest short of the boards reports nothing at all...
    mPuck->stop();
    mStage.frames(1);
    shotAt({100, 280});
    mStage.frames(2);
    mPuck->stop();
    mStage.frames(3);
    EXPECT_EQ(mRecorder.take(), "C C ");
    // ...and the next shot is judged afresh.
    shotAt({mouthMiddleX(), 320});
    mStage.frames(1);
    EXPECT_EQ(mRecorder.take(), "G ");
}

TEST_F(PhysicsTest, AShotShortOfItsHitLevelIsNotJudgedYet)
{
    // The puck draws its hit level at random (seeded by the clock when it is made): a level next
    // to the crossbar would make this a frame save, so the draw is fixed.
    std::srand(1);
    mPuck->shootForward();
    float level = mPuck->getHitLevel();
    holdAt({mouthMiddleX(), level - 1});
    mStage.frames(3);
    EXPECT_EQ(mRecorder.take(), "");
    holdAt({mouthMiddleX(), level});
    mStage.frames(1);
    EXPECT_EQ(mRecorder.take(), "G ");
}

TEST_F(PhysicsTest, ARealShotIsJudgedOnTheWayAndRunsToItsEnd)
{
    mPuck->getSprite()->setPosition(mouthMiddleX(), 100);
    mPuck->shootForward();
    ASSERT_TRUE(mStage.framesUntil([&] { return mPuck->getState() == kPuckAtRest; }));
    std::string log = mRecorder.take();
    // Exactly one report (a goal, a save, or a wide shot reaching the boards), then the end of
    // the flight.
    EXPECT_EQ(std::count(log.begin(), log.end(), ' '), 2) << log;
    EXPECT_TRUE(log.ends_with(" C ") && (log.starts_with("G") || log.starts_with("R") || log.starts_with("S"))) << log;
}

class PhysicsOnALargeWindowTest : public PhysicsTest {
protected:
    PhysicsOnALargeWindowTest() : PhysicsTest(1200, 800) {}
};

TEST_F(PhysicsOnALargeWindowTest, TheBoardsScaleWithTheWindowHeight)
{
    shotAt({100, 280});
    mStage.frames(1);
    holdAt({100, Physics::kRinkY + 10});
    mStage.frames(2);
    EXPECT_EQ(mRecorder.take(), "");
    holdAt({100, Physics::kRinkY * 800 / 480});
    mStage.frames(1);
    EXPECT_EQ(mRecorder.take(), "R ");
}

/// The forward's blade and a puck lying on it.
class StickContactTest : public PhysicsTest {
protected:
    StickContactTest()
    {
        mForward = mStage.addForward(0);
        // The middle of the blade at rest.
        float s = mForward->getScale();
        holdAt({mForward->getPositionX() + (77 + 110) * s, (59 + 3) * s});
    }
    Forward* mForward = nullptr;
};

TEST_F(StickContactTest, EveryStepOfATouchReportsIt)
{
    mStage.frames(3);
    EXPECT_EQ(mRecorder.take(), "P P P ");
}

TEST_F(StickContactTest, ALongFrameTakesSeveralStepsEachOfTheWholeFrame)
{
    struct Case {
        float dt;
        const char* contacts;
    };
    const Case cases[] = {
        {1.0f / 60.0f, "P "},
        {2.5f / 60.0f, "P P P "},
        {4.0f / 60.0f, "P P P P "},
        {0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        mStage.frames(1, c.dt);
        EXPECT_EQ(mRecorder.take(), c.contacts);
        if (c.dt > 0) {
            EXPECT_FLOAT_EQ(float(cpSpaceGetCurrentTimeStep(mStage.world()->getSpace())), c.dt);
        }
    }
}

TEST_F(StickContactTest, APuckAwayFromTheBladeIsNotTouched)
{
    holdAt({mForward->getPositionX() + 187 * mForward->getScale(), 200});
    mStage.frames(3);
    EXPECT_EQ(mRecorder.take(), "");
}

/// The goal with the goalie in front of it.
class GoalieSaveTest : public PhysicsTest {
protected:
    GoalieSaveTest() { mGoalie = mStage.addGoalie(); }
    /// The middle of a part's picture in the scene, as drawn now.
    stage::Vec2 partCentre(int part) const
    {
        stage::Sprite* sprite = mGoalie->getPart(part);
        stage::Size size = sprite->getContentSize();
        return sprite->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
    }
    Goalie* mGoalie = nullptr;
};

TEST_F(GoalieSaveTest, APartWithinReachSavesAndReportsItsKind)
{
    shotAt(partCentre(kPartBody));
    mStage.frames(1);
    EXPECT_EQ(mRecorder.take(), "S18 ");
}

TEST_F(GoalieSaveTest, TheSaveIsJudgedWhereThePartsAreWhenThePuckArrives)
{
    // Where the glove is once the goalie has dived to the right.
    mGoalie->right();
    mStage.frames(10);
    stage::Vec2 glove = partCentre(kPartGlove);
    mGoalie->idle();
    mStage.frames(10);

    shotAt(glove);
    mStage.frames(1);
    std::string idleVerdict = mRecorder.take();
    EXPECT_FALSE(idleVerdict.starts_with("S9")) << idleVerdict;
    mPuck->stop();
    mStage.frames(1);
    mRecorder.take();

    mGoalie->saveRight();
    mStage.frames(6);
    shotAt(glove);
    mStage.frames(1);
    EXPECT_EQ(mRecorder.take(), "S9 ");
}

TEST(PhysicsWorldTest, AWorldThatGoesFreesTheShapesOfWhatItJudgedAndAFreshOneHasNoDelegate)
{
    MatchStage stage;
    Recorder recorder;
    GoalNet* goal = stage.addGoal();
    Puck* puck = stage.addPuck(goal, &recorder);
    stage.world()->setDelegate(&recorder);
    // The objects outlive the world: they keep nothing of the old space.
    Physics& world = stage.renewWorld();
    EXPECT_EQ(goal->getBody(), nullptr);
    world.setPuck(puck);
    puck->shootForward();
    world.simulate(1.0f / 60.0f);
    world.simulate(1.0f);
    EXPECT_EQ(recorder.take(), "");
}

TEST(PhysicsWorldTest, TheWorldKeepsWhatItJudgesUntilItGoes)
{
    MatchStage stage;
    Recorder recorder;
    stage.world()->setDelegate(&recorder);
    GoalNet* goal = stage.addGoal();
    Puck* puck = stage.addPuck(goal, &recorder);
    puck->shootForward();
    goal->removeFromParent();
    puck->removeFromParent();
    stage.frames(1);
    // Out of the scene, both are still the world's, shapes and all: stepping and judging them is safe.
    ASSERT_NE(goal->getBody(), nullptr);
    stage.world()->simulate(1.0f / 60.0f);
    goal->retain();
    stage.renewWorld();
    EXPECT_EQ(goal->getBody(), nullptr);
    goal->release();
}

TEST(PhysicsWorldTest, TheAccessorAnswersTheNewestWorldAlive)
{
    MatchStage stage;
    Physics* first = stage.world();
    EXPECT_EQ(Physics::instance(), first);
    {
        // The next period's world is made while the previous one lives, and goes first when
        // that scene cannot be built.
        Physics next;
        EXPECT_EQ(Physics::instance(), &next);
    }
    EXPECT_EQ(Physics::instance(), first);
    auto second = std::make_unique<Physics>();
    auto third = std::make_unique<Physics>();
    // The older one goes while newer ones live.
    second.reset();
    EXPECT_EQ(Physics::instance(), third.get());
    third.reset();
    EXPECT_EQ(Physics::instance(), first);
    stage.renewWorld();
    EXPECT_EQ(Physics::instance(), stage.world());
}

} // namespace
