#include "server/src/LeaderboardService.h"

#include "server/src/BoardJson.h"
#include "server/src/PostedResult.h"
#include "server/src/ServiceAnswers.h"
#include "server/src/Secrets.h"

#include "stage/base/Log.h"

#include <strings.h>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard";
constexpr int64_t kDayMs = 86400000;
constexpr std::size_t kKnownPlayers = 1 << 20;

} // namespace

HttpResponse refuse(int status, const std::string& reason)
{
    return {status, objectJson({{"error", reason}})};
}

HttpResponse unavailable()
{
    return refuse(503, "the leaderboard is unavailable, try again later");
}

int dayOf(int64_t ms)
{
    return static_cast<int>(ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs);
}

namespace {

// A default name for a new player, "Player" and four digits.
std::string defaultName()
{
    uint32_t random = 0;
    randomBytes(&random, sizeof random);
    return "Player" + std::to_string(1000 + random % 9000);
}

struct Route {
    const char* path;
    const char* method;
};

const Route kRoutes[] = {
    {"/v1/register", "POST"}, {"/v1/leaderboard", "GET"}, {"/v1/results", "POST"},
    {"/healthz", "GET"},      {"/metrics", "GET"},      {"/v1/challenge", "GET"},
    {"/v1/challenge/results", "POST"},
};

} // namespace

std::vector<std::string> LeaderboardService::routes()
{
    std::vector<std::string> paths;
    for (const Route& route : kRoutes) {
        paths.emplace_back(route.path);
    }
    return paths;
}

LeaderboardService::LeaderboardService(const Settings& settings, Database& database, Metrics& metrics,
                                       std::string hmacKey, Clock clock)
    : mSettings(settings),
      mDatabase(database),
      mMetrics(metrics),
      mClock(std::move(clock)),
      mPlayers(kKnownPlayers),
      mUnknownIds(kKnownPlayers),
      mOwnTotals(kKnownPlayers),
      mPostLimiter(settings.postLimit),
      mRegisterLimiter(settings.registerLimit),
      mAuthFailures(settings.authFailureLimit),
      mChallengeKey(hmacKey),
      mChallenges(database),
      mBoard(database, mPool, mTimers, std::move(hmacKey), settings),
      mPool(settings.dbConnections, settings.dbQueue)
{
}

void LeaderboardService::handle(HttpRequest request, Respond respond)
{
    using Handler = void (LeaderboardService::*)(const Request&, const Respond&);
    static const Handler kHandlers[] = {&LeaderboardService::registerPlayer, &LeaderboardService::leaderboard,
                                        &LeaderboardService::postResult, &LeaderboardService::healthz,
                                        &LeaderboardService::metrics, &LeaderboardService::challenge,
                                        &LeaderboardService::postChallenge};
    static_assert(std::size(kHandlers) == std::size(kRoutes));
    for (std::size_t i = 0; i < std::size(kRoutes); ++i) {
        if (request.path == kRoutes[i].path) {
            if (request.method != kRoutes[i].method) {
                respond(refuse(405, "use " + std::string(kRoutes[i].method)));
                return;
            }
            (this->*kHandlers[i])(std::make_shared<const HttpRequest>(std::move(request)), respond);
            return;
        }
    }
    respond(refuse(404, "no such endpoint"));
}

void LeaderboardService::onDatabase(const Request& request, const Respond& respond, std::function<void()> job)
{
    bool taken = mPool.submit(request->deadline, [respond, job = std::move(job)](bool inTime) {
        if (inTime) {
            job();
        } else {
            respond(unavailable());
        }
    });
    if (!taken) {
        mMetrics.refuse(Refusal::kDatabaseQueue);
        respond(unavailable());
    }
}

void LeaderboardService::registerPlayer(const Request& request, const Respond& respond)
{
    if (!mRegisterLimiter.tryTake(request->clientAddress, mClock())) {
        mMetrics.refuse(Refusal::kRegisterLimit);
        respond(refuse(429, "too many registrations, try again later"));
        return;
    }
    std::string error;
    std::optional<std::string> country = parseRegisterCountry(request->body, error);
    if (!country) {
        respond(refuse(400, error));
        return;
    }
    onDatabase(request, respond, [this, respond, country = *country] {
        std::string name = defaultName();
        // A taken hash means a repeated random id: practically never, but then a fresh one is drawn.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::string id = newSecretId();
            if (id.empty()) {
                stage::logInfo(kTag, "no random bytes for a new id");
                break;
            }
            DbStatus status = mDatabase.insertPlayer(sha256Hex(id), name, country);
            if (status == DbStatus::kOk) {
                respond({200, objectJson({{"id", id}, {"country", country}, {"name", name}})});
                return;
            }
            if (status != DbStatus::kConflict) {
                break;
            }
        }
        respond(unavailable());
    });
}

