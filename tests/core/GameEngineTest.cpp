/*
 * Exercises the engine's course through a championship: starting it, starting and ending matches,
 * moving to the next round and deciding where "continue" leads. The state under test is the shared
 * preferences record, which the tests fill by hand and compare before and after a call. Its
 * matchRound field ties the steps together: onMatchStarted() clears it, and processing a finished
 * match sets it to the championship's round, which keeps the same match from being counted twice.
 * chooseSceneToContinue() relies on it as well, and processes a finished match itself if that has
 * not been done.
 */
#include "core/GameEngine.h"

#include "core/ChampRound.h"
#include "core/SceneId.h"
#include "tests/support/GameTest.h"

#include <limits>
#include <numeric>

namespace {

/// A championship in progress with sixteen distinct teams in the groups; the user plays team 5.
void startChampionship(Preferences& p, int round)
{
    // Gives slot i team i, so the user's team 5 sits in slot 5 and no team appears twice.
    std::iota(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam), 0);
    p.team1 = 5;
    p.champRound = round;
    p.champOver = false;
}

/// A match of the current round that ended `userGoals`–`opponentGoals` after period `period`.
void endMatch(Preferences& p, int userGoals, int opponentGoals, int period = 3, float clock = 0)
{
    p.team1Goals = userGoals;
    p.team2Goals = opponentGoals;
    p.periodNum = period;
    p.periodTimer = clock;
    // Zero marks the match as not yet processed. A test that wants a processed one must set
    // matchRound after this call.
    p.matchRound = 0;
}

/// The bracket of a play-off: QF pairs (5,1) (2,3) (4,0) (6,7) with the user's team 5 first.
void seedQuarterfinals(Preferences& p)
{
    const int pairs[8] = {5, 1, 2, 3, 4, 0, 6, 7};
    std::copy(std::begin(pairs), std::end(pairs), p.quarterTeam);
    // The user's pair starts at 1-2, a lost score, so a processed win visibly replaces it.
    const int scores[8] = {1, 2, 3, 1, 4, 5, 2, 6};
    std::copy(std::begin(scores), std::end(scores), p.quarterTeamScore);
}

} // namespace

using GameEngineTest = GameTest;

