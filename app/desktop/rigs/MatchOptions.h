#pragma once

#include <string>
#include <vector>

namespace desktop {

/// What --match and its companions ask: matches played straight from the match scene, period
/// after period, on a fresh match record each.
struct MatchOptions {
    bool enabled = false;
    /// The user's team and the opponent (--teams CAN-FIN); -1: drawn for each match.
    int team1 = -1;
    int team2 = -1;
    /// The championship round (--round 1..5); 0: every round in turn.
    int round = 0;
    /// The autoplayer plays the user's side.
    bool autoplay = false;
    /// The autoplayer's skill levels (--skill weak|average|good|0..1, repeatable); empty: all
    /// three in turn.
    std::vector<float> skills;
    int matches = 1;
    /// The matches are played as a day's challenge drawing from this seed (--challenge SEED),
    /// apart from the championship, and each change of the puck's movement is printed with its
    /// frame; -1: no challenge.
    long long challengeSeed = -1;
};

/// The autoplayer's named skill levels, weakest first.
struct NamedSkill {
    const char* name;
    float level;
};
inline constexpr NamedSkill kNamedSkills[] = {{"weak", 0.0f}, {"average", 0.5f}, {"good", 1.0f}};

/// Reads the match option at arguments[i] (and its value, advancing i). 1 when it was one,
/// 0 when it is none of them, -1 with a one-line reason in `error` for a bad value.
int parseMatchOption(const std::vector<std::string>& arguments, std::size_t& i, MatchOptions& options,
                     std::string& error);

/// The usage lines of the match options.
const char* matchUsageText();

} // namespace desktop
