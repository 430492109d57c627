#pragma once

#include "server/src/HttpExchange.h"

#include <string>

namespace leaderboard {

// The service's common answers, shared by its endpoints' files.

/// `{"error": reason}` with `status`.
HttpResponse refuse(int status, const std::string& reason);
/// 503: the database cannot be reached or is too slow.
HttpResponse unavailable();

} // namespace leaderboard
