#include "server/src/BoardCache.h"

#include "server/src/BoardJson.h"
#include "server/src/Secrets.h"

namespace leaderboard {

BoardCache::BoardCache(Database& database, std::string hmacKey, int64_t maxAgeMs)
    : mDatabase(database), mHmacKey(std::move(hmacKey)), mMaxAgeMs(maxAgeMs)
{
}

std::shared_ptr<const BoardSnapshot> BoardCache::get(int day, int64_t nowMs)
{
    auto recent = [&](int64_t atMs) { return nowMs >= atMs && nowMs - atMs < mMaxAgeMs; };
    std::lock_guard lock(mMutex);
    if (mSnapshot && mSnapshot->day == day && recent(mSnapshot->readAtMs)) {
        return mSnapshot;
    }
    // After a failed read the database is left alone for as long as a snapshot would live, so
    // that a crowd does not queue up behind a database that does not answer.
    if (mFailedAtMs && recent(*mFailedAtMs)) {
        return nullptr;
    }
    mSnapshot = read(day, nowMs);
    mFailedAtMs = mSnapshot ? std::nullopt : std::optional<int64_t>(nowMs);
    return mSnapshot;
}

std::shared_ptr<const BoardSnapshot> BoardCache::read(int day, int64_t nowMs)
{
    auto snapshot = std::make_shared<BoardSnapshot>();
    snapshot->day = day;
    snapshot->readAtMs = nowMs;
    if (mDatabase.readBoard(day, kRowsPerTable, snapshot->board) != DbStatus::kOk) {
        return nullptr;
    }
    for (const BoardRow& row : snapshot->board.scores) {
        snapshot->scoreRows.push_back(scoreRowJson(row, publicPlayerId(mHmacKey, day, row.playerId)));
        snapshot->totals.emplace(row.playerId, row.totals);
    }
    for (const BoardRow& row : snapshot->board.medals) {
        snapshot->medalRows.push_back(medalRowJson(row, publicPlayerId(mHmacKey, day, row.playerId)));
        snapshot->totals.emplace(row.playerId, row.totals);
    }
    return snapshot;
}

} // namespace leaderboard
