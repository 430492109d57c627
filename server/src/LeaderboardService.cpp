/*
 * Finds a request's handler by path and method and answers through the call-back, on the calling
 * thread or later from a pool or timer thread. Requests made for a player pass through
 * authenticate, which turns the bearer id into a player record, and go on in the handler's
 * continuation. Database work is queued with onDatabase. Requests share the caches of players,
 * unknown ids and own totals; a stored post or an unknown-player verdict removes the entry it
 * makes outdated.
 */
#include "server/src/LeaderboardService.h"

#include "server/src/BoardJson.h"
#include "server/src/ClientNetwork.h"
#include "server/src/PlayerName.h"
#include "server/src/PostedResult.h"
#include "server/src/ServiceAnswers.h"
#include "server/src/Secrets.h"

#include "stage/base/Log.h"

#include <strings.h>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard";
constexpr std::size_t kKnownPlayers = 1 << 20;
constexpr int64_t kSweepIntervalMs = 60000;
constexpr std::size_t kMaxIdempotencyKeyBytes = 64;
// Board reads are one at a time (the cache starts the next when the last ended).
constexpr int kBoardReadThreads = 1;
constexpr int kBoardReadQueue = 4;

} // namespace

HttpResponse refuse(int status, const std::string& reason)
{
    return {status, objectJson({{"error", reason}})};
}

HttpResponse unavailable()
{
    return refuse(503, "the leaderboard is unavailable, try again later");
}