TEST_F(GameEngineTest, ContinueDecision)
{
    using S = GameEngine;
    struct Case {
        const char* what;
        bool champOver;
        int round;
        int period;
        float clock;
        int userGoals;
        int opponentGoals;
        // The round whose match was processed last, or 0 if the current match was not.
        int matchRound;
        // Where the player left. For a processed quarter-final or semi-final this picks between
        // the after-match scene and the bracket.
        int sceneId;
        GameEngine::ContinueScene expected;
    };
    // A match is unfinished before period 3, with a whole second left, or while level: 1.5
    // truncates to 1 and goes on, 0.4 truncates to 0 and is over. In round 4, a processed round of
    // 4 means the final was played, while 3 means it lies ahead and the goals in the record are
    // still those of the semi-final.
    const Case cases[] = {
        {"championship over", true, 2, 2, 300, 1, 0, 0, kSceneIdMatch, S::kContinueNone},
        {"left in period 2", false, 2, 2, 300, 1, 0, 0, kSceneIdMatch, S::kContinueMatch},
        {"clock left in period 3", false, 3, 3, 1.5f, 2, 0, 0, kSceneIdMatch, S::kContinueMatch},
        {"level after period 3", false, 3, 3, 0, 2, 2, 0, kSceneIdMatch, S::kContinueMatch},
        {"level in overtime", false, 3, 4, 0, 1, 1, 0, kSceneIdMatch, S::kContinueMatch},
        {"0.4 s left counts as over", false, 1, 3, 0.4f, 2, 1, 1, kSceneIdMatch, S::kContinueQualification},
        {"qualification over", false, 1, 3, 0, 0, 1, 1, kSceneIdQualification, S::kContinueQualification},
        {"quarter-final, match scene", false, 2, 3, 0, 3, 1, 2, kSceneIdMatch, S::kContinueAfterMatch},
        {"semi-final, after-match", false, 3, 3, 0, 3, 1, 3, kSceneIdAfterMatch, S::kContinueAfterMatch},
        {"quarter-final, bracket", false, 2, 3, 0, 3, 1, 2, kSceneIdPreMatchGrid, S::kContinuePreMatchGrid},
        {"semi-final, before-match", false, 3, 3, 0, 3, 1, 3, kSceneIdBeforeMatch, S::kContinuePreMatchGrid},
        {"quarter-final, qualification id", false, 2, 3, 0, 3, 1, 2, kSceneIdQualification, S::kContinueNone},
        {"final played", false, 4, 3, 0, 3, 1, 4, kSceneIdMatch, S::kContinuePreMatchGridAfter},
        {"final ahead", false, 4, 3, 0, 3, 1, 3, kSceneIdPreMatchGrid, S::kContinuePreMatchGrid},
        {"bronze played", false, 5, 4, 0, 1, 2, 5, kSceneIdMatch, S::kContinuePreMatchGridAfter},
        {"unknown round", false, 7, 3, 0, 3, 1, 7, kSceneIdMatch, S::kContinueNone},
        // A processed round ahead of the championship's is a paid replay only where a replay
        // can leave it; elsewhere the record is not stepped on.
        {"round -1, processed 2", false, -1, 3, 0, 3, 1, 2, kSceneIdAfterMatch, S::kContinueNone},
        {"round 0, processed 3", false, 0, 3, 0, 3, 1, 3, kSceneIdAfterMatch, S::kContinueNone},
        {"qualification, processed 3", false, 1, 3, 0, 3, 1, 3, kSceneIdQualification, S::kContinueQualification},
        {"quarter-final, processed 4", false, 2, 3, 0, 3, 1, 4, kSceneIdAfterMatch, S::kContinueAfterMatch},
        {"final, processed bronze", false, 4, 3, 0, 3, 1, 5, kSceneIdAfterMatch, S::kContinuePreMatchGrid},
    };
    for (const Case& c : cases) {
        // The cases share one record, so without the reset a case would inherit fields from the
        // one before.
        prefs().resetToInitialValues();
        Preferences& p = prefs();
        startChampionship(p, c.round);
        p.champOver = c.champOver;
        endMatch(p, c.userGoals, c.opponentGoals, c.period, c.clock);
        p.matchRound = c.matchRound;
        p.sceneID = c.sceneId;
        // A copy and not a reference, since p refers to the live record that the engine may
        // change.
        const Preferences before = p;
        EXPECT_EQ(engine().chooseSceneToContinue(), c.expected) << c.what;
        // A processed match or an unfinished one is not touched again.
        EXPECT_TRUE(prefs() == before) << c.what;
    }
}

TEST_F(GameEngineTest, ContinueProcessesAFinishedQuarterfinalFirst)
{
    Preferences& p = prefs();
    startChampionship(p, kChampRoundQuarterfinal);
    seedQuarterfinals(p);
    // Leaves matchRound at 0 with a decided score and no clock, so the engine has to process the
    // match before it can choose a scene.
    endMatch(p, 4, 2);
    p.sceneID = kSceneIdMatch;

    EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinueAfterMatch);
    EXPECT_EQ(p.matchRound, kChampRoundQuarterfinal);
    EXPECT_EQ(p.quarterTeamScore[0], 4);
    EXPECT_EQ(p.quarterTeamScore[1], 2);
    // The winner of the first quarter-final pair takes the first semi-final slot.
    EXPECT_EQ(p.semiTeam[0], 5);
    // The lead of 4-2 is two goals, at ten points each.
    EXPECT_EQ(p.userTotalScoreBeginner, 20);
    EXPECT_FALSE(p.champOver);
}

TEST_F(GameEngineTest, AnUnusableSavedClockResumesAFreshPeriod)
{
    // A damaged store: a clock that cannot be truncated to whole seconds.
    struct Case {
        const char* what;
        int period;
        float clock;
        float expectedClock;
    };
    // Converting such a float to an integer is undefined in C++, so the clock has to be replaced
    // before it is truncated. Periods 2 and 3 restart at 1200 and overtime at 600.
    const Case cases[] = {
        {"not a number in period 3", 3, std::numeric_limits<float>::quiet_NaN(), 1200},
        {"infinite in period 3", 3, std::numeric_limits<float>::infinity(), 1200},
        {"beyond any integer in period 3", 3, 1e20f, 1200},
        {"far below zero in period 2", 2, -3e9f, 1200},
        // Level in overtime: the match goes on whatever the clock, which still must be usable.
        {"not a number in overtime", 4, std::numeric_limits<float>::quiet_NaN(), 600},
    };
    for (const Case& c : cases) {
        prefs().resetToInitialValues();
        Preferences& p = prefs();
        startChampionship(p, kChampRoundQuarterfinal);
        // In the period 3 cases 2-1 is a decided score, so a clock taken for zero would end the
        // match and set matchRound. Overtime needs 2-2 to remain undecided.
        endMatch(p, 2, c.period > 3 ? 2 : 1, c.period, c.clock);
        EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinueMatch) << c.what;
        EXPECT_EQ(p.periodTimer, c.expectedClock) << c.what;
        EXPECT_EQ(p.matchRound, 0) << c.what << ": the match was not processed";
    }
}

