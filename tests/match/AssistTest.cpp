/*
 * Tests what the assist preference changes in a match: slower passes and opponents' shots, the
 * ring that times the player's shot, and the marker that announces a shot's side. Each test starts
 * a match through startPlaying, which silences the scene's own timers, then serves the puck by
 * hand and steps the game frame by frame. Times are counted in frames at 60 to the second, and the
 * puck's state tells when a pass or shot is over.
 */
#include "core/SceneId.h"
#include "match/AssistMarks.h"
#include "match/BaseGame.h"
#include "match/Forward.h"
#include "match/Goalie.h"
#include "match/Puck.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace {

// Fixes the random seed and the match preferences before each test, so that runs are repeatable.
class AssistTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        seedRandom(kSeed);
        prefs().team1 = 0;
        prefs().team2 = 3;
        prefs().champRound = 1;
        prefs().periodNum = 1;
        prefs().periodTimer = 1200;
        useLanguage(1);
    }

    BaseGame* startPlaying(bool assist)
    {
        // Set before the scene is built, so that the match is created with the preference already
        // in place.
        prefs().assist = assist;
        stage::Scene* scene = BaseGame::scene();
        if (!scene) {
            ADD_FAILURE() << "no match scene";
            return nullptr;
        }
        stage::Director::getInstance()->replaceScene(scene);
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        // Lets the match run through its opening until play starts, for at most 600 frames (ten
        // seconds).
        for (int i = 0; i < 600 && game->getMatchState() != kMatchPlaying; ++i) {
            runFrames(1);
        }
        // The scene's own duels stand still: the test serves them.
        game->unscheduleAllSelectors();
        // The puck's movement and timers are its own, apart from the game's selectors, so they are
        // stopped separately; a leftover one could move the puck during a measurement.
        game->getPuck()->getSprite()->stopAllActions();
        game->getPuck()->unscheduleAllSelectors();
        return game;
    }

    /// Frames until the puck rests again after `serve`.
    int framesOf(BaseGame* game, const std::function<void(Puck*)>& serve)
    {
        serve(game->getPuck());
        int frames = 0;
        // The cap ends the loop if the puck does not come to rest; the count is then 600, far
        // outside the times expected of the passes and shots below.
        while (game->getPuck()->getState() != kPuckAtRest && frames < 600) {
            runFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(AssistTest, PassesAndTheOpponentsShotsTravelAtThreeQuartersOfTheirSpeed)
{
    const struct {
        const char* what;
        std::function<void(Puck*)> serve;
        float seconds;  // at full speed
    } cases[] = {
        {"pass across", [](Puck* puck) { puck->assistFwdHorizontal(); }, 1.2f},
        {"shot at the goalie", [](Puck* puck) { puck->shootGoalie(); }, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int full = framesOf(startPlaying(false), c.serve);
        const int assisted = framesOf(startPlaying(true), c.serve);
        // The pass takes 1.2 × 60 = 72 frames at full speed and 96 at three quarters of it; the
        // shot takes 42 and 56. Two frames of slack cover the rounding to whole frames.
        EXPECT_NEAR(full, c.seconds * 60, 2);
        EXPECT_NEAR(assisted, c.seconds / Puck::kAssistSpeed * 60, 2);
    }
    // The player's own shot keeps its pace.
    auto own = [](Puck* puck) { puck->shootForward(); };
    EXPECT_EQ(framesOf(startPlaying(false), own), framesOf(startPlaying(true), own));
}

TEST_F(AssistTest, WithoutTheAssistThereAreNoMarks)
{
    BaseGame* game = startPlaying(false);
    EXPECT_EQ(game->getAssistMarks(), nullptr);
    EXPECT_EQ(game->getChildByTag(kMatchTagAssist), nullptr);
}

TEST_F(AssistTest, TheRingClosesInOnThePassAndTurnsGreenInTheMomentToShoot)
{
    BaseGame* game = startPlaying(true);
    AssistMarks* marks = game->getAssistMarks();
    ASSERT_NE(marks, nullptr);
    game->getPuck()->assistFwdHorizontal();
    int shownFrames = 0;
    int greenFrames = 0;
    bool greenBeforeShown = false;
    while (game->getPuck()->getState() == kPuckPassing) {
        runFrames(1);
        shownFrames += marks->isRingShown();
        greenFrames += marks->isRingGreen();
        // shownFrames has already been raised for this frame, so 1 means the ring has only just
        // appeared: it must not start out green.
        greenBeforeShown = greenBeforeShown || (marks->isRingGreen() && shownFrames == 1);
    }
    EXPECT_GT(shownFrames, 20);
    EXPECT_GE(greenFrames, 3);
    EXPECT_LE(greenFrames, 8);
    EXPECT_FALSE(greenBeforeShown);
    EXPECT_EQ(marks->getMarkedSide(), 0);  // no marker in attack
}

TEST_F(AssistTest, TheRingIsGreenWhileThePuckIsAFewFramesFromTheBladeNotFromTheStick)
{
    BaseGame* game = startPlaying(true);
    AssistMarks* marks = game->getAssistMarks();
    Puck* puck = game->getPuck();
    puck->assistFwdHorizontal();
    stage::Vec2 last = puck->getSprite()->getPosition();
    int checked = 0;
    while (puck->getState() == kPuckPassing) {
        runFrames(1);
        const stage::Vec2 now = puck->getSprite()->getPosition();
        const float step = std::fabs(now.x - last.x);
        last = now;
        // Frames in which the puck hardly moves are left out, as dividing by a tiny step would
        // give a meaningless number of frames.
        if (marks->isRingGreen() && step > 0.5f) {
            // A tap meets the puck kTapLead after it is made: green from a few frames before
            // the puck is that far from the blade's middle to a few after.
            const float frames = std::fabs(game->getForward()->bladeCentre().x - now.x) / step;
            EXPECT_NEAR(frames, AssistMarks::kTapLead * 60, AssistMarks::kTapWindow * 60 + 1.5f);
            ++checked;
        }
    }
    // Makes sure the check in the loop really ran; with no green frame the test would otherwise
    // pass without testing anything.
    EXPECT_GE(checked, 3);
}

TEST_F(AssistTest, InDefenceTheMarkerShowsTheSideOfTheComingShotHalfASecondBefore)
{
    BaseGame* game = startPlaying(true);
    game->KeeperModeOn();
    AssistMarks* marks = game->getAssistMarks();
    Puck* puck = game->getPuck();
    puck->assistGoalie();
    int framesHidden = 0;
    // Side 0 means no marker yet. The loop also ends when the pass does, so a marker that stays
    // away fails the checks below instead of hanging the test.
    while (marks->getMarkedSide() == 0 && puck->getState() == kPuckPassing) {
        runFrames(1);
        ++framesHidden;
    }
    // Shown from half a second after the set-up, which shoots one second after.
    EXPECT_NEAR(framesHidden, 30, 2);
    const int side = marks->getMarkedSide();
    // Taken once, before the shot, so that the announced and the actual side are measured from the
    // same point even if the goalie moves.
    const float goalieX = game->getGoalie()->getPositionX();
    EXPECT_EQ(side, puck->getAnnouncedShotX() < goalieX ? -1 : 1);
    // The shot goes where the marker said.
    while (puck->getState() == kPuckPassing) {
        runFrames(1);
    }
    ASSERT_EQ(puck->getState(), kPuckShot);
    // A shot at the goalie takes 42 frames at full speed, so after 20 the puck is still on its way
    // but far enough along to show its side.
    for (int i = 0; i < 20; ++i) {
        runFrames(1);
    }
    const float x = puck->getSprite()->getPositionX();
    EXPECT_EQ(x < goalieX ? -1 : 1, side);
}

} // namespace

