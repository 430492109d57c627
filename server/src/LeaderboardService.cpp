/*
 * Routes each request by path and method to one of three handlers and turns the outcome into a
 * status with a JSON body. Registering passes the limiter for the client address, then stores only
 * the hash of a fresh random id. Reading the board and posting a result both go through
 * authenticate, which looks in the player cache before the database. A read combines a shared
 * board snapshot with the caller's own totals, while a post passes the limiter for the player
 * before it reaches the database.
 */
#include "server/src/LeaderboardService.h"

#include "server/src/BoardJson.h"
#include "server/src/PostedResult.h"
#include "server/src/Secrets.h"

#include "stage/base/Log.h"

#include <strings.h>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard";
constexpr int64_t kDayMs = 86400000;
constexpr std::size_t kKnownPlayers = 1 << 20;

HttpResponse refuse(int status, const std::string& reason)
{
    return {status, objectJson({{"error", reason}})};
}

HttpResponse unavailable()
{
    return refuse(503, "the leaderboard is unavailable, try again later");
}

// Integer division cuts towards zero, so a negative time is shifted first to round down: -1 ms
// gives -86400000 / 86400000 = -1, not day 0.
int dayOf(int64_t ms)
{
    return static_cast<int>(ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs);
}

// A default name for a new player, "Player" and four digits.
std::string defaultName()
{
    uint32_t random = 0;
    randomBytes(&random, sizeof random);
    // The remainder is 0 to 8999, so the number is 1000 to 9999 and has four digits. Nothing here
    // makes the name unique.
    return "Player" + std::to_string(1000 + random % 9000);
}

} // namespace

// The database is held by reference, so it must outlive the service.
LeaderboardService::LeaderboardService(const Settings& settings, Database& database, std::string hmacKey, Clock clock)
    : mDatabase(database),
      mClock(std::move(clock)),
      mBoard(database, std::move(hmacKey), 1000),
      mPlayers(kKnownPlayers),
      mPostLimiter(settings.postLimit),
      mRegisterLimiter(settings.registerLimit)
{
}

HttpResponse LeaderboardService::handle(const HttpRequest& request)
{
    struct Route {
        const char* path;
        const char* method;
        HttpResponse (LeaderboardService::*handler)(const HttpRequest&);
    };
    static const Route kRoutes[] = {
        {"/v1/register", "POST", &LeaderboardService::registerPlayer},
        {"/v1/leaderboard", "GET", &LeaderboardService::leaderboard},
        {"/v1/results", "POST", &LeaderboardService::postResult},
    };
    // The path is compared before the method, so a known path with the wrong method gets 405 and
    // only an unknown path gets 404.
    for (const Route& route : kRoutes) {
        if (request.path == route.path) {
            return request.method == route.method ? (this->*route.handler)(request)
                                                  : refuse(405, "use " + std::string(route.method));
        }
    }
    return refuse(404, "no such endpoint");
}

HttpResponse LeaderboardService::registerPlayer(const HttpRequest& request)
{
    // The token is taken before the body is read, so a malformed registration counts against the
    // address too.
    if (!mRegisterLimiter.tryTake(request.clientAddress, mClock())) {
        return refuse(429, "too many registrations, try again later");
    }
    std::string error;
    std::optional<std::string> country = parseRegisterCountry(request.body, error);
    // Null means a refused body; an empty country is a valid result and goes on.
    if (!country) {
        return refuse(400, error);
    }
    std::string name = defaultName();
    // A taken hash means a repeated random id: practically never, but then a fresh one is drawn.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string id = newSecretId();
        if (id.empty()) {
            stage::logInfo(kTag, "no random bytes for a new id");
            return unavailable();
        }
        // Only the hash is stored, so the plain id exists nowhere but in this answer and cannot be
        // looked up later.
        DbStatus status = mDatabase.insertPlayer(sha256Hex(id), name, *country);
        if (status == DbStatus::kOk) {
            return {200, objectJson({{"id", id}, {"country", *country}, {"name", name}})};
        }
        // Only a conflict is worth another id. Any other failure ends the loop at once, and three
        // conflicts in a row also give 503.
        if (status != DbStatus::kConflict) {
            return unavailable();
        }
    }
    return unavailable();
}

