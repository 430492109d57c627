#pragma once

#include "server/src/BoardCache.h"
#include "server/src/Database.h"
#include "server/src/HttpExchange.h"
#include "server/src/PlayerCache.h"
#include "server/src/RateLimiter.h"
#include "server/src/Settings.h"

#include <cstdint>
#include <functional>
#include <string>

namespace leaderboard {

/// The three endpoints: POST /v1/register, GET /v1/leaderboard, POST /v1/results. Everything
/// from outside is checked before anything is stored; failures become 4xx or 503 answers.
/// Safe to call from many threads at once.
class LeaderboardService {
public:
    /// Milliseconds since the Unix epoch (the system clock; tests move their own).
    using Clock = std::function<int64_t()>;
    static constexpr int kDurationHours = 24;

    LeaderboardService(const Settings& settings, Database& database, std::string hmacKey, Clock clock);

    HttpResponse handle(const HttpRequest& request);

private:
    HttpResponse registerPlayer(const HttpRequest& request);
    HttpResponse leaderboard(const HttpRequest& request);
    HttpResponse postResult(const HttpRequest& request);
    /// Finds the caller from its bearer id; on failure `refusal` holds the answer to give.
    bool authenticate(const HttpRequest& request, std::string& id, PlayerRecord& player, HttpResponse& refusal);

    Database& mDatabase;
    Clock mClock;
    BoardCache mBoard;
    PlayerCache mPlayers;
    RateLimiter mPostLimiter;
    RateLimiter mRegisterLimiter;
};

} // namespace leaderboard