namespace {

// An idempotency key is 1 to 64 visible ASCII characters, as a UUID or a counter would be.
bool isIdempotencyKey(const std::string& key)
{
    if (key.empty() || key.size() > kMaxIdempotencyKeyBytes) {
        return false;
    }
    for (char c : key) {
        // Shuts out the space (0x20) and DEL (0x7f) too. Bytes from 0x80 up fail either way:
        // negative where char is signed, above 0x7e where it is not.
        if (c < 0x21 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

// The pool's and the database's figures under `prefix` ("leaderboard_db", ...).
std::string databaseMetrics(const std::string& prefix, const std::string& which, const Database& db,
                            const DatabasePool& pool)
{
    // Joins prefix and suffix into the name: "leaderboard_db" and "_pool_busy" give
    // leaderboard_db_pool_busy, so two databases can report the same figures side by side.
    auto family = [&](const char* suffix, const char* type, const std::string& help, double value) {
        return metricFamily(prefix + suffix, type, help.c_str(), value);
    };
    return family("_up", "gauge", "Whether " + which + " answers (1) or is away (0).", db.health().isUp() ? 1 : 0) +
           family("_pool_threads", "gauge", "The pool's connections to " + which + ".", pool.threads()) +
           family("_pool_busy", "gauge", "The pool's connections to " + which + " at work now.", pool.busy()) +
           family("_pool_queued", "gauge", "Jobs waiting for a connection to " + which + ".", pool.queued()) +
           family("_pool_expired_total", "counter",
                  "Jobs for " + which + " whose request's deadline passed while they waited.", double(pool.expired())) +
           family("_errors_total", "counter", "Statements on " + which + " that failed.",
                  double(db.failedStatements())) +
           family("_cut_off_total", "counter",
                  "Statements on " + which + " cut off for running past the database time-out.",
                  double(db.cutOffStatements()));
}

struct Route {
    const char* path;
    const char* method;
};

// Must stay in the order of kHandlers in handle: entry 2, /v1/results, goes to handler 2,
// postResult. The assertion there compares the lengths, not the order. Each path stands here once,
// since handle settles the method at the first matching path.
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

// Members are built in the order of their declaration, and two arguments depend on it. hmacKey is
// copied into mChallengeKey before mBoard moves it away. mBoard is handed timers and a pool that
// are not yet built, so its constructor may keep them but not use them. When both databases are
// one object, mBoard reads through mPool and mBoardPool gets 0 threads.
LeaderboardService::LeaderboardService(const Settings& settings, Database& database, Database& boards,
                                       Metrics& metrics, std::string hmacKey, Clock clock)
    : mSettings(settings),
      mDatabase(database),
      mBoardDatabase(boards),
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
      mBoard(boards, &boards == &database ? mPool : mBoardPool, mTimers, std::move(hmacKey), settings),
      mPool(settings.dbConnections, settings.dbQueue),
      mBoardPool(&boards == &database ? 0 : kBoardReadThreads, kBoardReadQueue)
{
}

// A known path with the wrong method gets 405, an unknown path 404. The request moves into a
// shared object, so that steps on other threads can keep it alive after this call returns.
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

// Answers 503 itself when the pool refuses the job or the deadline passes in the queue; once the
// job runs, the job has to call respond, on failure too. A job must not wait for another job of
// the same pool, or all its threads could end up waiting.
void LeaderboardService::onDatabase(const Request& request, const Respond& respond, std::function<void()> job)
{
    bool taken = mPool.submit(request->deadline, [this, respond, job = std::move(job)](bool inTime) {
        if (inTime) {
            sweepIfDue(mClock());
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

// Threads that find the sweep due race to move the due time on; the winner sweeps and the others
// go straight to their jobs. A win at 100000 sets the next sweep to 160000. The due time starts at
// 0, so the first database job sweeps, and a failed sweep waits for the next interval.
void LeaderboardService::sweepIfDue(int64_t nowMs)
{
    int64_t due = mNextSweepMs.load();
    if (nowMs < due || !mNextSweepMs.compare_exchange_strong(due, nowMs + kSweepIntervalMs)) {
        return;
    }
    int64_t removed = 0;
    if (mDatabase.sweep(nowMs - mSettings.idempotencyKeyMs, nowMs - mSettings.unpostedIdMs, removed) ==
            DbStatus::kOk &&
        removed > 0) {
        stage::logInfo(kTag, "removed %lld ids that never posted", static_cast<long long>(removed));
    }
}

// The limit is kept by network prefix, so neighbouring addresses share one allowance. It is
// charged before the body is parsed, so a malformed registration costs a token too.
void LeaderboardService::registerPlayer(const Request& request, const Respond& respond)
{
    const std::string network =
        clientNetwork(request->clientAddress, mSettings.registerIpv4Prefix, mSettings.registerIpv6Prefix);
    if (!mRegisterLimiter.tryTake(network, mClock())) {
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
        std::string name = defaultPlayerName();
        // A taken hash means a repeated random id: practically never, but then a fresh one is drawn.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::string id = newSecretId();
            if (id.empty()) {
                stage::logInfo(kTag, "no random bytes for a new id");
                break;
            }
            // The database is given the hash alone. The id itself goes out in the answer below,
            // the one time the server can tell it.
            DbStatus status = mDatabase.insertPlayer(sha256Hex(id), name, country, mClock());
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

// Tries the cheap steps first: header, id shape, known players, failure limit, unknown ids, then
// the database. Known players come before the limit, so a cached player is served even from an
// address that has used up its failures. On a cache hit next runs on the calling thread, otherwise
// on a database thread, where it may queue a second job: the first post of an uncached player
// takes two.
void LeaderboardService::authenticate(const Request& request, const Respond& respond, Authenticated next)
{
    static const std::string kScheme = "Bearer ";
    const std::string& header = request->authorization;
    // The scheme is matched in any case, and at least one character must follow it: "Bearer " has
    // 7 and is refused, "bearer x" has 8 and goes on to the shape check.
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
    // Asks without charging. The charge is the tryTake made where the id proves unknown, so a
    // valid id that is merely not cached costs the address nothing.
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
            // A failed query says nothing about the id, so it is neither remembered as unknown nor
            // charged.
            respond(unavailable());
        }
    });
}

// A caller without totals in the snapshot gets the ready-joined rows. For one who has them the
// rows are joined again: with the caller second of three, json[0], a freshly rendered row,
// json[2]. This relies on scoreRows and medalRows matching board.scores and board.medals index by
// index.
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
    // The day number becomes the second the day began: day 20000 gives 1728000000. It is widened
    // first, as the product outgrows a 32-bit int from day 24856 on.
    body += ",\"started\":" + std::to_string(int64_t(snapshot.day) * 86400) +
            ",\"durationh\":" + std::to_string(kDurationHours) + "}";
    return {200, std::move(body)};
}

std::optional<Totals> LeaderboardService::cachedTotals(int64_t playerId, int day, int64_t nowMs, int64_t maxAgeMs)
{
    // Age alone is not enough: an entry read a second before the day changes is still young just
    // after, but holds the old day's totals.
    std::optional<DayTotals> own = mOwnTotals.find(playerId, nowMs, maxAgeMs);
    return own && own->day == day ? std::optional<Totals>(own->totals) : std::nullopt;
}

std::optional<Totals> LeaderboardService::totalsWhileAway(const BoardSnapshot& board, int64_t playerId, int day,
                                                          int64_t nowMs)
{
    if (std::optional<Totals> own = cachedTotals(playerId, day, nowMs, mSettings.boardStaleMs)) {
        return own;
    }
    auto it = board.totals.find(playerId);
    return it != board.totals.end() ? std::optional<Totals>(it->second) : std::nullopt;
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
            // The caller's own totals are read where they are written: from the tables only
            // when these come from there too, not from a standby.
            if (&mBoardDatabase == &mDatabase) {
                if (auto it = board->totals.find(player.id); it != board->totals.end()) {
                    respond(boardAnswer(*board, id, player, it->second));
                    return;
                }
            }
            // Otherwise they are as fresh as the tables, and served as long as they are while
            // the database is away. A post of the caller's own forgets them.
            if (std::optional<Totals> own = cachedTotals(player.id, day, now, BoardCache::kMaxAgeMs)) {
                respond(boardAnswer(*board, id, player, *own));
                return;
            }
            // Serves two cases: the probes already see the database as down, or it fails during
            // the read. The captured board keeps the snapshot alive until the queued job has run.
            auto whileAway = [this, respond, id, player, now, day, board] {
                std::optional<Totals> own = totalsWhileAway(*board, player.id, day, now);
                respond(own ? boardAnswer(*board, id, player, *own) : unavailable());
            };
            if (!mDatabase.health().isUp()) {
                whileAway();
                return;
            }
            onDatabase(request, respond, [this, respond, id, player, now, day, board, whileAway] {
                Totals me;
                // Set beforehand, so that the country does not depend on the read finding a row.
                // Only kUnavailable counts as a failure below.
                me.country = player.country;
                if (mDatabase.readTotals(day, player.id, me) == DbStatus::kUnavailable) {
                    whileAway();
                    return;
                }
                // Stamped with the time read at the start, so waiting for the tables and in the
                // queue counts towards the entry's age.
                mOwnTotals.put(player.id, {day, me}, now);
                respond(boardAnswer(*board, id, player, me));
            });
        });
    });
}

// A repeated post is answered like a stored one, so a client that lost the first answer can send
// again with its key and see success. Verdicts that come from a limit are also counted here.
HttpResponse LeaderboardService::verdictAnswer(PostVerdict verdict, const std::string& id)
{
    switch (verdict) {
    case PostVerdict::kStored:
    case PostVerdict::kRepeated:
        return {200, objectJson({{"status", "ok"}})};
    case PostVerdict::kKeyReused:
        return refuse(422, "the idempotency key was used for another result");
    case PostVerdict::kBanned:
        return refuse(403, "this player is banned");
    case PostVerdict::kOverDailyCap:
        mMetrics.refuse(Refusal::kDailyCap);
        return refuse(429, "the day's points or medals are at their limit");
    case PostVerdict::kOverPace:
        mMetrics.refuse(Refusal::kPostPace);
        return refuse(429, "more points than the play since the last result can give");
    case PostVerdict::kOverMedalPace:
        mMetrics.refuse(Refusal::kMedalPace);
        return refuse(429, "a medal sooner than a championship can be played");
    case PostVerdict::kUnknownPlayer:
        // Expired since it was last seen: the next request asks the database again.
        mPlayers.remove(sha256Hex(id));
        return refuse(401, "unknown player id");
    }
    return unavailable();
}

// The body is parsed first, but its error is reported only after authentication, so a caller
// without a valid id gets 401 whatever the body holds. The post limit is charged once body, id and
// key have passed. It is kept by player, so a change of address does not renew it, and retries
// with the same key are charged too.
void LeaderboardService::postResult(const Request& request, const Respond& respond)
{
    std::string error;
    std::optional<PostedResult> result = parsePostedResult(request->body, error);
    authenticate(request, respond, [this, request, respond, result, error](const std::string& id,
                                                                          const PlayerRecord& player) {
        if (!result) {
            respond(refuse(400, error));
            return;
        }
        if (result->id != id) {
            respond(refuse(403, "the posted id is not the caller's"));
            return;
        }
        if (!request->idempotencyKey.empty() && !isIdempotencyKey(request->idempotencyKey)) {
            respond(refuse(400, "an idempotency key is 1 to 64 visible ASCII characters"));
            return;
        }
        PostRequest post;
        post.nowMs = mClock();
        post.day = dayOf(post.nowMs);
        post.playerId = player.id;
        post.key = request->idempotencyKey;
        post.bodyHash = sha256Hex(request->body);
        if (!mPostLimiter.tryTake(std::to_string(player.id), post.nowMs)) {
            mMetrics.refuse(Refusal::kPostLimit);
            respond(refuse(429, "too many results, try again later"));
            return;
        }
        onDatabase(request, respond, [this, respond, result, post, id] {
            PostVerdict verdict = PostVerdict::kStored;
            DbStatus status = mDatabase.addResult(post, *result, mSettings.postBounds, verdict);
            // A post with the same key stored at the same moment: now the key is there to be found.
            if (status == DbStatus::kConflict) {
                // Tried once more only; a second conflict ends in the 503 below.
                status = mDatabase.addResult(post, *result, mSettings.postBounds, verdict);
            }
            if (status != DbStatus::kOk) {
                respond(unavailable());
                return;
            }
            // Erased before the answer goes out, so a client that asks for the board next is not
            // given the entry cached before its post.
            if (verdict == PostVerdict::kStored) {
                mOwnTotals.erase(post.playerId);
            }
            respond(verdictAnswer(verdict, id));
        });
    });
}

void LeaderboardService::healthz(const Request&, const Respond& respond)
{
    // Answered from what the probes last saw: this never waits for a database. A standby the
    // tables come from is named apart; the service stands or falls with the primary.
    const bool up = mDatabase.health().isUp();
    const char* status = up ? "ok" : "degraded";
    const char* database = up ? "up" : "away";
    if (&mBoardDatabase == &mDatabase) {
        respond({up ? 200 : 503, objectJson({{"status", status}, {"database", database}})});
    } else {
        const char* boards = mBoardDatabase.health().isUp() ? "up" : "away";
        respond({up ? 200 : 503, objectJson({{"status", status}, {"database", database}, {"boards", boards}})});
    }
}

void LeaderboardService::metrics(const Request&, const Respond& respond)
{
    std::string text = mMetrics.render() + databaseMetrics("leaderboard_db", "the database", mDatabase, mPool);
    // With one database the board pool has no threads, and the figures above cover everything.
    if (&mBoardDatabase != &mDatabase) {
        text += databaseMetrics("leaderboard_board_db", "the database the tables are read from", mBoardDatabase,
                                mBoardPool);
    }
    respond({200, std::move(text), "text/plain; version=0.0.4"});
}

} // namespace leaderboard