TEST_F(GameEngineTest, MatchEndsByRound)
{
    struct Case {
        const char* what;
        int round;
        int userGoals;
        int opponentGoals;
        bool champOver;
        int gold;
        int silver;
        int bronze;
    };
    // Losing a quarter-final ends the championship, but a semi-final never does, as its loser
    // still has the bronze game. The final and the bronze game end it whatever the score, and just
    // the lost bronze game brings no medal there.
    const Case cases[] = {
        {"won quarter-final", 2, 3, 1, false, 0, 0, 0},
        {"lost quarter-final", 2, 1, 3, true, 0, 0, 0},
        {"won semi-final", 3, 2, 1, false, 0, 0, 0},
        {"lost semi-final", 3, 1, 2, false, 0, 0, 0},
        {"won final", 4, 2, 1, true, 1, 0, 0},
        {"lost final", 4, 2, 3, true, 0, 1, 0},
        {"won bronze game", 5, 2, 0, true, 0, 0, 1},
        {"lost bronze game", 5, 0, 2, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        prefs().resetToInitialValues();
        Preferences& p = prefs();
        startChampionship(p, c.round);
        seedQuarterfinals(p);
        // The user's pair in every later round too.
        p.semiTeam[0] = p.finalTeam[0] = p.bronzeTeam[0] = 5;
        p.semiTeam[1] = p.finalTeam[1] = p.bronzeTeam[1] = 2;
        endMatch(p, c.userGoals, c.opponentGoals);
        // endMatch() left the clock at 0 in period 3 with a decided score, so this call processes
        // the match.
        engine().onPeriodFinished();
        EXPECT_EQ(p.matchRound, c.round) << c.what;
        EXPECT_EQ(p.champOver, c.champOver) << c.what;
        EXPECT_EQ(p.gold, c.gold) << c.what;
        EXPECT_EQ(p.silver, c.silver) << c.what;
        EXPECT_EQ(p.bronze, c.bronze) << c.what;
    }
}

TEST_F(GameEngineTest, MatchEndIsProcessedOnce)
{
    Preferences& p = prefs();
    startChampionship(p, kChampRoundFinal);
    p.finalTeam[0] = 5;
    p.finalTeam[1] = 2;
    endMatch(p, 3, 0);
    engine().onPeriodFinished();
    // The state after the first processing. The second call finds matchRound equal to the round
    // and must leave the record as it is; otherwise the gold medal and the shutout would count
    // twice.
    const Preferences once = p;
    EXPECT_EQ(p.gold, 1);
    EXPECT_EQ(p.userShutoutGames, 1);
    engine().onPeriodFinished();
    EXPECT_TRUE(p == once);
}

TEST_F(GameEngineTest, UndecidedMatchIsNotProcessed)
{
    struct Case {
        int period;
        int userGoals;
        int opponentGoals;
    };
    // The clock is 0 in these cases, so its running out is not enough: periods 1 and 2 do not end
    // a match even with a lead, and periods 3 and 4 do not while the score is level.
    for (const Case& c : {Case{1, 1, 0}, Case{2, 3, 0}, Case{3, 2, 2}, Case{4, 1, 1}}) {
        prefs().resetToInitialValues();
        startChampionship(prefs(), kChampRoundQuarterfinal);
        endMatch(prefs(), c.userGoals, c.opponentGoals, c.period);
        const Preferences before = prefs();
        engine().onPeriodFinished();
        EXPECT_TRUE(prefs() == before) << "period " << c.period;
    }
}

TEST_F(GameEngineTest, QualificationMatchSimulatesTheGroups)
{
    for (const bool won : {true, false}) {
        prefs().resetToInitialValues();
        Preferences& p = prefs();
        startChampionship(p, kChampRoundQualification);
        engine().onMatchStarted();
        endMatch(p, won ? 2 : 1, won ? 1 : 2);
        engine().onPeriodFinished();
        int total = 0;
        for (int points : p.roundRobinTeamScore) {
            total += points;
        }
        // The sum over the sixteen teams is the same whether the user wins or loses, so the check
        // does not depend on how the points are spread.
        EXPECT_EQ(total, 168);
        // The user's 1-2 ends the championship in the qualification, while the 2-1 lets it go on.
        EXPECT_EQ(p.champOver, !won);
        EXPECT_EQ(p.matchRound, kChampRoundQualification);
    }
}

TEST_F(GameEngineTest, ChampionshipStartAndMatchStart)
{
    Preferences& p = prefs();
    p.iaphint = 1;
    p.mainmenu = 4;
    // Sets the round to qualification, clears iaphint and adds one to mainmenu, so 4 becomes 5.
    engine().onChampStart();
    EXPECT_EQ(p.champRound, kChampRoundQualification);
    EXPECT_EQ(p.iaphint, 0);
    EXPECT_EQ(p.mainmenu, 5);
    // Drawn but not yet played: nothing to continue.
    EXPECT_TRUE(engine().champOver());

    // A leftover from an earlier match. If starting a match did not clear it, the new
    // qualification match would count as processed.
    p.matchRound = 1;
    engine().onMatchStarted();
    EXPECT_FALSE(engine().champOver());
    EXPECT_EQ(p.matchRound, 0);

    // Later rounds leave "champOver" as it is.
    p.champRound = kChampRoundFinal;
    p.champOver = true;
    p.matchRound = 4;
    // Starting a final clears matchRound, just as in the qualification, but does not reopen a
    // championship that is over.
    engine().onMatchStarted();
    EXPECT_TRUE(engine().champOver());
    EXPECT_EQ(p.matchRound, 0);
}

TEST_F(GameEngineTest, NewChampionshipForgetsAnAbandonedOne)
{
    // A quarter-final left in period 2, then a new championship drawn from the menu.
    Preferences& p = prefs();
    startChampionship(p, kChampRoundQuarterfinal);
    // Period 2 with 300 seconds left is a state that continue would normally resume.
    endMatch(p, 1, 0, 2, 300);
    p.sceneID = kSceneIdMatch;
    engine().onChampStart();
    EXPECT_TRUE(engine().champOver()) << "continue would resume the old match against the new draw";
    // The new draw marks the championship as over, and that is tested before period and clock, so
    // the old match is not reached.
    EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinueNone);

    // The same with the old match processed: continue would skip the new qualification match.
    startChampionship(p, kChampRoundSemifinal);
    endMatch(p, 3, 1);
    p.matchRound = kChampRoundSemifinal;
    engine().onChampStart();
    EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinueNone);

    // The first qualification match is what makes the championship one that can be continued.
    engine().onMatchStarted();
    EXPECT_FALSE(engine().champOver());
}

