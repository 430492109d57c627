#include "server/src/BoardCache.h"

#include "server/src/BoardJson.h"
#include "server/src/Secrets.h"

namespace leaderboard {

BoardCache::BoardCache(Database& database, std::string hmacKey, int64_t maxAgeMs)
    : mDatabase(database), mHmacKey(std::move(hmacKey)), mMaxAgeMs(maxAgeMs)
{
}

std::string BoardCache::publicId(int64_t playerId) const
{
    return hmacId(mHmacKey, std::to_string(playerId));
}

std::shared_ptr<const BoardSnapshot> BoardCache::get(int day, int64_t nowMs)
{
    std::lock_guard lock(mMutex);
    const BoardSnapshot* current = mSnapshot.get();
    if (!current || current->day != day || nowMs - current->readAtMs >= mMaxAgeMs || nowMs < current->readAtMs) {
        mSnapshot = read(day, nowMs);
    }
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
        snapshot->scoreRows.push_back(scoreRowJson(row, publicId(row.playerId)));
        snapshot->totals.emplace(row.playerId, row.totals);
    }
    for (const BoardRow& row : snapshot->board.medals) {
        snapshot->medalRows.push_back(medalRowJson(row, publicId(row.playerId)));
        snapshot->totals.emplace(row.playerId, row.totals);
    }
    return snapshot;
}

} // namespace leaderboard
