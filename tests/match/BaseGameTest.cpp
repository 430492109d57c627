/*
 * Builds matches from the saved record, plays them frame by frame and checks clock, changes of
 * sides, statistics, equipment, controls and pause. The record behind prefs() is the shared state:
 * a test writes it, BaseGame::scene() reads it, and the running match writes clock, score and
 * counts back for the test to read. Values that shape the set-up must therefore be written before
 * start() or startPlaying(). Events then arrive as touches, keys and taps, or as direct calls to
 * the match's handlers.
 */
#include "core/SceneId.h"
#include "match/BaseGame.h"
#include "match/CollisionType.h"
#include "match/ContextMenu.h"
#include "match/Forward.h"
#include "match/Goalie.h"
#include "match/Physics.h"
#include "match/Puck.h"
#include "match/Substitution.h"
#include "stage/core/Director.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Clock time per frame when a period lasts 30 seconds at 60 frames a second: 1200 / 1800, two
// thirds of a clock second. Longer periods and overtime have a different step.
constexpr float kClockStep = 1200.0f / (30 * 60);

/// The match scene of a qualification match CAN against FIN, built from the saved record as it
/// stands and run for one frame.
class BaseGameTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so the values below are what a test starts from. Period 1
        // with 1200 left begins in attack; tests of goal-keeping or overtime overwrite this before
        // building the scene.
        GameTest::SetUp();
        prefs().team1 = 0;
        prefs().team2 = 2;
        prefs().champRound = 1;
        prefs().periodNum = 1;
        prefs().periodTimer = 1200;
        useLanguage(1);
    }

    BaseGame* start()
    {
        // ASSERT cannot be used in a function that returns a value, so a missing scene is recorded
        // as a failure and nullptr handed on. The match is a child of the scene and carries the
        // scene's own tag.
        stage::Scene* scene = BaseGame::scene();
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        stage::Director::getInstance()->replaceScene(scene);
        runFrames(1);
        return static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
    }
    /// Runs frames until `done` holds, at most `limit`; true when it did.
    template <class Done>
    bool runUntil(Done done, int limit = 3000)
    {
        // The condition is asked before each frame and once more after the loop, so it must not
        // change the match itself. If it already holds, no frame runs. The default limit is 50
        // seconds of play.
        for (int i = 0; i < limit && !done(); ++i) {
            runFrames(1);
        }
        return done();
    }
    /// Plays until the equipment check at the start is over.
    BaseGame* startPlaying()
    {
        BaseGame* game = start();
        // A timeout is recorded but does not end the test. Play stops at the first frame of
        // kMatchPlaying, before the match has counted an attempt of its own; the exact counts in
        // the event test depend on that.
        EXPECT_TRUE(runUntil([&] { return game->getMatchState() == kMatchPlaying; }));
        return game;
    }
    static void touch(int id, const stage::Vec2& at)
    {
        stage::Director::getInstance()->dispatchTouchesBegan({{id, at}});
    }
    static void lift(int id, const stage::Vec2& at)
    {
        stage::Director::getInstance()->dispatchTouchesEnded({{id, at}});
    }
    static stage::Vec2 arrowCentre(BaseGame* game, int tag)
    {
        stage::Rect box = game->getChildByTag(tag)->getBoundingBox();
        return box.origin + stage::Vec2(box.size.width, box.size.height) / 2;
    }
};

// A saved record and what building the scene must make of it. Durations 0, 1 and 2 give periods of
// 30, 60 and 90 seconds and values outside that range 30; overtime lasts 15, even with duration 2.
struct SetupCase {
    const char* name;
    int period;
    float timer;
    int goals1;
    int goals2;
    int duration;
    int expectedPeriod;
    float expectedTimer;
    bool keeper;
    bool overtime;
    float periodSeconds;
};

