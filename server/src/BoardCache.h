#pragma once

#include "server/src/Database.h"
#include "server/src/DatabasePool.h"
#include "server/src/Settings.h"
#include "server/src/TimerQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace leaderboard {

/// One day's two tables as read at one moment, with every row already written as JSON under
/// its keyed id (what other players see), and each table's rows joined. Never changed once made.
struct BoardSnapshot {
    int day = 0;
    int64_t readAtMs = 0;
    Board board;
    std::vector<std::string> scoreRows;
    std::vector<std::string> medalRows;
    std::string scoreText;
    std::string medalText;
    /// The totals of every player on either table.
    std::unordered_map<int64_t, Totals> totals;
};

/// Keeps the day's tables for at most a second: however many read the board, the database is
/// asked at most once in that time, also when it fails. No reader ever holds the lock while the
/// database is asked: the first reader after expiry starts a read on the database pool, and
/// readers wait for it only briefly (`boardWaitMs`) before they get the previous tables. While
/// the database is away the previous tables are served for `boardStaleMs`; then none.
class BoardCache {
public:
    static constexpr int kRowsPerTable = 100;
    static constexpr int64_t kMaxAgeMs = 1000;
    using Done = std::function<void(std::shared_ptr<const BoardSnapshot>)>;

    BoardCache(Database& database, DatabasePool& pool, TimerQueue& timers, std::string hmacKey,
               const Settings& settings);

    /// Hands `done` (at once or from another thread) the tables of `day` at `nowMs`, or null
    /// when the database cannot give them and the previous ones are too old.
    void get(int day, int64_t nowMs, Done done);

private:
    /// The snapshot of `day` if it may still be served while no fresher one can be had.
    std::shared_ptr<const BoardSnapshot> stale(int day, int64_t nowMs) const;
    /// Starts a read on the pool; false when the pool takes no more work.
    bool startRead(int day, int64_t nowMs);
    std::shared_ptr<const BoardSnapshot> read(int day, int64_t nowMs);
    void finishRead(std::shared_ptr<const BoardSnapshot> snapshot, int day, int64_t nowMs);
    void stopWaiting(uint64_t generation);

    Database& mDatabase;
    DatabasePool& mPool;
    TimerQueue& mTimers;
    std::string mHmacKey;
    int64_t mStaleMs;
    std::chrono::milliseconds mWait;
    std::chrono::milliseconds mDeadline;

    std::mutex mMutex;
    std::shared_ptr<const BoardSnapshot> mSnapshot;
    std::optional<int64_t> mFailedAtMs;
    bool mReading = false;
    uint64_t mGeneration = 0;
    TimerQueue::Clock::time_point mReadStarted;
    /// Readers that get the previous tables if the read takes longer than the wait.
    std::vector<Done> mWaiting;
    /// Readers without previous tables to fall back on: they wait for the read's end.
    std::vector<Done> mNeedFresh;
};

} // namespace leaderboard
