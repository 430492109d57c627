#pragma once

#include "server/src/Database.h"

#include <string>

namespace leaderboard {

// The leaderboard answer's pieces, written with RapidJSON's compact writer.

/// One element of "scoredaily".
std::string scoreRowJson(const BoardRow& row, const std::string& userid);
/// One element of "medalsdaily".
std::string medalRowJson(const BoardRow& row, const std::string& userid);
/// The "me" object.
std::string totalsJson(const Totals& totals);
/// An object of string members, in the given order.
std::string objectJson(std::initializer_list<std::pair<const char*, std::string>> members);

} // namespace leaderboard