TEST_F(BaseGameTest, ThePeriodStartsWhereTheSavedClockAndPeriodStand)
{
    // The rows sit on the edges of the rules. In a regular period 660 still starts in attack and
    // 659.5 in goal; 600.4 is brought to exactly 600; 0.4 counts as finished, so period 1 becomes
    // period 2 at 1200. A tie at the end of period 3 or 4 gives period 4 at 600, and overtime
    // attacks even at 300.
    const SetupCase cases[] = {
        {"fresh match", 1, 1200, 0, 0, 0, 1, 1200, false, false, 30},
        {"resumed at 660", 2, 660, 1, 0, 1, 2, 660, false, false, 60},
        {"resumed below 660", 2, 659.5f, 1, 0, 2, 2, 659.5f, true, false, 90},
        {"resumed at 10:00 with a fraction", 1, 600.4f, 0, 0, 0, 1, 600, true, false, 30},
        {"resumed at 0", 1, 0.4f, 0, 1, 0, 2, 1200, false, false, 30},
        {"tied after the third", 3, 0, 2, 2, 2, 4, 600, false, true, 15},
        {"overtime resumed low", 4, 300, 2, 2, 0, 4, 300, false, true, 15},
        {"another overtime", 4, 0, 3, 3, 0, 4, 600, false, true, 15},
        {"an unknown period length plays the default", 1, 1200, 0, 0, 3, 1, 1200, false, false, 30},
        {"a negative period length plays the default", 1, 1200, 0, 0, -1, 1, 1200, false, false, 30},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().periodNum = c.period;
        prefs().periodTimer = c.timer;
        prefs().team1Goals = c.goals1;
        prefs().team2Goals = c.goals2;
        prefs().duration = c.duration;
        // No frame runs and the scene never becomes the running one, so the values checked are
        // those scene() itself wrote. Because it writes to the record, each row sets all its
        // inputs again.
        stage::Scene* scene = BaseGame::scene();
        ASSERT_NE(scene, nullptr);
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        EXPECT_EQ(scene->getTag(), kSceneIdMatch);
        EXPECT_EQ(prefs().sceneID, kSceneIdMatch);
        EXPECT_EQ(prefs().periodNum, c.expectedPeriod);
        EXPECT_FLOAT_EQ(prefs().periodTimer, c.expectedTimer);
        EXPECT_EQ(game->isKeeperMode(), c.keeper);
        EXPECT_EQ(game->isOvertime(), c.overtime);
        EXPECT_EQ(game->getPeriodSeconds(), c.periodSeconds);
        EXPECT_EQ(game->getMatchState(), kMatchEquipmentCheck);
        // The skater is drawn only in attack.
        EXPECT_EQ(game->getForward()->getLayer(0)->getOpacity(), c.keeper ? 0 : 255);
    }
}

TEST_F(BaseGameTest, TheClockRunsAFixedStepAFrameAndTheSidesChangeAtTenMinutesOnceThePuckRests)
{
    BaseGame* game = startPlaying();
    const float before = prefs().periodTimer;
    runFrames(3);
    EXPECT_NEAR(prefs().periodTimer, before - 3 * kClockStep, 1e-3);

    // A pass is under way when the clock reaches 10:00.
    ASSERT_TRUE(runUntil([&] { return game->getPuck()->getState() == kPuckPassing; }));
    // One step takes 601 to about 600.33, which already counts as 10:00: the clock is set to 600
    // and the state changes at once. The overlay stays away until the pass has ended.
    prefs().periodTimer = 601;
    runFrames(1);
    EXPECT_EQ(game->getMatchState(), kMatchSubstitution);
    EXPECT_FLOAT_EQ(prefs().periodTimer, 600);
    EXPECT_EQ(game->getOverlay(), kOverlayNone);
    ASSERT_TRUE(runUntil([&] { return game->getOverlay() == kOverlaySubstitution; }));
    EXPECT_EQ(game->getPuck()->getState(), kPuckAtRest);
    EXPECT_TRUE(game->isKeeperMode());
    EXPECT_FLOAT_EQ(prefs().periodTimer, 600);
    EXPECT_TRUE(game->getChildByTag(kMatchTagContinue)->isVisible());
    EXPECT_NE(audioJournal().find("whistle"), std::string::npos);

    // Nothing runs until the player continues; a tap on the ice reaches nothing.
    runFrames(30);
    EXPECT_FLOAT_EQ(prefs().periodTimer, 600);
    // While the user keeps goal a tap on the ice starts a dive, so a goalie still ready shows that
    // the touch was held back.
    touch(5, stage::Vec2(200, 240));
    lift(5, stage::Vec2(200, 240));
    EXPECT_TRUE(game->getGoalie()->isReadyForSave());
    ASSERT_TRUE(tap("128/" + std::to_string(kMatchTagContinue)));
    ASSERT_TRUE(runUntil([&] { return game->getOverlay() == kOverlayNone; }));
    EXPECT_FALSE(game->getChildByTag(kMatchTagContinue)->isVisible());
    ASSERT_TRUE(runUntil([&] { return prefs().periodTimer < 599; }));

    // At 00:00 the period ends once the puck rests, and the after-period screen follows.
    prefs().periodTimer = 0.5f;
    // Half a clock second is less than one step, so the clock runs out the next time it moves.
    ASSERT_TRUE(runUntil([&] { return game->getMatchState() == kMatchPeriodOver; }));
    EXPECT_EQ(game->getPuck()->getState(), kPuckAtRest);
    ASSERT_TRUE(runUntil(
        [&] { return stage::Director::getInstance()->getRunningScene()->getTag() == kSceneIdAfterPeriod; }, 120));
}

