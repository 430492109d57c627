#include "core/GameEngine.h"

#include "core/ChampRound.h"
#include "core/PlayOffGrid.h"
#include "core/SceneId.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayedChampionship.h"

using GameEngineEconomyTest = GameTest;

namespace {

/// The coins, stick and pads that the store holds now, read as a new process would.
struct Saved {
    int coins;
    int stick;
    int pads;
};

Saved savedBalances()
{
    stage::UserDefault::destroyInstance();
    const stage::UserDefault* store = stage::UserDefault::getInstance();
    return {store->getIntegerForKey("coins", -1), store->getIntegerForKey("stick", -1),
            store->getIntegerForKey("pads", -1)};
}

/// A fresh record whose match of `round` ended `userGoals`–`opponentGoals`.
Preferences& matchEnded(int round, int userGoals, int opponentGoals)
{
    Preferences& p = *Preferences::sharedPreferences();
    p.resetToInitialValues();
    p.champRound = round;
    p.team1Goals = userGoals;
    p.team2Goals = opponentGoals;
    return p;
}

} // namespace

TEST_F(GameEngineEconomyTest, SalesAtTheLimits)
{
    struct Case {
        const char* what;
        void (GameEngine::*sell)();
        int coins;
        int stick;
        int pads;
        int expectedCoins;
        int expectedStick;
        int expectedPads;
    };
    const Case cases[] = {
        {"stick with 45 coins", &GameEngine::sellStick, 45, 2, 0, 15, 17, 0},
        {"stick with exactly 30", &GameEngine::sellStick, 30, 0, 3, 0, 15, 3},
        {"stick with 12 coins", &GameEngine::sellStick, 12, 0, 0, 0, 15, 0},
        {"pads with 5 coins", &GameEngine::sellPads, 5, 1, 0, 0, 1, 10},
        {"pads with 100 coins", &GameEngine::sellPads, 100, 0, 7, 90, 0, 17},
    };
    for (const Case& c : cases) {
        prefs().coins = c.coins;
        prefs().stick = c.stick;
        prefs().pads = c.pads;
        (engine().*c.sell)();
        EXPECT_EQ(engine().getCoins(), c.expectedCoins) << c.what;
        EXPECT_EQ(engine().getStick(), c.expectedStick) << c.what;
        EXPECT_EQ(engine().getPads(), c.expectedPads) << c.what;
        // A sale is saved at once.
        const Saved saved = savedBalances();
        EXPECT_EQ(saved.coins, c.expectedCoins) << c.what;
        EXPECT_EQ(saved.stick, c.expectedStick) << c.what;
        EXPECT_EQ(saved.pads, c.expectedPads) << c.what;
    }
}

TEST_F(GameEngineEconomyTest, UsesAndGoalCoinsWaitForTheNextWrite)
{
    prefs().stick = 1;
    prefs().pads = 0;
    engine().consumeStick();
    engine().consumeStick();
    engine().consumePads();
    engine().rewardCoinsScore();
    EXPECT_EQ(engine().getStick(), 0);
    EXPECT_EQ(engine().getPads(), 0);
    EXPECT_EQ(engine().getCoins(), 31);
    EXPECT_EQ(savedBalances().coins, -1);
}

TEST_F(GameEngineEconomyTest, FreeCoinsAreSavedAtOnce)
{
    engine().rewardCoinsFree();
    EXPECT_EQ(engine().getCoins(), 70);
    EXPECT_EQ(savedBalances().coins, 70);
}

TEST_F(GameEngineEconomyTest, ReplaySetsTheChampionshipBack)
{
    struct Case {
        const char* what;
        int round;
        int userGoals;
        int opponentGoals;
        int expectedRound;
        int expectedUserGoals;
        int expectedOpponentGoals;
        int roundAfterContinue;
    };
    const Case cases[] = {
        {"lost quarter-final 1-3", 2, 1, 3, 1, 3, 1, 2},
        {"lost semi-final", 3, 0, 2, 2, 2, 0, 3},
        {"lost final", 4, 2, 3, 3, 3, 2, 4},
        // The bronze game comes back as the bronze game: the user stays the semi-final's loser.
        {"lost bronze game", 5, 1, 4, 3, 1, 4, 5},
    };
    for (const Case& c : cases) {
        Preferences& p = matchEnded(c.round, c.userGoals, c.opponentGoals);
        p.champOver = true;
        p.matchRound = c.round;
        p.team2 = 9;
        p.finalTeam[0] = 3;
        engine().rewardCoinsReplay();
        EXPECT_EQ(p.champRound, c.expectedRound) << c.what;
        EXPECT_EQ(p.team1Goals, c.expectedUserGoals) << c.what;
        EXPECT_EQ(p.team2Goals, c.expectedOpponentGoals) << c.what;
        EXPECT_FALSE(p.champOver) << c.what << ": continue resumes a paid replay";
        // The lost round stays the processed one until the forward step enters it again.
        EXPECT_EQ(p.matchRound, c.round) << c.what;
        EXPECT_EQ(p.team2, 9) << c.what;
        EXPECT_EQ(p.finalTeam[0], 3) << c.what;
        reopenStore();
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("champRound"), c.expectedRound) << c.what;
        // The after-match screen's continue steps forward into the lost round again.
        engine().updateChampRound();
        EXPECT_EQ(p.champRound, c.roundAfterContinue) << c.what;
        // The round before the replayed one counts as processed, so its result is never
        // entered twice and the replayed match is not taken as played.
        EXPECT_EQ(p.matchRound, c.expectedRound) << c.what;
    }
}

