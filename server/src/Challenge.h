#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace leaderboard {

/// The teams of the catalogue and the period length settings a challenge draws from.
constexpr int kChallengeTeams = 16;
constexpr int kChallengeDurations = 3;
/// The most goals one side can score in a match (a goal a second of attack at the longest setting).
constexpr int kMaxMatchGoals = 135;

/// The day's one challenge, the same for every player: drawn from the day under the service's
/// key, so nobody can work out tomorrow's, and every instance sharing the key draws the same.
struct ChallengeDraw {
    int day = 0;
    int team = 0;
    int opponent = 0;
    /// The period length code (0, 1 or 2).
    int duration = 0;
    /// The seed of the match's random draws (31 bits, so any JSON reader takes it).
    int64_t seed = 0;
};

ChallengeDraw drawChallenge(const std::string& key, int day);
std::string challengeJson(const ChallengeDraw& draw);

/// One played challenge as the game posts it.
struct ChallengeResult {
    std::string id;
    std::string name;
    std::string country;
    int day = 0;
    int goals = 0;
    int against = 0;
};

/// Reads and checks a posted challenge: exactly "id", "name", "country", "day", "goals" and
/// "against", the name and country checked as a posted result's are, goals one match can give.
/// Null with a short reason in `error` otherwise.
std::optional<ChallengeResult> parseChallengeResult(const std::string& body, std::string& error);

/// Where a player's counted result stands among the day's.
struct ChallengeStanding {
    /// False when the player had a counted result already: this attempt was not counted.
    bool counted = false;
    /// The counted result (the first of the day).
    int goals = 0;
    int against = 0;
    /// Results of the day, and how many of the others are worse than the player's.
    int64_t players = 0;
    int64_t worse = 0;
    std::string bestName;
    std::string bestCountry;
    int bestGoals = 0;
    int bestAgainst = 0;
};

/// The share of the other players of the day the player did better than, in whole per cent
/// (rounded down); 100 for the day's only player.
int betterThanPercent(const ChallengeStanding& standing);
std::string standingJson(const ChallengeStanding& standing);

} // namespace leaderboard
