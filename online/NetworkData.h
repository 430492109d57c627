#pragma once

#include "online/ChallengeData.h"
#include "online/LeaderboardData.h"

#include <cstddef>
#include <string>
#include <vector>

/// Reads the leaderboard server's answers and writes the posted result (JSON, RapidJSON).
/// Depends on nothing of the engine, so that it can be fuzzed on its own.
class NetworkData {
public:
    /// Longest answer that is read at all; a longer text fails like malformed JSON.
    static constexpr std::size_t kMaxAnswerBytes = 1 << 20;
    /// Most rows kept from one table of one answer: the best ones by the table's order; the
    /// rest are dropped.
    static constexpr std::size_t kMaxRows = 1000;

    /// Reads the log-in answer. False (and `out` untouched) for a null, malformed, oversized
    /// text or a bare value; members that are missing or not strings leave their field as is.
    static bool parseRegister(const char* json, LeadeboardLoginData& out);
    /// Reads the leaderboard answer: appends the rows of "scoredaily" and "medalsdaily" (then
    /// sorts each table ascending), overwrites `me` when "me" is there, and the period's fields
    /// that are there. False with nothing changed on text that cannot be read.
    static bool parseLeaderboards(const char* json, LeaderboardUserData& me, LeaderboardDurationData& period,
                                  std::vector<LeaderboardScoreData>& scores, std::vector<LeaderboardMedalData>& medals);
    /// The compact JSON body of a posted match result; texts end at their first NUL byte.
    static std::string createPostScore(std::string id, std::string name, std::string country, int score, int gold,
                                       int silver, int bronze);

    /// Reads the day's challenge. False (and `out` untouched) unless every member is there
    /// with a value in its range: two distinct teams 0-15 and a period length code 0-2.
    static bool parseChallenge(const char* json, ChallengeData& out);
    /// Reads the answer to a posted challenge; false (and `out` untouched) when it cannot be read.
    static bool parseChallengeStanding(const char* json, ChallengeStandingData& out);
    /// The compact JSON body of a played challenge of `day`; texts end at their first NUL byte.
    static std::string createPostChallenge(std::string id, std::string name, std::string country, int day, int goals,
                                           int against);
};
