#pragma once

#include "server/src/PostedResult.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace leaderboard {

enum class DbStatus {
    kOk,
    kNotFound,
    /// The one unique key at risk (a secret id's hash) is taken already.
    kConflict,
    /// No connection, a lost connection or a failed statement: answer 503 and try again later.
    kUnavailable,
};

struct PlayerRecord {
    int64_t id = 0;
    std::string country;
};

/// A player's totals of one day.
struct Totals {
    int64_t score = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    std::string country;
};

struct BoardRow {
    int64_t playerId = 0;
    Totals totals;
    std::string name;
    /// Who got there first: smaller is earlier.
    int64_t seq = 0;
};

/// One day's two tables, best first.
struct Board {
    std::vector<BoardRow> scores;
    std::vector<BoardRow> medals;
};

/// The service's statements over a small pool of PostgreSQL connections (libpqxx). Connections
/// are made when needed, so the service comes back by itself after the database went away;
/// the schema is applied on the first connection. Safe to use from many threads.
class Database {
public:
    /// The statement that adds a result: $1 day, $2 player, $3 score, $4 gold, $5 silver,
    /// $6 bronze, $7 name, $8 country.
    static const char* const kAddResultSql;

    Database(std::string url, std::size_t maxIdleConnections);
    ~Database();

    /// Connects once and applies the schema; kUnavailable when the database cannot be reached yet.
    DbStatus open();
    DbStatus insertPlayer(const std::string& secretHash, const std::string& name, const std::string& country);
    DbStatus findPlayer(const std::string& secretHash, PlayerRecord& out);
    /// One statement that adds the match to the player's totals of `day`.
    DbStatus addResult(int day, int64_t playerId, const PostedResult& result);
    DbStatus readBoard(int day, int rowsPerTable, Board& out);
    DbStatus readTotals(int day, int64_t playerId, Totals& out);

private:
    struct Connection;

    std::unique_ptr<Connection> acquire(bool& reused);
    void release(std::unique_ptr<Connection> connection);
    void applySchema(Connection& connection);
    /// Runs `work` on a pooled connection. A failure drops every idle connection (after a
    /// database restart they are all dead); a read that failed on a reused one is tried once
    /// more on a fresh one. A write is never repeated: it may have been applied.
    template <typename Work>
    DbStatus run(const char* what, bool isRead, Work work);

    std::string mUrl;
    std::size_t mMaxIdle;
    std::mutex mMutex;
    std::vector<std::unique_ptr<Connection>> mIdle;
    std::atomic<bool> mSchemaReady{false};
};

} // namespace leaderboard
