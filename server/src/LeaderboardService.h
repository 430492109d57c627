#pragma once

#include "server/src/BoardCache.h"
#include "server/src/Database.h"
#include "server/src/HttpExchange.h"
#include "server/src/PlayerCache.h"
#include "server/src/RateLimiter.h"
#include "server/src/Settings.h"

#include <atomic>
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

    /// `boards` is where the day's tables are read (a hot standby, or `database` itself);
    /// everything else, the caller's own totals among it, goes to `database`.
    LeaderboardService(const Settings& settings, Database& database, Database& boards, std::string hmacKey,
                       Clock clock);

    HttpResponse handle(const HttpRequest& request);

private:
    HttpResponse registerPlayer(const HttpRequest& request);
    HttpResponse leaderboard(const HttpRequest& request);
    HttpResponse postResult(const HttpRequest& request);
    /// Finds the caller from its bearer id; on failure `refusal` holds the answer to give.
    bool authenticate(const HttpRequest& request, std::string& id, PlayerRecord& player, HttpResponse& refusal);
    /// At most once a minute: forgets expired idempotency keys and ids that never posted.
    void sweepIfDue(int64_t nowMs);

    Database& mDatabase;
    Database& mBoardDatabase;
    Clock mClock;
    BoardCache mBoard;
    PlayerCache mPlayers;
    RateLimiter mPostLimiter;
    RateLimiter mRegisterLimiter;
    int mIpv4Prefix;
    int mIpv6Prefix;
    PostBounds mBounds;
    int64_t mUnpostedIdMs;
    int64_t mIdempotencyKeyMs;
    std::atomic<int64_t> mNextSweepMs{0};
};

} // namespace leaderboard
