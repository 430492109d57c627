#pragma once

#include "server/src/DatabaseHealth.h"
#include "server/src/PostedResult.h"
#include "server/src/Settings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pqxx {
class connection_base;
}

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
/// the schema is applied on the first connection. Safe to use from many threads; each call
/// blocks its thread (requests reach it through the DatabasePool), but never for long: a
/// connection takes at most the connect time-out to make, and a statement still running at
/// the database time-out is cut off by a watchdog that shuts its socket (a database that is
/// stopped, not gone, would otherwise hold it for ever). A probe asks the database "SELECT 1"
/// regularly, so that `health()` knows an outage also while no request comes.
class Database {
public:
    /// The statement that adds a result: $1 day, $2 player, $3 score, $4 gold, $5 silver,
    /// $6 bronze, $7 name, $8 country.
    static const char* const kAddResultSql;

    /// Uses the database URL, connections, time-outs and probe interval of `settings`.
    explicit Database(const Settings& settings);
    ~Database();

    const DatabaseHealth& health() const { return mHealth; }
    /// Statements that failed, and those of them cut off by the watchdog, since the start.
    uint64_t failedStatements() const { return mFailed; }
    uint64_t cutOffStatements() const { return mCutOff; }

    /// Connects once and applies the schema; kUnavailable when the database cannot be reached yet.
    DbStatus open();
    DbStatus insertPlayer(const std::string& secretHash, const std::string& name, const std::string& country);
    DbStatus findPlayer(const std::string& secretHash, PlayerRecord& out);
    /// One statement that adds the match to the player's totals of `day`.
    DbStatus addResult(int day, int64_t playerId, const PostedResult& result);
    DbStatus readBoard(int day, int rowsPerTable, Board& out);
    DbStatus readTotals(int day, int64_t playerId, Totals& out);
    /// Runs the statements of `work` as the ones above run (for tables kept in files of their own).
    DbStatus runWork(const char* what, bool isRead, const std::function<DbStatus(pqxx::connection_base&)>& work);

private:
    struct Connection;
    /// A statement the watchdog keeps an eye on: its connection's socket and when it must end.
    struct Watched {
        int socket = -1;
        int64_t deadlineMs = 0;
        bool cutOff = false;
    };
    class Watch;

    std::unique_ptr<Connection> acquire(bool& reused);
    void release(std::unique_ptr<Connection> connection);
    void applySchema(Connection& connection);
    /// Runs `work` on a pooled connection. A failure drops every idle connection (after a
    /// database restart they are all dead); a read that failed on a reused one is tried once
    /// more on a fresh one. A write is never repeated: it may have been applied.
    template <typename Work>
    DbStatus run(const char* what, bool isRead, Work work);
    void watchdog();
    void probe();

    std::string mUrl;
    std::size_t mMaxIdle;
    int64_t mTimeoutMs;
    int64_t mProbeMs;
    std::mutex mMutex;
    std::vector<std::unique_ptr<Connection>> mIdle;
    std::atomic<bool> mSchemaReady{false};
    DatabaseHealth mHealth;
    std::atomic<uint64_t> mFailed{0};
    std::atomic<uint64_t> mCutOff{0};
    std::atomic<int64_t> mLastErrorLogMs{0};

    mutable std::mutex mWatchMutex;
    std::map<uint64_t, Watched> mWatched;
    uint64_t mNextWatch = 0;
    std::mutex mStopMutex;
    std::condition_variable mStopWake;
    bool mStopping = false;
    std::thread mWatchdog;
    std::thread mProbe;
};

/// `url` with the connection options the service relies on, unless it sets them itself: the
/// connect time-out, TCP keepalives and a TCP user time-out (a peer that stopped acknowledging
/// is given up on). Works for both the key=value and the URL form.
std::string withConnectionOptions(const std::string& url, const Settings& settings);

} // namespace leaderboard