TEST_F(BaseGameTest, InOvertimeTheSidesChangeAfterEveryAttemptAndAGoalEndsThePeriod)
{
    prefs().periodNum = 4;
    prefs().periodTimer = 600;
    prefs().team1Goals = prefs().team2Goals = 1;
    BaseGame* game = startPlaying();
    EXPECT_FLOAT_EQ(game->getPeriodSeconds(), 15);
    // Called as if an attempt had just ended. The score in the record decides: 1 to 1 changes the
    // sides, 2 to 1 ends the period.
    game->puckActionsComplete();
    EXPECT_EQ(game->getMatchState(), kMatchSubstitution);
    prefs().team1Goals = 2;
    game->puckActionsComplete();
    EXPECT_EQ(game->getMatchState(), kMatchPeriodEnd);
    // No change of sides at 10:00 in overtime: one clock step is 600 / 900.
    game->equipmentChanged();
    // With the tie restored only the clock matters: 600.3 falls to about 599.63, past the mark
    // where a regular period stops, and play goes on.
    prefs().team1Goals = 1;
    prefs().periodTimer = 600.3f;
    game->updateTimer();
    EXPECT_EQ(game->getMatchState(), kMatchPlaying);
    EXPECT_NEAR(prefs().periodTimer, 600.3f - 600.0f / 900, 1e-3);
}

struct EventCase {
    const char* name;
    bool keeper;
    /// 'g' goal, 's' goalie save, 'f' frame save, 'w' wide, 'a' duel start.
    char event;
    int pads;
    int team1Goals, team1ShotsOnGoal, team1Saves, team1Attempts;
    int team2Goals, team2ShotsOnGoal, team2Saves, team2Shots, team2Attempts;
    int coins, padsAfter;
};

