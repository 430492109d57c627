#pragma once

#include "server/src/BoardCache.h"
#include "server/src/ChallengeStore.h"
#include "server/src/Database.h"
#include "server/src/DatabasePool.h"
#include "server/src/ExpiringCache.h"
#include "server/src/HttpExchange.h"
#include "server/src/Metrics.h"
#include "server/src/PlayerCache.h"
#include "server/src/RateLimiter.h"
#include "server/src/Settings.h"
#include "server/src/TimerQueue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace leaderboard {

/// The endpoints: POST /v1/register, GET /v1/leaderboard, POST /v1/results, the daily challenge
/// (GET /v1/challenge, POST /v1/challenge/results), and for operators
/// GET /healthz and GET /metrics. Everything from outside is checked before anything is
/// stored; failures become 4xx or 503 answers. Database work runs on a pool of its own, so the
/// caller's thread never waits for it: `handle` answers through `respond`, at once or later.
/// Safe to call from many threads at once.
class LeaderboardService {
public:
    /// Milliseconds since the Unix epoch (the system clock; tests move their own).
    using Clock = std::function<int64_t()>;
    static constexpr int kDurationHours = 24;

    /// The paths it answers, as the metrics name their routes.
    static std::vector<std::string> routes();

    /// `boards` is where the day's tables are read (a hot standby, or `database` itself);
    /// everything else, the caller's own totals among it, goes to `database`.
    LeaderboardService(const Settings& settings, Database& database, Database& boards, Metrics& metrics,
                       std::string hmacKey, Clock clock);

    void handle(HttpRequest request, Respond respond);

private:
    using Request = std::shared_ptr<const HttpRequest>;
    using Authenticated = std::function<void(const std::string& id, const PlayerRecord& player)>;
    /// A player's totals of one day, as last read.
    struct DayTotals {
        int day = 0;
        Totals totals;
    };

    void registerPlayer(const Request& request, const Respond& respond);
    void leaderboard(const Request& request, const Respond& respond);
    void postResult(const Request& request, const Respond& respond);
    void healthz(const Request& request, const Respond& respond);
    void metrics(const Request& request, const Respond& respond);
    // The daily challenge (LeaderboardChallenge.cpp).
    void challenge(const Request& request, const Respond& respond);
    void postChallenge(const Request& request, const Respond& respond);
    /// Finds the caller from its bearer id and goes on with `next`; otherwise answers the refusal.
    void authenticate(const Request& request, const Respond& respond, Authenticated next);
    /// Runs `job` on the database pool within the request's deadline; else answers 503.
    void onDatabase(const Request& request, const Respond& respond, std::function<void()> job);
    /// On a database thread, at most once a minute: forgets expired idempotency keys and ids
    /// that never posted.
    void sweepIfDue(int64_t nowMs);
    /// The answer to a post, from the database's verdict on it.
    HttpResponse verdictAnswer(PostVerdict verdict, const std::string& id);
    /// The caller's own totals of `day` as read within `maxAgeMs`, if any.
    std::optional<Totals> cachedTotals(int64_t playerId, int day, int64_t nowMs, int64_t maxAgeMs);
    /// What stands in for the caller's own totals while they cannot be read: the last read
    /// while it may be served stale, else the tables' row when these come from elsewhere.
    std::optional<Totals> totalsWhileAway(const BoardSnapshot& board, int64_t playerId, int day, int64_t nowMs);
    /// The leaderboard answer once the caller's totals are known.
    static HttpResponse boardAnswer(const BoardSnapshot& snapshot, const std::string& id, const PlayerRecord& player,
                                    const Totals& me);

    Settings mSettings;
    Database& mDatabase;
    Database& mBoardDatabase;
    Metrics& mMetrics;
    Clock mClock;
    PlayerCache mPlayers;
    ExpiringCache<std::string, bool> mUnknownIds;
    ExpiringCache<int64_t, DayTotals> mOwnTotals;
    RateLimiter mPostLimiter;
    RateLimiter mRegisterLimiter;
    RateLimiter mAuthFailures;
    std::string mChallengeKey;
    ChallengeStore mChallenges;
    std::atomic<int64_t> mNextSweepMs{0};
    BoardCache mBoard;
    // Last, so that they stop first: their call-backs use everything above.
    TimerQueue mTimers;
    DatabasePool mPool;
    /// Board reads from a database of their own (a standby) have a thread of their own, so that
    /// neither database holds up the other's work; none when the tables come from `mDatabase`.
    DatabasePool mBoardPool;
};

} // namespace leaderboard
