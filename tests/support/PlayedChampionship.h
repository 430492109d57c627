#pragma once

// A championship played through the game engine and the tournament engine as the screens drive
// them, for tests that start from a round in the middle of one: groups drawn, each match ended
// and processed, each round entered with its opponent found. Use it inside a GameTest (the seed
// is fixed there, so the same bracket comes out every run).

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/PlayOffGrid.h"
#include "core/Preferences.h"
#include "core/Statistics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace playedchampionship {

/// The user's team in these championships.
constexpr int kUserTeam = 5;

/// Ends the current round's match at `userGoals`–`opponentGoals` after three periods (period
/// goals all in the first) and processes it, as the match scene does.
inline void playMatch(int userGoals, int opponentGoals)
{
    Preferences& p = *Preferences::sharedPreferences();
    Statistics::sharedStatistics()->initGameStatistics();
    GameEngine::getInstance()->onMatchStarted();
    p.periodNum = 3;
    p.periodTimer = 0;
    p.team1Goals = p.team1GoalsInPeriod[0] = userGoals;
    p.team2Goals = p.team2GoalsInPeriod[0] = opponentGoals;
    p.team1Shots = p.team1ShotsOnGoal = userGoals + 4;
    p.team2Shots = p.team2ShotsOnGoal = opponentGoals + 3;
    p.team1Saves = 3;
    p.team2Saves = 4;
    GameEngine::getInstance()->onPeriodFinished();
}

/// Enters the next round as the qualification dialog and the after-match screen do.
inline void enterNextRound()
{
    GameEngine::getInstance()->updateChampRound();
    PlayOffGrid::findOpponentInPlayOffGrid();
}

/// A championship started, its qualification match won 3–1 and the quarter-final entered;
/// then one match per play-off result in `results` (user's goals, opponent's), each followed
/// by the step into the next round except after the last. The record stands after the last
/// match, processed.
inline void playTo(const std::vector<std::pair<int, int>>& results)
{
    Preferences& p = *Preferences::sharedPreferences();
    p.team1 = kUserTeam;
    GameEngine::getInstance()->onChampStart();
    PlayOffGrid::createRoundRobinGrid();
    PlayOffGrid::findOpponentInPlayOffGrid();
    playMatch(3, 1);
    PlayOffGrid::createPlayOffGrid();
    enterNextRound();
    bool first = true;
    for (const auto& [user, opponent] : results) {
        if (!first) {
            enterNextRound();
        }
        first = false;
        playMatch(user, opponent);
    }
}

/// The bracket as the pre-match grid shows it: every pair and score.
struct Bracket {
    int quarter[8];
    int quarterScore[8];
    int semi[4];
    int semiScore[4];
    int final[2];
    int finalScore[2];
    int bronze[2];
    int bronzeScore[2];

    bool operator==(const Bracket& other) const = default;
};

inline Bracket bracket()
{
    const Preferences& p = *Preferences::sharedPreferences();
    Bracket b{};
    std::copy(std::begin(p.quarterTeam), std::end(p.quarterTeam), b.quarter);
    std::copy(std::begin(p.quarterTeamScore), std::end(p.quarterTeamScore), b.quarterScore);
    std::copy(std::begin(p.semiTeam), std::end(p.semiTeam), b.semi);
    std::copy(std::begin(p.semiTeamScore), std::end(p.semiTeamScore), b.semiScore);
    std::copy(std::begin(p.finalTeam), std::end(p.finalTeam), b.final);
    std::copy(std::begin(p.finalTeamScore), std::end(p.finalTeamScore), b.finalScore);
    std::copy(std::begin(p.bronzeTeam), std::end(p.bronzeTeam), b.bronze);
    std::copy(std::begin(p.bronzeTeamScore), std::end(p.bronzeTeamScore), b.bronzeScore);
    return b;
}

/// A lost play-off match to replay: the results that lead to it and the round it is played in.
struct LostRound {
    const char* what;
    std::vector<std::pair<int, int>> results;
    int round;
};

/// A loss in each play-off round.
inline const LostRound kLostRounds[] = {
    {"lost quarter-final", {{1, 3}}, kChampRoundQuarterfinal},
    {"lost semi-final", {{4, 2}, {0, 2}}, kChampRoundSemifinal},
    {"lost final", {{4, 2}, {3, 1}, {2, 3}}, kChampRoundFinal},
    {"lost bronze game", {{4, 2}, {1, 2}, {1, 4}}, kChampRoundBronze},
};

} // namespace playedchampionship
