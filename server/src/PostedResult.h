#pragma once

#include <optional>
#include <string>

namespace leaderboard {

/// The most one match can score: a match is three regular periods (overtime only ever breaks a
/// tie, so it adds nothing to a winning margin); the longest period setting gives 45 s of
/// attack a period at the game's 60 frames a second, and every attack waits at least 1 s
/// before its pass. So at most 45 goals a period, 135 a match, 10 points a goal of margin.
constexpr int kMaxMatchScore = 1350;

/// One finished match as the game posts it.
struct PostedResult {
    std::string id;
    std::string name;
    std::string country;
    int score = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
};

/// Reads and checks a posted body: exactly the seven members with their types, a valid name
/// (given back composed, see normalizedName),
/// a country code or "", a score one match can give, at most one medal. Null with a short
/// reason in `error` otherwise. The country comes back in upper case.
std::optional<PostedResult> parsePostedResult(const std::string& body, std::string& error);

/// Reads the register body: empty, or an object with at most a string "country". Null with the
/// reason for anything else; the country is "" unless it is a code.
std::optional<std::string> parseRegisterCountry(const std::string& body, std::string& error);

} // namespace leaderboard