void LeaderboardService::authenticate(const Request& request, const Respond& respond, Authenticated next)
{
    static const std::string kScheme = "Bearer ";
    const std::string& header = request->authorization;
    if (header.size() <= kScheme.size() || strncasecmp(header.c_str(), kScheme.c_str(), kScheme.size()) != 0) {
        respond(refuse(401, "the player id goes in an Authorization: Bearer header"));
        return;
    }
    std::string id = header.substr(kScheme.size());
    if (!isSecretIdShape(id)) {
        respond(refuse(401, "unknown player id"));
        return;
    }
    std::string hash = sha256Hex(id);
    PlayerRecord player;
    if (mPlayers.find(hash, player)) {
        next(id, player);
        return;
    }
    // An address that keeps sending unknown ids is stopped before the database is asked again,
    // and answered late: a flood then waits on its own connections instead of taking the
    // service's time. An id found unknown costs no second query.
    int64_t now = mClock();
    if (!mAuthFailures.hasToken(request->clientAddress, now)) {
        mMetrics.refuse(Refusal::kAuthFailureLimit);
        mTimers.at(TimerQueue::Clock::now() + std::chrono::milliseconds(mSettings.refusalDelayMs),
                   [respond] { respond(refuse(429, "too many unknown player ids, try again later")); });
        return;
    }
    if (mUnknownIds.find(hash, now, mSettings.unknownIdTtlMs)) {
        mAuthFailures.tryTake(request->clientAddress, now);
        respond(refuse(401, "unknown player id"));
        return;
    }
    onDatabase(request, respond, [this, request, respond, id, hash, next = std::move(next)] {
        PlayerRecord found;
        DbStatus status = mDatabase.findPlayer(hash, found);
        if (status == DbStatus::kOk) {
            mPlayers.add(hash, found);
            next(id, found);
        } else if (status == DbStatus::kNotFound) {
            int64_t now = mClock();
            mUnknownIds.put(hash, true, now);
            mAuthFailures.tryTake(request->clientAddress, now);
            respond(refuse(401, "unknown player id"));
        } else {
            respond(unavailable());
        }
    });
}

HttpResponse LeaderboardService::boardAnswer(const BoardSnapshot& snapshot, const std::string& id,
                                             const PlayerRecord& player, const Totals& me)
{
    // Every row carries the keyed id, except the caller's own, which carries the caller's id.
    const bool onBoard = snapshot.totals.count(player.id) > 0;
    std::string body;
    auto appendRows = [&](const std::vector<BoardRow>& board, const std::vector<std::string>& json,
                          const std::string& joined, auto render) {
        if (!onBoard) {
            body += joined;
            return;
        }
        for (std::size_t i = 0; i < board.size(); ++i) {
            if (i > 0) {
                body += ',';
            }
            body += board[i].playerId == player.id ? render(board[i], id) : json[i];
        }
    };
    // Appended in place: the tables are most of the answer, and are copied once.
    body.reserve(snapshot.scoreText.size() + snapshot.medalText.size() + 256);
    body += "{\"scoredaily\":[";
    appendRows(snapshot.board.scores, snapshot.scoreRows, snapshot.scoreText, scoreRowJson);
    body += "],\"medalsdaily\":[";
    appendRows(snapshot.board.medals, snapshot.medalRows, snapshot.medalText, medalRowJson);
    body += "],\"me\":";
    body += totalsJson(me);
    body += ",\"started\":" + std::to_string(int64_t(snapshot.day) * 86400) +
            ",\"durationh\":" + std::to_string(kDurationHours) + "}";
    return {200, std::move(body)};
}