TEST_F(GameEngineTest, LeavingAMatchChangesNothing)
{
    Preferences& p = prefs();
    startChampionship(p, kChampRoundSemifinal);
    endMatch(p, 1, 0, 2, 640);
    const Preferences before = p;
    // The record keeps period 2, the 1-0 score and the 640 seconds, which is what a later continue
    // needs to resume the match.
    engine().onMatchEndPressed();
    EXPECT_TRUE(p == before);
}

TEST_F(GameEngineTest, RoundAdvance)
{
    struct Case {
        int round;
        int userGoals;
        int opponentGoals;
        int expected;
    };
    // From the semi-final a win leads to the final, 4, and anything else to the bronze game, 5, so
    // 1-1 counts as not won. The qualification moves on to 2 even after 0-1, because ending the
    // championship is left to champOver. Rounds 0, 4 and 5 stay where they are.
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 0, 1, 2}, {2, 1, 0, 3}, {3, 2, 1, 4}, {3, 1, 2, 5}, {3, 1, 1, 5}, {4, 3, 0, 4}, {5, 3, 0, 5},
    };
    for (const Case& c : cases) {
        prefs().champRound = c.round;
        prefs().team1Goals = c.userGoals;
        prefs().team2Goals = c.opponentGoals;
        engine().updateChampRound();
        EXPECT_EQ(engine().getChampRound(), c.expected) << "from " << c.round;
    }
    // Stores the scene that chooseSceneToContinue() later reads.
    engine().updateChampSceneId(kSceneIdPreMatchGrid);
    EXPECT_EQ(prefs().sceneID, kSceneIdPreMatchGrid);
}
