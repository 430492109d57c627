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

#include <cstdint>
#include <functional>
#include <memory>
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

    LeaderboardService(const Settings& settings, Database& database, Metrics& metrics, std::string hmacKey,
                       Clock clock);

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
    /// The leaderboard answer once the caller's totals are known.
    static HttpResponse boardAnswer(const BoardSnapshot& snapshot, const std::string& id, const PlayerRecord& player,
                                    const Totals& me);

    Settings mSettings;
    Database& mDatabase;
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
    BoardCache mBoard;
    // Last, so that they stop first: their call-backs use everything above.
    TimerQueue mTimers;
    DatabasePool mPool;
};

} // namespace leaderboard
