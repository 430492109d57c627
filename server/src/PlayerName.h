#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace leaderboard {

/// Names are 3 to 13 characters, as the game's name dialog accepts them.
constexpr std::size_t kMinNameCharacters = 3;
constexpr std::size_t kMaxNameCharacters = 13;

/// The name as it is stored and shown: valid UTF-8 in Unicode's composed form (NFC), 3 to 13
/// characters (code points, as the game's name dialog counts them) after composing, at least
/// one of them visible. Null for anything else: control characters, invisible format
/// characters (zero-width space, word joiner, soft hyphen, ...; the joiners that scripts and
/// emoji need are let through), bidirectional overrides and marks, tag characters,
/// noncharacters, a name of only blanks and marks, or one starting with a combining mark.
std::optional<std::string> normalizedName(const std::string& name);

/// A default name, "Player" and four random digits: what a new player is called until it picks
/// a name, and what an operator's reset gives.
std::string defaultPlayerName();

} // namespace leaderboard
