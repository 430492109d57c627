#pragma once

/// The championship's groups and bracket: draws the two groups of eight, simulates their tables
/// after the user's one qualification match, seeds the quarter-finals, draws every play-off
/// result in advance, enters the user's real results and finds the user's next opponent. It
/// keeps no state: everything lives in the Preferences record ("roundRobinTeam…" to
/// "bronzeTeam…Score", "team1", "team2", the goals and "champRound"). Each drawing operation
/// re-seeds rand() (RandomSeed).
class PlayOffGrid {
public:
    virtual ~PlayOffGrid() = default;

    /// Draws new groups: zero points, repair the slots, shuffle all sixteen.
    static void createRoundRobinGrid();
    /// Writes the default layout when two group slots hold the same team.
    static void initRoundRobinGrid();
    /// Shuffles the sixteen group slots (groups A and B together).
    static void mixRoundRobinTeams();
    /// Simulates group A, then group B.
    static void simulateRoundRobin();
    /// Simulates group 1 (A, slots 0–7) or 2 (B, slots 8–15); the user's won qualification
    /// match puts it among the best four, a lost one below them.
    static void simulateRoundRobin(int group);
    /// "team1" is among the first four of either group.
    static bool isTeam1OneOfTheBest8Teams();
    /// Seeds the quarter-finals (the user's pair first) and draws every play-off result.
    static void createPlayOffGrid();
    /// Enters the user's result of the current round and fills the next round's pairs; false
    /// when the user is in none of the round's pairs.
    static bool updateScoresInPlayoffGrid();
    /// Sets "team2" to the user's opponent of the current round; false when the user is in none
    /// of the round's pairs.
    static bool findOpponentInPlayOffGrid();
};

/// qsort comparison of two group simulation records: most points first.
int team_data_compare(const void* a, const void* b);
