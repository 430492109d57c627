#include "server/src/LeaderboardService.h"

#include "server/src/BoardJson.h"
#include "server/src/ClientNetwork.h"
#include "server/src/PlayerName.h"
#include "server/src/PostedResult.h"
#include "server/src/Secrets.h"

#include "stage/base/Log.h"

#include <strings.h>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard";
constexpr std::size_t kKnownPlayers = 1 << 20;
constexpr int64_t kSweepIntervalMs = 60000;
constexpr std::size_t kMaxIdempotencyKeyBytes = 64;

HttpResponse refuse(int status, const std::string& reason)
{
    return {status, objectJson({{"error", reason}})};
}

HttpResponse unavailable()
{
    return refuse(503, "the leaderboard is unavailable, try again later");
}

// An idempotency key is 1 to 64 visible ASCII characters, as a UUID or a counter would be.
bool isIdempotencyKey(const std::string& key)
{
    if (key.empty() || key.size() > kMaxIdempotencyKeyBytes) {
        return false;
    }
    for (char c : key) {
        if (c < 0x21 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

} // namespace

LeaderboardService::LeaderboardService(const Settings& settings, Database& database, Database& boards,
                                       std::string hmacKey, Clock clock)
    : mDatabase(database),
      mBoardDatabase(boards),
      mClock(std::move(clock)),
      mBoard(boards, std::move(hmacKey), 1000),
      mPlayers(kKnownPlayers),
      mPostLimiter(settings.postLimit),
      mRegisterLimiter(settings.registerLimit),
      mIpv4Prefix(settings.registerIpv4Prefix),
      mIpv6Prefix(settings.registerIpv6Prefix),
      mBounds(settings.postBounds),
      mUnpostedIdMs(settings.unpostedIdMs),
      mIdempotencyKeyMs(settings.idempotencyKeyMs)
{
}

void LeaderboardService::sweepIfDue(int64_t nowMs)
{
    int64_t due = mNextSweepMs.load();
    if (nowMs < due || !mNextSweepMs.compare_exchange_strong(due, nowMs + kSweepIntervalMs)) {
        return;
    }
    int64_t removed = 0;
    if (mDatabase.sweep(nowMs - mIdempotencyKeyMs, nowMs - mUnpostedIdMs, removed) == DbStatus::kOk && removed > 0) {
        stage::logInfo(kTag, "removed %lld ids that never posted", static_cast<long long>(removed));
    }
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
    sweepIfDue(mClock());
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
    if (!mRegisterLimiter.tryTake(clientNetwork(request.clientAddress, mIpv4Prefix, mIpv6Prefix), mClock())) {
        return refuse(429, "too many registrations, try again later");
    }
    std::string error;
    std::optional<std::string> country = parseRegisterCountry(request.body, error);
    if (!country) {
        return refuse(400, error);
    }
    std::string name = defaultPlayerName();
    // A taken hash means a repeated random id: practically never, but then a fresh one is drawn.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string id = newSecretId();
        if (id.empty()) {
            stage::logInfo(kTag, "no random bytes for a new id");
            return unavailable();
        }
        DbStatus status = mDatabase.insertPlayer(sha256Hex(id), name, *country, mClock());
        if (status == DbStatus::kOk) {
            return {200, objectJson({{"id", id}, {"country", *country}, {"name", name}})};
        }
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
    if (header.size() <= kScheme.size() || strncasecmp(header.c_str(), kScheme.c_str(), kScheme.size()) != 0) {
        refusal = refuse(401, "the player id goes in an Authorization: Bearer header");
        return false;
    }
    id = header.substr(kScheme.size());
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
    int64_t now = mClock();
    int day = dayOf(now);
    std::shared_ptr<const BoardSnapshot> snapshot = mBoard.get(day, now);
    if (!snapshot) {
        return unavailable();
    }
    Totals me;
    me.country = player.country;
    // The caller's own totals are read where they are written, unless the tables come from there.
    if (auto it = snapshot->totals.find(player.id); &mBoardDatabase == &mDatabase && it != snapshot->totals.end()) {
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
            text += board[i].playerId == player.id ? render(board[i], id) : json[i];
        }
        return text;
    };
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
    if (!result) {
        return refuse(400, error);
    }
    if (result->id != id) {
        return refuse(403, "the posted id is not the caller's");
    }
    if (!request.idempotencyKey.empty() && !isIdempotencyKey(request.idempotencyKey)) {
        return refuse(400, "an idempotency key is 1 to 64 visible ASCII characters");
    }
    PostRequest post;
    post.nowMs = mClock();
    post.day = dayOf(post.nowMs);
    post.playerId = player.id;
    post.key = request.idempotencyKey;
    post.bodyHash = sha256Hex(request.body);
    if (!mPostLimiter.tryTake(std::to_string(player.id), post.nowMs)) {
        return refuse(429, "too many results, try again later");
    }
    PostVerdict verdict = PostVerdict::kStored;
    DbStatus status = mDatabase.addResult(post, *result, mBounds, verdict);
    // A post with the same key stored at the same moment: now the key is there to be found.
    if (status == DbStatus::kConflict) {
        status = mDatabase.addResult(post, *result, mBounds, verdict);
    }
    if (status != DbStatus::kOk) {
        return unavailable();
    }
    switch (verdict) {
    case PostVerdict::kStored:
    case PostVerdict::kRepeated:
        return {200, objectJson({{"status", "ok"}})};
    case PostVerdict::kKeyReused:
        return refuse(422, "the idempotency key was used for another result");
    case PostVerdict::kBanned:
        return refuse(403, "this player is banned");
    case PostVerdict::kOverDailyCap:
        return refuse(429, "the day's points or medals are at their limit");
    case PostVerdict::kOverPace:
        return refuse(429, "more points than the play since the last result can give");
    case PostVerdict::kOverMedalPace:
        return refuse(429, "a medal sooner than a championship can be played");
    case PostVerdict::kUnknownPlayer:
        mPlayers.remove(sha256Hex(id));
        return refuse(401, "unknown player id");
    }
    return unavailable();
}

} // namespace leaderboard