void LeaderboardService::leaderboard(const Request& request, const Respond& respond)
{
    authenticate(request, respond, [this, request, respond](const std::string& id, const PlayerRecord& player) {
        int64_t now = mClock();
        int day = dayOf(now);
        mBoard.get(day, now, [this, request, respond, id, player, now, day](std::shared_ptr<const BoardSnapshot> board) {
            if (!board) {
                respond(unavailable());
                return;
            }
            if (auto it = board->totals.find(player.id); it != board->totals.end()) {
                respond(boardAnswer(*board, id, player, it->second));
                return;
            }
            // The caller's own totals are as fresh as the tables, and served as long as they
            // are while the database is away.
            auto cached = [this, playerId = player.id, now, day](int64_t maxAgeMs) -> std::optional<Totals> {
                std::optional<DayTotals> own = mOwnTotals.find(playerId, now, maxAgeMs);
                return own && own->day == day ? std::optional<Totals>(own->totals) : std::nullopt;
            };
            if (std::optional<Totals> own = cached(BoardCache::kMaxAgeMs)) {
                respond(boardAnswer(*board, id, player, *own));
                return;
            }
            if (!mDatabase.health().isUp()) {
                std::optional<Totals> own = cached(mSettings.boardStaleMs);
                respond(own ? boardAnswer(*board, id, player, *own) : unavailable());
                return;
            }
            onDatabase(request, respond, [this, respond, id, player, now, day, board, cached] {
                Totals me;
                me.country = player.country;
                if (mDatabase.readTotals(day, player.id, me) == DbStatus::kUnavailable) {
                    std::optional<Totals> own = cached(mSettings.boardStaleMs);
                    respond(own ? boardAnswer(*board, id, player, *own) : unavailable());
                    return;
                }
                mOwnTotals.put(player.id, {day, me}, now);
                respond(boardAnswer(*board, id, player, me));
            });
        });
    });
}

void LeaderboardService::postResult(const Request& request, const Respond& respond)
{
    std::string error;
    std::optional<PostedResult> result = parsePostedResult(request->body, error);
    authenticate(request, respond,
                 [this, request, respond, result, error](const std::string& id, const PlayerRecord& player) {
                     if (!result) {
                         respond(refuse(400, error));
                         return;
                     }
                     if (result->id != id) {
                         respond(refuse(403, "the posted id is not the caller's"));
                         return;
                     }
                     int64_t now = mClock();
                     if (!mPostLimiter.tryTake(std::to_string(player.id), now)) {
                         mMetrics.refuse(Refusal::kPostLimit);
                         respond(refuse(429, "too many results, try again later"));
                         return;
                     }
                     onDatabase(request, respond, [this, respond, result, player, now] {
                         if (mDatabase.addResult(dayOf(now), player.id, *result) != DbStatus::kOk) {
                             respond(unavailable());
                             return;
                         }
                         mOwnTotals.erase(player.id);
                         respond({200, objectJson({{"status", "ok"}})});
                     });
                 });
}

void LeaderboardService::healthz(const Request&, const Respond& respond)
{
    // Answered from what the probe last saw: this never waits for the database.
    if (mDatabase.health().isUp()) {
        respond({200, objectJson({{"status", "ok"}, {"database", "up"}})});
    } else {
        respond({503, objectJson({{"status", "degraded"}, {"database", "away"}})});
    }
}

void LeaderboardService::metrics(const Request&, const Respond& respond)
{
    const Database& db = mDatabase;
    std::string text = mMetrics.render() +
                       metricFamily("leaderboard_db_up", "gauge", "Whether the database answers (1) or is away (0).",
                                    db.health().isUp() ? 1 : 0) +
                       metricFamily("leaderboard_db_pool_threads", "gauge", "Database connections of the pool.",
                                    mPool.threads()) +
                       metricFamily("leaderboard_db_pool_busy", "gauge", "Database connections at work now.", mPool.busy()) +
                       metricFamily("leaderboard_db_pool_queued", "gauge", "Database jobs waiting for a connection.",
                                    mPool.queued()) +
                       metricFamily("leaderboard_db_pool_expired_total", "counter",
                                    "Database jobs whose request's deadline passed while they waited.",
                                    double(mPool.expired())) +
                       metricFamily("leaderboard_db_errors_total", "counter", "Statements that failed.",
                                    double(db.failedStatements())) +
                       metricFamily("leaderboard_db_cut_off_total", "counter",
                                    "Statements cut off for running past the database time-out.",
                                    double(db.cutOffStatements()));
    respond({200, std::move(text), "text/plain; version=0.0.4"});
}

} // namespace leaderboard
