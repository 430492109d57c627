/*
 * Serves the day's board from one shared snapshot and lets at most one database read run at a
 * time. A request is answered from the snapshot, or parked in one of two queues while a pool task
 * reads the tables. A timer releases the readers that have older tables to fall back on, and the
 * end of the read releases all that remain. The mutex guards the snapshot, the queues and the
 * read's state, and callbacks run after it is let go.
 */
#include "server/src/BoardCache.h"

#include "server/src/BoardJson.h"
#include "server/src/Secrets.h"

namespace leaderboard {

namespace {

// The limit is exclusive: with 1000, an age of 999 passes and 1000 does not. A time before `atMs`
// counts as outside, so a clock set back ends the period early instead of stretching it.
bool within(int64_t nowMs, int64_t atMs, int64_t limitMs)
{
    return nowMs >= atMs && nowMs - atMs < limitMs;
}

std::string joined(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows) {
        text += (text.empty() ? "" : ",") + row;
    }
    return text;
}

} // namespace

BoardCache::BoardCache(Database& database, DatabasePool& pool, TimerQueue& timers, std::string hmacKey,
                       const Settings& settings)
    : mDatabase(database),
      mPool(pool),
      mTimers(timers),
      mHmacKey(std::move(hmacKey)),
      mStaleMs(settings.boardStaleMs),
      mWait(settings.boardWaitMs),
      mDeadline(settings.requestDeadlineMs)
{
}

std::shared_ptr<const BoardSnapshot> BoardCache::stale(int day, int64_t nowMs) const
{
    return mSnapshot && mSnapshot->day == day && within(nowMs, mSnapshot->readAtMs, mStaleMs) ? mSnapshot : nullptr;
}

void BoardCache::get(int day, int64_t nowMs, Done done)
{
    std::unique_lock lock(mMutex);
    // Expiry runs from the time of the request that started the read, so the read's own duration
    // uses up part of the second.
    if (mSnapshot && mSnapshot->day == day && within(nowMs, mSnapshot->readAtMs, kMaxAgeMs)) {
        auto snapshot = mSnapshot;
        // Unlocked first because `done` may call get() again, and the mutex is not recursive.
        lock.unlock();
        done(std::move(snapshot));
        return;
    }
    std::shared_ptr<const BoardSnapshot> previous = stale(day, nowMs);
    // After a failed read the database is left alone for as long as a snapshot would live, so
    // that a crowd does not queue up behind a database that does not answer.
    const bool justFailed = mFailedAtMs && within(nowMs, *mFailedAtMs, kMaxAgeMs);
    // A pool that takes no work counts as a failed read, which starts the same pause before the
    // next try.
    if (!mReading && !justFailed && !startRead(day, nowMs)) {
        mFailedAtMs = nowMs;
    }
    const bool waitable = mReading && mDatabase.health().isUp();
    if (waitable && !previous) {
        mNeedFresh.push_back(std::move(done));
        return;
    }
    // The timer fires once per read, so a reader arriving after the wait has passed must be
    // answered now; queued here, it would sit until the read ended.
    if (waitable && TimerQueue::Clock::now() < mReadStarted + mWait) {
        mWaiting.push_back(std::move(done));
        return;
    }
    lock.unlock();
    done(std::move(previous));
}

// Called with the mutex held, so a task that finishes quickly blocks in finishRead() until
// `mReading` and the generation are set.
bool BoardCache::startRead(int day, int64_t nowMs)
{
    auto now = TimerQueue::Clock::now();
    bool taken = mPool.submit(now + mDeadline, [this, day, nowMs](bool inTime) {
        // A task that comes too late skips the database but still finishes the read, since
        // otherwise `mReading` would stay set and the parked readers would get no answer.
        finishRead(inTime ? read(day, nowMs) : nullptr, day, nowMs);
    });
    if (!taken) {
        return false;
    }
    mReading = true;
    mReadStarted = now;
    uint64_t generation = ++mGeneration;
    mTimers.at(now + mWait, [this, generation] { stopWaiting(generation); });
    return true;
}

void BoardCache::stopWaiting(uint64_t generation)
{
    std::vector<Done> waiting;
    std::shared_ptr<const BoardSnapshot> previous;
    {
        std::lock_guard lock(mMutex);
        // The generation keeps the timer of a read that has already ended from releasing the
        // readers of a later one.
        if (!mReading || generation != mGeneration) {
            return;
        }
        waiting.swap(mWaiting);
        previous = mSnapshot;
    }
    for (Done& done : waiting) {
        done(previous);
    }
}

void BoardCache::finishRead(std::shared_ptr<const BoardSnapshot> snapshot, int day, int64_t nowMs)
{
    std::vector<Done> waiting;
    {
        std::lock_guard lock(mMutex);
        mReading = false;
        if (snapshot) {
            mSnapshot = snapshot;
            mFailedAtMs.reset();
        } else {
            mFailedAtMs = nowMs;
            snapshot = stale(day, nowMs);
        }
        waiting.swap(mWaiting);
        waiting.insert(waiting.end(), std::make_move_iterator(mNeedFresh.begin()),
                       std::make_move_iterator(mNeedFresh.end()));
        mNeedFresh.clear();
    }
    for (Done& done : waiting) {
        done(snapshot);
    }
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
        // emplace() keeps an existing entry, so a player on both tables has the totals of the
        // score row.
        snapshot->totals.emplace(row.playerId, row.totals);
    }
    snapshot->scoreText = joined(snapshot->scoreRows);
    snapshot->medalText = joined(snapshot->medalRows);
    return snapshot;
}

} // namespace leaderboard