TEST_F(BaseGameTest, EachEventCountsItsStatisticsAndCoins)
{
    // A shot on goal counts for the side that shoots and a save for the side that defends, so a
    // save in attack raises team1ShotsOnGoal and team2Saves. The opponent's set-up adds an attempt
    // and a shot together; the user's pass adds only the attempt, as the shot is counted on stick
    // contact. In these rows only the user's goal earns a coin, and only a goalie save uses up
    // pads, 2 becoming 1, while the frame leaves 2.
    const EventCase cases[] = {
        {"goal in attack", false, 'g', 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {"goalie save in attack", false, 's', 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"frame save in attack", false, 'f', 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"wide in attack", false, 'w', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"pass in attack", false, 'a', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {"goal in defence", true, 'g', 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {"goalie save with pads", true, 's', 2, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1},
        {"frame save with pads", true, 'f', 2, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 2},
        {"set-up in defence", true, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives a case, so the counts are cleared first. The clock picks the mode:
        // 500 is below 660 and means goal-keeping, 1200 attack.
        prefs().periodTimer = c.keeper ? 500 : 1200;
        prefs().team1Goals = prefs().team1ShotsOnGoal = prefs().team1Saves = prefs().team1Attempts = 0;
        prefs().team2Goals = prefs().team2ShotsOnGoal = prefs().team2Saves = prefs().team2Shots = 0;
        prefs().team2Attempts = 0;
        prefs().coins = 0;
        prefs().pads = c.pads;
        BaseGame* game = startPlaying();
        switch (c.event) {
        case 'g': game->onGoal(); break;
        case 's': game->onSave(kCollisionGoalieFirst + 3); break;
        case 'f': game->onSave(kCollisionCrossbar); break;
        case 'w': game->onRink(); break;
        default: game->assistPuck(0); break;
        }
        EXPECT_EQ(prefs().team1Goals, c.team1Goals);
        EXPECT_EQ(prefs().team1ShotsOnGoal, c.team1ShotsOnGoal);
        EXPECT_EQ(prefs().team1Saves, c.team1Saves);
        EXPECT_EQ(prefs().team1Attempts, c.team1Attempts);
        EXPECT_EQ(prefs().team2Goals, c.team2Goals);
        EXPECT_EQ(prefs().team2ShotsOnGoal, c.team2ShotsOnGoal);
        EXPECT_EQ(prefs().team2Saves, c.team2Saves);
        EXPECT_EQ(prefs().team2Shots, c.team2Shots);
        EXPECT_EQ(prefs().team2Attempts, c.team2Attempts);
        EXPECT_EQ(prefs().coins, c.coins);
        EXPECT_EQ(prefs().pads, c.padsAfter);
    }
}

TEST_F(BaseGameTest, AStickContactShootsOnceAndTheLastProfessionalUseBringsTheBasicStickBack)
{
    prefs().stick = 1;
    BaseGame* game = startPlaying();
    Forward* forward = game->getForward();
    EXPECT_EQ(forward->getStickType(), kStickProfessional);

    // The stick meets the pass: one shot, however many steps the contact lasts.
    game->getPuck()->assistFwdHorizontal();
    // A hit needs a passing puck and a swinging forward, both arranged by hand here. The first
    // onPuck() turns the puck to kPuckShot, so the second finds no pass and counts nothing.
    forward->shoot();
    game->onPuck();
    game->onPuck();
    EXPECT_EQ(prefs().team1Shots, 1);
    EXPECT_EQ(game->getPuck()->getState(), kPuckShot);
    EXPECT_EQ(prefs().stick, 0);
    // The last use is spent, so the match returns to the equipment check within the same call and
    // swaps the stick before play resumes.
    EXPECT_EQ(game->getMatchState(), kMatchEquipmentCheck);
    ASSERT_TRUE(runUntil([&] { return game->getMatchState() == kMatchPlaying; }));
    EXPECT_EQ(forward->getStickType(), kStickBasic);
}

TEST_F(BaseGameTest, ContactIsIgnoredWithoutASwingOrAPass)
{
    BaseGame* game = startPlaying();
    game->getPuck()->assistFwdHorizontal();
    game->onPuck();  // the skater is not swinging
    game->getForward()->shoot();
    game->getPuck()->stop();
    game->onPuck();  // the puck is not being passed
    EXPECT_EQ(prefs().team1Shots, 0);
}

TEST_F(BaseGameTest, ThePauseMenuHoldsPlayAndShowsTheLiveStatistics)
{
    // The labels follow from these: 7 shots for the user, and for the opponent 3 saves from 4
    // shots on goal, 75 per cent. The user's side reads 100, with no shots against it set here.
    prefs().team1Shots = 7;
    prefs().team2Saves = 3;
    prefs().team1ShotsOnGoal = 4;
    BaseGame* game = startPlaying();
    const float clock = prefs().periodTimer;
    ASSERT_TRUE(tap("128/" + std::to_string(kMatchTagPause)));
    ASSERT_TRUE(runUntil([&] { return game->getOverlay() == kOverlayPause; }, 60));
    auto* menu = static_cast<ContextMenu*>(game->getChildByTag(kMatchTagPauseMenu));
    EXPECT_EQ(menu->getValueLabel(0, true)->getString(), "7");
    EXPECT_EQ(menu->getValueLabel(4, false)->getString(), "75");
    EXPECT_EQ(menu->getValueLabel(4, true)->getString(), "100");
    EXPECT_TRUE(game->getChildByTag(kMatchTagQuit)->isVisible());
    EXPECT_TRUE(game->getChildByTag(kMatchTagBlack)->isVisible());
    // Read only now, because the clock keeps running between the tap and the open menu.
    const float held = prefs().periodTimer;
    EXPECT_LT(held, clock);
    runFrames(60);
    EXPECT_FLOAT_EQ(prefs().periodTimer, held);
    // A tap on the ice does not shoot while the menu is open.
    touch(5, stage::Vec2(360, 200));
    lift(5, stage::Vec2(360, 200));
    EXPECT_EQ(game->getForward()->getState(), kForwardReady);

    // The controls box hides the arrows at once, with the menu still open.
    EXPECT_TRUE(game->getChildByTag(kMatchTagLeftArrow)->isVisible());
    menu->onCtrlsPressed();
    EXPECT_FALSE(prefs().ctrls);
    EXPECT_FALSE(game->getChildByTag(kMatchTagLeftArrow)->isVisible());

    game->keyBackClicked();
    ASSERT_TRUE(runUntil([&] { return game->getOverlay() == kOverlayNone; }, 60));
    EXPECT_FALSE(game->getChildByTag(kMatchTagQuit)->isVisible());
    runFrames(2);
    EXPECT_LT(prefs().periodTimer, held);
}

TEST_F(BaseGameTest, BackFromTheBackgroundOpensThePauseMenuAtOnce)
{
    BaseGame* game = startPlaying();
    // Unlike a tap on the pause button, this opens the menu without a frame passing, so the panel
    // must already be at full scale. The second call must not close the menu as a toggle would.
    game->willEnterForeground();
    EXPECT_EQ(game->getOverlay(), kOverlayPause);
    auto* menu = static_cast<ContextMenu*>(game->getChildByTag(kMatchTagPauseMenu));
    EXPECT_FLOAT_EQ(menu->getPanel()->getScale(), 1);
    const float held = prefs().periodTimer;
    runFrames(10);
    EXPECT_FLOAT_EQ(prefs().periodTimer, held);
    // Back from the background again changes nothing.
    game->willEnterForeground();
    EXPECT_EQ(game->getOverlay(), kOverlayPause);
}

TEST_F(BaseGameTest, SlowdownStepsShrinkNearTheEndOfTheRange)
{
    // Between full speed and the crawl of 1, the step is p × speed / 45. With 40 open the forward
    // still moves 10, as it slows only below 35, while the player functions already give 40 × 10 /
    // 45, about 8.9. They crawl with 10 open; the forward's crawl is checked at 3.
    struct StepCase {
        float (*step)(float, float, float, float);
        float position;
        float expected;
    };
    // Range 0–100, speed 10: p is the share of the range still open.
    const StepCase cases[] = {
        {BaseGame::slowdownForwardLeft, 80, 10},      // far: full speed
        {BaseGame::slowdownForwardLeft, 3, 1},        // p 3: a crawl
        {BaseGame::slowdownForwardLeft, 30, 30.0f * 10 / 45},
        {BaseGame::slowdownForwardLeft, 40, 10},      // slows only in the last 35 %
        {BaseGame::slowdownPlayerLeft, 40, 40.0f * 10 / 45},
        {BaseGame::slowdownPlayerLeft, 10, 1},
        {BaseGame::slowdownPlayerRight, 90, 1},       // 10 % open toward the right end
        {BaseGame::slowdownPlayerRight, 60, 40.0f * 10 / 45},
        {BaseGame::slowdownPlayerRight, 100, 0},      // at the end: min(v, 0)
        {BaseGame::slowdownPlayerRight, 40, 10},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_FLOAT_EQ(c.step(c.position, 10, 0, 100), c.expected);
    }
}

TEST_F(BaseGameTest, ArrowsMoveTheSkaterAndTapsElsewhereShoot)
{
    BaseGame* game = startPlaying();
    const stage::Vec2 left = arrowCentre(game, kMatchTagLeftArrow);
    const stage::Vec2 right = arrowCentre(game, kMatchTagRightArrow);
    const float x = game->getForward()->getPositionX();

    // Direction 0 is standing, 1 left, 2 right. A touch on an arrow steers without shooting. The
    // newest finger wins: with both arrows held the right one counts, and lifting it brings back
    // the left one, which is still down.
    touch(1, left);
    EXPECT_EQ(game->getMoveDirection(), 1);
    EXPECT_EQ(game->getForward()->getState(), kForwardReady);
    runFrames(1);
    // 130 of 400 units open: the skater is already slowing down.
    EXPECT_FLOAT_EQ(game->getForward()->getPositionX(), x - BaseGame::slowdownForwardLeft(x, 10, 50, 450));
    touch(2, right);
    EXPECT_EQ(game->getMoveDirection(), 2);
    lift(2, right);
    EXPECT_EQ(game->getMoveDirection(), 1);
    stage::Director::getInstance()->dispatchTouchesMoved({{1, stage::Vec2(360, 240)}});
    EXPECT_EQ(game->getMoveDirection(), 0);
    lift(1, stage::Vec2(360, 240));

    // Held left arrow key and Space: the skater moves and shoots at once.
    game->keyPressed(stage::KeyCode::kLeft);
    game->keyPressed(stage::KeyCode::kSpace);
    EXPECT_EQ(game->getMoveDirection(), 1);
    EXPECT_NE(game->getForward()->getState(), kForwardReady);
    game->keyReleased(stage::KeyCode::kLeft);
    EXPECT_EQ(game->getMoveDirection(), 0);

    // Tilt controls: the arrows are gone, a tap on them shoots, the tilt moves.
    runUntil([&] { return game->getForward()->getState() == kForwardReady; });
    // The setting goes into the record first, and onControlsPressed() then brings the match in
    // line with it. The forward had to finish its last shot, or the tap below could not be seen
    // starting another.
    prefs().ctrls = false;
    game->onControlsPressed();
    EXPECT_FALSE(game->getChildByTag(kMatchTagLeftArrow)->isVisible());
    touch(3, left);
    lift(3, left);
    EXPECT_NE(game->getForward()->getState(), kForwardReady);
    stage::Acceleration tilt;
    tilt.x = 0.05;
    for (int i = 0; i < 3; ++i) {
        stage::Director::getInstance()->dispatchAcceleration(tilt);
    }
    const float before = game->getForward()->getPositionX();
    runFrames(1);
    EXPECT_EQ(game->getMoveDirection(), 2);
    EXPECT_NEAR(game->getForward()->getPositionX(), before + 5, 1e-3);
    tilt.x = 0;
    for (int i = 0; i < 3; ++i) {
        stage::Director::getInstance()->dispatchAcceleration(tilt);
    }
}

TEST_F(BaseGameTest, TheDiveGoesToTheTappedSideAndLowInTheMiddleOnlyWithProfessionalPads)
{
    prefs().periodTimer = 500;
    BaseGame* game = startPlaying();
    Goalie* goalie = game->getGoalie();
    // The pose is taken on the next frame.
    game->makeSave(360);
    runFrames(1);
    EXPECT_EQ(goalie->getAnimationId(), kGoalieRight);
    runUntil([&] { return goalie->isReadyForSave(); });
    game->makeSave(100);
    runFrames(1);
    EXPECT_EQ(goalie->getAnimationId(), kGoalieLeft);
    runUntil([&] { return goalie->isReadyForSave(); });
    // The same point, 360, sent the goalie right before; with professional pads in the record it
    // counts as the middle and he goes down. The waits are needed because a diving goalie ignores
    // further requests.
    prefs().pads = 3;
    game->makeSave(360);
    runFrames(1);
    EXPECT_EQ(goalie->getAnimationId(), kGoalieDown);
    // On the desktop: the left arrow key held and Space dive left.
    runUntil([&] { return goalie->isReadyForSave(); });
    game->keyPressed(stage::KeyCode::kLeft);
    game->keyPressed(stage::KeyCode::kSpace);
    runFrames(1);
    EXPECT_EQ(goalie->getAnimationId(), kGoalieLeft);
}

TEST_F(BaseGameTest, QuittingKeepsTheMatchRecordAndLeadsToTheMainMenu)
{
    prefs().team1Goals = 2;
    BaseGame* game = startPlaying();
    game->onPausePressed();
    ASSERT_TRUE(runUntil([&] { return game->getOverlay() == kOverlayPause; }, 60));
    ASSERT_TRUE(tap("128/" + std::to_string(kMatchTagQuit)));
    ASSERT_TRUE(runUntil(
        [&] { return stage::Director::getInstance()->getRunningScene()->getTag() == kSceneIdMainMenu; }, 60));
    EXPECT_EQ(prefs().team1Goals, 2);
    EXPECT_EQ(prefs().periodNum, 1);
}

// Chipmunk's iterator takes a plain function, so the lambda captures nothing and the counter
// travels through the data pointer.
int shapesInTheWorld()
{
    int count = 0;
    cpSpaceEachShape(Physics::instance()->getSpace(), [](cpShape*, void* data) { ++*static_cast<int*>(data); },
                     &count);
    return count;
}

TEST_F(BaseGameTest, TheNextPeriodsSceneKeepsItsWorldWhenThePreviousOneGoes)
{
    start();
    const int shapes = shapesInTheWorld();
    ASSERT_GT(shapes, 0);
    // The next period's scene is built while this one still runs, then replaces it.
    prefs().periodTimer = 0;
    // A clock at 0 makes this period 2. Both matches use the one Physics::instance(), and the two
    // frames give the old scene time to go. An equal count means that no old shapes stayed behind
    // and no new ones were removed with them.
    BaseGame* next = start();
    runFrames(2);
    EXPECT_EQ(shapesInTheWorld(), shapes);
    next->onGoal();
    EXPECT_EQ(prefs().team1Goals, 1);
}

} // namespace