bool LeaderboardService::authenticate(const HttpRequest& request, std::string& id, PlayerRecord& player,
                                      HttpResponse& refusal)
{
    static const std::string kScheme = "Bearer ";
    const std::string& header = request.authorization;
    // The scheme matches in any letter case. A header of just "Bearer " is refused, because at
    // least one character must follow.
    if (header.size() <= kScheme.size() || strncasecmp(header.c_str(), kScheme.c_str(), kScheme.size()) != 0) {
        refusal = refuse(401, "the player id goes in an Authorization: Bearer header");
        return false;
    }
    id = header.substr(kScheme.size());
    // A malformed id is turned away here, before it costs a hash or a database query.
    if (!isSecretIdShape(id)) {
        refusal = refuse(401, "unknown player id");
        return false;
    }
    std::string hash = sha256Hex(id);
    if (mPlayers.find(hash, player)) {
        return true;
    }
    DbStatus status = mDatabase.findPlayer(hash, player);
    if (status == DbStatus::kOk) {
        mPlayers.add(hash, player);
        return true;
    }
    // An outage must not look like an unknown id, so only kNotFound becomes 401. Neither outcome
    // is cached, so the next try asks the database again.
    refusal = status == DbStatus::kNotFound ? refuse(401, "unknown player id") : unavailable();
    return false;
}

HttpResponse LeaderboardService::leaderboard(const HttpRequest& request)
{
    std::string id;
    PlayerRecord player;
    HttpResponse refusal;
    if (!authenticate(request, id, player, refusal)) {
        return refusal;
    }
    // One clock reading serves both the day and the snapshot, so they cannot fall on different
    // sides of midnight.
    int64_t now = mClock();
    int day = dayOf(now);
    std::shared_ptr<const BoardSnapshot> snapshot = mBoard.get(day, now);
    if (!snapshot) {
        return unavailable();
    }
    Totals me;
    me.country = player.country;
    // A player missing from the snapshot may still have totals, so the database is asked. Only
    // kUnavailable fails the request.
    if (auto it = snapshot->totals.find(player.id); it != snapshot->totals.end()) {
        me = it->second;
    } else if (DbStatus status = mDatabase.readTotals(day, player.id, me); status == DbStatus::kUnavailable) {
        return unavailable();
    }
    // Every row carries the keyed id, except the caller's own, which carries the caller's id.
    auto rows = [&](const std::vector<BoardRow>& board, const std::vector<std::string>& json, auto render) {
        std::string text;
        for (std::size_t i = 0; i < board.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            // The ready-made row at the same index is used for other players, so the JSON rows
            // must match the board in order and length.
            text += board[i].playerId == player.id ? render(board[i], id) : json[i];
        }
        return text;
    };
    // The rows are already JSON text, so the body is joined by hand. The start is in seconds: day
    // 20000 gives 1728000000. The 64-bit cast matters from day 24856, where the product passes the
    // range of a 32-bit int.
    std::string body = "{\"scoredaily\":[" + rows(snapshot->board.scores, snapshot->scoreRows, scoreRowJson) +
                       "],\"medalsdaily\":[" + rows(snapshot->board.medals, snapshot->medalRows, medalRowJson) +
                       "],\"me\":" + totalsJson(me) + ",\"started\":" + std::to_string(int64_t(day) * 86400) +
                       ",\"durationh\":" + std::to_string(kDurationHours) + "}";
    return {200, std::move(body)};
}

HttpResponse LeaderboardService::postResult(const HttpRequest& request)
{
    std::string id;
    PlayerRecord player;
    HttpResponse refusal;
    std::string error;
    std::optional<PostedResult> result = parsePostedResult(request.body, error);
    if (!authenticate(request, id, player, refusal)) {
        return refusal;
    }
    // A bad body is reported only after authentication, so a caller without a known id gets 401
    // whatever was posted.
    if (!result) {
        return refuse(400, error);
    }
    if (result->id != id) {
        return refuse(403, "the posted id is not the caller's");
    }
    int64_t now = mClock();
    // The token is taken after the checks, so refused bodies cost the player nothing, while a
    // failed write does.
    if (!mPostLimiter.tryTake(std::to_string(player.id), now)) {
        return refuse(429, "too many results, try again later");
    }
    if (mDatabase.addResult(dayOf(now), player.id, *result) != DbStatus::kOk) {
        return unavailable();
    }
    return {200, objectJson({{"status", "ok"}})};
}

} // namespace leaderboard