TEST_F(GameEngineEconomyTest, AReplayKeepsTheBracketAndTheOpponent)
{
    // After a paid replay the user either continues on the after-match screen or leaves it and
    // comes back through "continue": both lead into the lost round again, against the same
    // opponent, with every score of the bracket as the user saw it.
    using namespace playedchampionship;
    for (const LostRound& lost : kLostRounds) {
        for (const bool leaves : {false, true}) {
            SCOPED_TRACE(std::string(lost.what) + (leaves ? ", left and continued" : ", continued on the screen"));
            prefs().resetToInitialValues();
            playTo(lost.results);
            Preferences& p = prefs();
            ASSERT_EQ(p.champRound, lost.round);
            const int opponent = p.team2;
            const Bracket seen = bracket();
            engine().updateChampSceneId(kSceneIdAfterMatch);

            engine().rewardCoinsReplay();
            if (leaves) {
                // The replay is saved at once; the process ends on the after-match screen.
                prefs().resetToInitialValues();
                reopenStore();
                Preferences::read();
                EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinuePreMatchGrid);
            } else {
                enterNextRound();
            }
            EXPECT_EQ(p.champRound, lost.round);
            EXPECT_EQ(p.team2, opponent);
            EXPECT_TRUE(bracket() == seen);

            // Leaving the bracket before the replayed match and continuing again changes nothing.
            engine().updateChampSceneId(kSceneIdPreMatchGrid);
            EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinuePreMatchGrid);
            EXPECT_EQ(p.champRound, lost.round);
            EXPECT_EQ(p.team2, opponent);
            EXPECT_TRUE(bracket() == seen);

            // The replay, won, enters the user's new result in the same pair.
            playMatch(5, 0);
            EXPECT_EQ(p.matchRound, lost.round);
            EXPECT_EQ(p.team2, opponent);
        }
    }
}

TEST_F(GameEngineEconomyTest, LeavingBeforeAReplayedMatchContinuesIntoIt)
{
    // The user lost a play-off match, paid for the replay, went on to the bracket before the
    // match and left for the main menu: continue must lead to the bracket before the replayed
    // match, not past it.
    struct Case {
        const char* what;
        int round;
        int userGoals;
        int opponentGoals;
    };
    const Case cases[] = {
        {"lost final", kChampRoundFinal, 1, 2},
        {"lost bronze game", kChampRoundBronze, 0, 3},
        {"lost semi-final", kChampRoundSemifinal, 2, 4},
        {"lost quarter-final", kChampRoundQuarterfinal, 1, 3},
    };
    for (const Case& c : cases) {
        prefs().resetToInitialValues();
        Preferences& p = prefs();
        p.team1 = 5;
        const int quarter[8] = {5, 1, 2, 3, 4, 0, 6, 7};
        std::copy(std::begin(quarter), std::end(quarter), p.quarterTeam);
        p.semiTeam[0] = p.finalTeam[0] = p.bronzeTeam[0] = 5;
        p.semiTeam[1] = p.finalTeam[1] = p.bronzeTeam[1] = 1;
        p.champRound = c.round;
        p.champOver = false;
        engine().onMatchStarted();
        p.periodNum = 3;
        p.periodTimer = 0;
        p.team1Goals = c.userGoals;
        p.team2Goals = c.opponentGoals;
        engine().onPeriodFinished();
        engine().updateChampSceneId(kSceneIdAfterMatch);

        engine().rewardCoinsReplay();
        // The after-match screen's continue, then the bracket before the match.
        engine().updateChampRound();
        EXPECT_EQ(p.champRound, c.round) << c.what;
        EXPECT_TRUE(PlayOffGrid::findOpponentInPlayOffGrid()) << c.what;
        EXPECT_EQ(p.team2, 1) << c.what;
        engine().updateChampSceneId(kSceneIdPreMatchGrid);

        EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinuePreMatchGrid) << c.what;
    }
}

TEST_F(GameEngineEconomyTest, ReplayOutsideThePlayOffsSwapsALossButKeepsTheRound)
{
    struct Case {
        const char* what;
        int round;
        int userGoals;
        int opponentGoals;
        int expectedUserGoals;
        int expectedOpponentGoals;
    };
    const Case cases[] = {
        {"no championship, lost", kChampRoundNone, 0, 1, 1, 0},
        {"qualification, lost", kChampRoundQualification, 2, 5, 5, 2},
        {"unknown round, lost", 7, 1, 3, 3, 1},
        {"qualification, won", kChampRoundQualification, 4, 1, 4, 1},
    };
    for (const Case& c : cases) {
        Preferences& p = matchEnded(c.round, c.userGoals, c.opponentGoals);
        engine().rewardCoinsReplay();
        EXPECT_EQ(p.champRound, c.round) << c.what;
        EXPECT_EQ(p.team1Goals, c.expectedUserGoals) << c.what;
        EXPECT_EQ(p.team2Goals, c.expectedOpponentGoals) << c.what;
        EXPECT_TRUE(p.champOver) << c.what;
        reopenStore();
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("team1Goals"), c.expectedUserGoals) << c.what;
    }
}
