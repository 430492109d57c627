#pragma once

#include "server/src/Database.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace leaderboard {

/// One day's two tables as read at one moment, with every row already written as JSON under
/// its keyed id (what other players see). Never changed once made.
struct BoardSnapshot {
    int day = 0;
    int64_t readAtMs = 0;
    Board board;
    std::vector<std::string> scoreRows;
    std::vector<std::string> medalRows;
    /// The totals of every player on either table.
    std::unordered_map<int64_t, Totals> totals;
};

/// Keeps the day's tables for at most `maxAgeMs`: however many read the board, the database is
/// asked at most once in that time (the first reader after expiry asks; the others wait for it),
/// also when it fails.
class BoardCache {
public:
    static constexpr int kRowsPerTable = 100;

    BoardCache(Database& database, std::string hmacKey, int64_t maxAgeMs);

    /// The snapshot of `day` no older than the limit, or null when the database cannot be read.
    std::shared_ptr<const BoardSnapshot> get(int day, int64_t nowMs);

private:
    std::shared_ptr<const BoardSnapshot> read(int day, int64_t nowMs);

    Database& mDatabase;
    std::string mHmacKey;
    int64_t mMaxAgeMs;
    std::mutex mMutex;
    std::shared_ptr<const BoardSnapshot> mSnapshot;
    std::optional<int64_t> mFailedAtMs;
};

} // namespace leaderboard
