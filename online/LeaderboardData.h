#pragma once

#include <cstdint>
#include <string>

// The records the leaderboard's answers are read into. Plain values; texts are UTF-8 as received.

/// The answer to the log-in: the identity the server handed out.
struct LeadeboardLoginData {
    std::string id;
    std::string country;
    std::string name;
};

/// The player's own totals.
struct LeaderboardUserData {
    int score = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    std::string country;
};

/// The current daily period: it ends at started + durationh × 3600.
struct LeaderboardDurationData {
    int64_t started = 0;
    int durationh = 0;
};

/// One row of the daily score table.
struct LeaderboardScoreData {
    int score = 0;
    std::string name;
    std::string userid;
    std::string country;
};

/// One row of the daily medal table.
struct LeaderboardMedalData {
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    std::string name;
    std::string userid;
    std::string country;
};

/// Ascending score.
bool compare_scores(const LeaderboardScoreData& a, const LeaderboardScoreData& b);
/// Ascending gold, then silver, then bronze.
bool compare_medals(const LeaderboardMedalData& a, const LeaderboardMedalData& b);
