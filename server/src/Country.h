#pragma once

#include <string>

namespace leaderboard {

/// The code in upper case when `text` is an ISO 3166-1 alpha-2 code (either case), else "".
std::string countryCode(const std::string& text);

} // namespace leaderboard
