#pragma once

#include "server/src/HttpExchange.h"

#include <cstdint>
#include <string>

namespace leaderboard {

// The service's common answers, shared by its endpoints' files.

/// `{"error": reason}` with `status`.
HttpResponse refuse(int status, const std::string& reason);
/// 503: the database cannot be reached or is too slow.
HttpResponse unavailable();
/// The UTC day number (days since 1970-01-01) of a time in milliseconds.
int dayOf(int64_t ms);

} // namespace leaderboard
