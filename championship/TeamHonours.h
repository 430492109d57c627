#pragma once

/// A team's world-championship medals since 1920 and its ranking points, shown in the team
/// choice. Display data only: nothing in the game plays by it.
struct TeamHonours {
    int gold;
    int silver;
    int bronze;
    int rankingPoints;
};

/// The honours of a team id 0–15; all zero for any other id.
const TeamHonours& getTeamHonours(int team);
