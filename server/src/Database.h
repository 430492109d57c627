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
class result;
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

/// What became of a posted result, besides the database failing.
enum class PostVerdict {
    kStored,
    /// Its idempotency key was stored before with the same body: stored once already.
    kRepeated,
    /// Its idempotency key was stored before with another body.
    kKeyReused,
    kBanned,
    /// The day's points or medals would pass their caps.
    kOverDailyCap,
    /// More points than the play since the last accepted post can give.
    kOverPace,
    /// A medal sooner after the last one than a championship can be played.
    kOverMedalPace,
    /// The player is gone (an id that never posted, expired).
    kUnknownPlayer,
};

/// A post as the database checks and stores it.
struct PostRequest {
    int day = 0;
    int64_t playerId = 0;
    int64_t nowMs = 0;
    /// Empty: no idempotency key.
    std::string key;
    /// SHA-256 of the body, so that a key reused for another result is told apart.
    std::string bodyHash;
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
    /// The statement that checks and adds a result: $1 day, $2 player, $3 score, $4 gold,
    /// $5 silver, $6 bronze, $7 name, $8 country, $9 now (ms), $10 idempotency key ('' none),
    /// $11 body hash, $12 points per second (0 none), $13 ms between medals (0 none), $14 points
    /// a day, $15 medals a day. It answers one row, the verdict, or none for an unknown player.
    static const char* const kAddResultSql;

    /// Speaks to `url` with the connections, time-outs, probe interval and statement mode of
    /// `settings` (without prepared statements each is sent with its parameters, as a pooler in
    /// transaction mode needs); `applySchema` false for a database this service only reads (a
    /// hot standby).
    Database(const Settings& settings, const std::string& url, bool applySchema = true);
    ~Database();

    const DatabaseHealth& health() const { return mHealth; }
    /// Statements that failed, and those of them cut off by the watchdog, since the start.
    uint64_t failedStatements() const { return mFailed; }
    uint64_t cutOffStatements() const { return mCutOff; }

    /// Connects once and applies the schema; kUnavailable when the database cannot be reached yet.
    DbStatus open();
    DbStatus insertPlayer(const std::string& secretHash, const std::string& name, const std::string& country,
                          int64_t nowMs);
    DbStatus findPlayer(const std::string& secretHash, PlayerRecord& out);
    /// One statement that checks the post against `bounds` and its key, and adds the match to
    /// the player's totals of the day when it passes. kConflict: a post with the same key was
    /// being stored at the same moment (nothing was stored by this one; ask again).
    DbStatus addResult(const PostRequest& post, const PostedResult& result, const PostBounds& bounds,
                       PostVerdict& verdict);
    /// Removes idempotency keys made before `keysBeforeMs` and ids that never posted made before
    /// `idsBeforeMs`, a bounded batch of each; the number of players removed goes to `removedIds`.
    DbStatus sweep(int64_t keysBeforeMs, int64_t idsBeforeMs, int64_t& removedIds);
    /// The players with a row on `day` (an operator finds a public id among them).
    DbStatus dayPlayers(int day, std::vector<int64_t>& out);
    /// Bans a player: its rows go and its posts are refused from now on.
    DbStatus banPlayer(int64_t playerId);
    /// Gives a player `name` in its rows and in every later post.
    DbStatus overrideName(int64_t playerId, const std::string& name);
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

    template <typename... Args>
    pqxx::result execute(Connection& connection, const char* name, const char* sql, Args&&... args);

    std::string mUrl;
    std::size_t mMaxIdle;
    bool mPrepared;
    bool mApplySchema;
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
