/*
 * Runs the service's SQL on a pool of PostgreSQL connections. A public call hands its statements
 * as a lambda to run(), which takes a connection from acquire(), registers it with the watchdog,
 * gives it back through release() and turns exceptions into kUnavailable. Two threads live as long
 * as the object: one cuts off statements past their deadline, the other probes the database.
 * mMutex guards the idle connections, mWatchMutex the watched statements and mStopMutex the stop
 * flag; run() and the watchdog both report to mHealth.
 */
#include "server/src/Database.h"

#include "server/src/Migrations.h"

#include "stage/base/Log.h"

#include <pqxx/pqxx>

#include <sys/socket.h>

#include <algorithm>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard DB";

// Any number; it only keeps two instances starting at once from applying the schema together.
constexpr long kSchemaLockKey = 0x42726d66;

// How often the watchdog looks for statements past their time.
constexpr auto kWatchdogTick = std::chrono::milliseconds(20);

// A banned player is still found here; the ban takes effect in the verdict of kAddResultSql.
const char* kFindPlayer = "SELECT id, country FROM players WHERE secret_sha256 = $1";
// A taken hash raises no error but inserts zero rows, which insertPlayer() reports as kConflict.
const char* kInsertPlayer = "INSERT INTO players (secret_sha256, name, country, created_ms) VALUES ($1, $2, $3, $4) "
                            "ON CONFLICT (secret_sha256) DO NOTHING";
// Both tables in one query; each half is an index scan of its partial index.
const char* kReadBoard =
    "(SELECT 0, player_id, score, gold, silver, bronze, country, name, score_seq FROM daily_totals "
    " WHERE day = $1 AND score > 0 ORDER BY score DESC, score_seq LIMIT $2) "
    "UNION ALL "
    "(SELECT 1, player_id, score, gold, silver, bronze, country, name, medal_seq FROM daily_totals "
    " WHERE day = $1 AND gold + silver + bronze > 0 ORDER BY gold DESC, silver DESC, bronze DESC, medal_seq LIMIT $2)";
const char* kReadTotals =
    "SELECT score, gold, silver, bronze, country FROM daily_totals WHERE day = $1 AND player_id = $2";
// Bounded batches, so that one sweep never holds a database thread for long.
const char* kExpireKeys = "DELETE FROM post_keys WHERE ctid = ANY (ARRAY("
                          "SELECT ctid FROM post_keys WHERE created_ms < $1 LIMIT 10000))";
// The conditions stand on the deleted rows themselves as well, so that a player posting right
// now (whose row a post has locked) is checked again once the post is done, and kept.
const char* kExpireIds = "DELETE FROM players WHERE NOT posted AND created_ms < $1 AND id IN ("
                         "SELECT id FROM players WHERE NOT posted AND created_ms < $1 LIMIT 10000)";
const char* kDayPlayers = "SELECT player_id FROM daily_totals WHERE day = $1";
const char* kBanPlayer = "UPDATE players SET banned = true WHERE id = $1";
const char* kDropRows = "DELETE FROM daily_totals WHERE player_id = $1";
const char* kOverrideName = "UPDATE players SET name_override = $2 WHERE id = $1";
const char* kRenameRows = "UPDATE daily_totals SET name = $2 WHERE player_id = $1";

// The texts must match those of the CASE in kAddResultSql exactly. A verdict without an entry here
// would come out of addResult() as kUnknownPlayer.
const std::pair<const char*, PostVerdict> kVerdicts[] = {
    {"ok", PostVerdict::kStored},          {"repeated", PostVerdict::kRepeated},
    {"key reused", PostVerdict::kKeyReused}, {"banned", PostVerdict::kBanned},
    {"daily", PostVerdict::kOverDailyCap}, {"pace", PostVerdict::kOverPace},
    {"medal", PostVerdict::kOverMedalPace},
};

// Reads five neighbouring columns in the order score, gold, silver, bronze, country. kReadBoard
// has them from column 2 and kReadTotals from column 0, so a change to either select list must
// keep this order.
Totals readTotalsRow(const pqxx::row& row, int first)
{
    Totals totals;
    totals.score = row[first].as<int64_t>();
    totals.gold = row[first + 1].as<int>();
    totals.silver = row[first + 2].as<int>();
    totals.bronze = row[first + 3].as<int>();
    totals.country = row[first + 4].as<std::string>();
    return totals;
}

} // namespace

// Checks and adds in one statement, so concurrent posts of one player lose nothing and pass
// no bound: the player's row is locked while the verdict is made, and the pace is measured
// from the last accepted post. A post whose key was stored before is not stored again. The
// order number moves only with the table it orders: a post without a medal keeps the player's
// medal rank. Every parameter is cast where it stands, as pgbench sends each as one of its own.
const char* const Database::kAddResultSql =
    "WITH verdict AS ("
    " SELECT p.id, p.name_override, CASE"
    "  WHEN p.banned THEN 'banned'"
    "  WHEN k.body_sha256 IS NOT NULL THEN CASE WHEN k.body_sha256 = $11::text THEN 'repeated' ELSE 'key reused' END"
    "  WHEN coalesce(d.score, 0) + $3::bigint > $14::bigint"
    "   OR coalesce(d.gold + d.silver + d.bronze, 0) + $4::integer + $5::integer + $6::integer > $15::integer"
    "   THEN 'daily'"
    "  WHEN $12::integer > 0"
    "   AND $3::bigint * 1000 > $12::integer * ($9::bigint - coalesce(p.last_post_ms, p.created_ms))"
    "   THEN 'pace'"
    "  WHEN $13::bigint > 0 AND $4::integer + $5::integer + $6::integer > 0"
    "   AND $9::bigint - coalesce(p.last_medal_ms, p.created_ms) < $13::bigint"
    "   THEN 'medal'"
    "  ELSE 'ok' END AS verdict"
    " FROM players p"
    " LEFT JOIN daily_totals d ON d.day = $1::integer AND d.player_id = p.id"
    " LEFT JOIN post_keys k ON k.player_id = p.id AND k.key = $10::text"
    " WHERE p.id = $2::bigint FOR UPDATE OF p), "
    "moved AS ("
    " UPDATE players p SET last_post_ms = $9::bigint, posted = true,"
    "  last_medal_ms = CASE WHEN $4::integer + $5::integer + $6::integer > 0 THEN $9::bigint ELSE p.last_medal_ms END"
    " FROM verdict v WHERE p.id = v.id AND v.verdict = 'ok'), "
    "keyed AS ("
    " INSERT INTO post_keys (player_id, key, body_sha256, created_ms)"
    " SELECT v.id, $10::text, $11::text, $9::bigint FROM verdict v WHERE v.verdict = 'ok' AND $10::text <> ''), "
    "added AS ("
    " INSERT INTO daily_totals AS t (day, player_id, score, gold, silver, bronze, name, country, score_seq, medal_seq)"
    " SELECT $1::integer, v.id, $3::bigint, $4::integer, $5::integer, $6::integer,"
    "  coalesce(v.name_override, $7::text), $8::text, s, s"
    " FROM verdict v, nextval('daily_totals_seq') AS s WHERE v.verdict = 'ok'"
    " ON CONFLICT (day, player_id) DO UPDATE SET"
    " score = t.score + EXCLUDED.score, gold = t.gold + EXCLUDED.gold, silver = t.silver + EXCLUDED.silver,"
    " bronze = t.bronze + EXCLUDED.bronze, name = EXCLUDED.name, country = EXCLUDED.country,"
    " score_seq = CASE WHEN EXCLUDED.score > 0 THEN EXCLUDED.score_seq ELSE t.score_seq END,"
    " medal_seq = CASE WHEN EXCLUDED.gold + EXCLUDED.silver + EXCLUDED.bronze > 0"
    " THEN EXCLUDED.medal_seq ELSE t.medal_seq END) "
    "SELECT verdict FROM verdict";

std::string withConnectionOptions(const std::string& url, const Settings& settings)
{
    const bool isUri = url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0;
    const std::pair<const char*, std::string> options[] = {
        {"connect_timeout", std::to_string(settings.dbConnectTimeoutS)},
        {"keepalives", "1"},
        {"keepalives_idle", "10"},
        {"keepalives_interval", "5"},
        {"keepalives_count", "3"},
        {"tcp_user_timeout", std::to_string(settings.dbTimeoutMs)},
    };
    std::string result = url;
    for (const auto& [key, value] : options) {
        // An option already in the url wins. The "=" belongs to the search, so that
        // "keepalives_idle=" in the url is not taken for "keepalives".
        if (url.find(std::string(key) + "=") != std::string::npos) {
            continue;
        }
        if (isUri) {
            // The search is in result, not url, so that only the first option added to a URL
            // without a query gets "?". With a connect time-out of 3 this gives
            // "?connect_timeout=3&keepalives=1" and so on.
            result += (result.find('?') == std::string::npos ? "?" : "&") + std::string(key) + "=" + value;
        } else {
            result += " " + std::string(key) + "=" + value;
        }
    }
    return result;
}

// The list of prepared names lives and dies with its connection, because the server forgets
// prepared statements when the session ends; a fresh connection starts with none.
struct Database::Connection {
    explicit Connection(const std::string& url) : connection(url) {}
    pqxx::connection connection;
    /// The statements prepared on this connection so far, by name.
    std::vector<const char*> prepared;
};

// Keeps the watchdog's eye on one statement (or a connection's setup) while it runs.
class Database::Watch {
public:
    Watch(Database& database, int socket) : mDatabase(database)
    {
        std::lock_guard lock(mDatabase.mWatchMutex);
        mId = mDatabase.mNextWatch++;
        // The deadline is fixed when the watch begins: with a time-out of 2000 ms, a statement is
        // due 2000 ms from now, however many steps the watched work has.
        mDatabase.mWatched[mId] = {socket, DatabaseHealth::nowMs() + mDatabase.mTimeoutMs, false};
    }
    // A Watch must go before its connection does. Once the socket is closed its number can be
    // given to another file, and an entry left behind would make the watchdog shut that one down.
    ~Watch()
    {
        std::lock_guard lock(mDatabase.mWatchMutex);
        mDatabase.mWatched.erase(mId);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // The entry exists from the constructor to the destructor, so at() finds it as long as it is
    // asked through a live Watch. The lock is needed because the watchdog sets the flag from its
    // own thread.
    bool cutOff() const
    {
        std::lock_guard lock(mDatabase.mWatchMutex);
        return mDatabase.mWatched.at(mId).cutOff;
    }

private:
    Database& mDatabase;
    uint64_t mId = 0;
};

// No connection is made by the constructor itself. The threads are declared as the last members
// and so start last, when the mutexes, the health state and the time-outs they use are already
// initialised; keep them last when adding members.
Database::Database(const Settings& settings, const std::string& url, bool applySchema)
    : mUrl(withConnectionOptions(url, settings)),
      mMaxIdle(static_cast<std::size_t>(settings.dbConnections)),
      mPrepared(settings.preparedStatements),
      mApplySchema(applySchema),
      mTimeoutMs(settings.dbTimeoutMs),
      mProbeMs(settings.dbProbeMs),
      mWatchdog([this] { watchdog(); }),
      mProbe([this] { probe(); })
{
}

// Each statement is prepared on a connection when it is first used there, so a reader prepares
// only what it reads.
template <typename... Args>
pqxx::result Database::execute(Connection& connection, const char* name, const char* sql, Args&&... args)
{
    // Without a transaction block each statement commits by itself. The object lasts only for this
    // call, since a connection takes one transaction object at a time and work such as sweep()
    // calls execute() twice.
    pqxx::nontransaction work(connection.connection);
    if (!mPrepared) {
        return work.exec_params(sql, std::forward<Args>(args)...);
    }
    // Names are compared as pointers, not as text. Each name therefore has to come from a single
    // literal: a second literal with the same text may have another address, and preparing the
    // same name twice on one connection fails.
    if (std::find(connection.prepared.begin(), connection.prepared.end(), name) == connection.prepared.end()) {
        connection.connection.prepare(name, sql);
        // Noted only after prepare() succeeded, so a statement that could not be prepared is not
        // taken for a ready one.
        connection.prepared.push_back(name);
    }
    return work.exec_prepared(name, std::forward<Args>(args)...);
}

Database::~Database()
{
    {
        // The flag is set under the mutex the waits use. Otherwise a thread that had just tested
        // it, but was not yet waiting, could miss the wake-up and sleep through another interval,
        // which for the probe is mProbeMs.
        std::lock_guard lock(mStopMutex);
        mStopping = true;
    }
    mStopWake.notify_all();
    // Both threads use members of this object, so they are joined before any member is destroyed.
    mWatchdog.join();
    mProbe.join();
}

void Database::watchdog()
{
    std::unique_lock stopLock(mStopMutex);
    // wait_for() gives false when a tick passed and true when stopping. The deadlines are looked
    // at only once a tick, so a statement with 2000 ms is cut off some 20 ms late at worst, plus
    // scheduling.
    while (!mStopWake.wait_for(stopLock, kWatchdogTick, [this] { return mStopping; })) {
        int64_t now = DatabaseHealth::nowMs();
        {
            std::lock_guard lock(mWatchMutex);
            for (auto& [id, watched] : mWatched) {
                // An entry stays in the map until its owner wakes up and removes it, so the flag
                // keeps later ticks from shutting and counting the same statement again.
                if (!watched.cutOff && now > watched.deadlineMs) {
                    // The blocked call returns with a broken connection; the socket stays open
                    // until its owner closes it, so no other file can take its number meanwhile.
                    shutdown(watched.socket, SHUT_RDWR);
                    watched.cutOff = true;
                    ++mCutOff;
                }
            }
        }
        // Checked on this thread because the probe's own thread is blocked for as long as its
        // statement hangs.
        mHealth.checkProbe(now, mProbeMs);
    }
}

void Database::probe()
{
    std::unique_lock stopLock(mStopMutex);
    while (!mStopWake.wait_for(stopLock, std::chrono::milliseconds(mProbeMs), [this] { return mStopping; })) {
        // The mutex is let go while the probe runs. The watchdog needs it to wake from its wait,
        // so holding it here would stop the very thread that cuts off a hanging probe.
        stopLock.unlock();
        mHealth.probeStarted(DatabaseHealth::nowMs());
        // Sent as a read, so a stale pooled connection gets one retry on a fresh one before the
        // probe counts as failed. run() itself reports the outcome to mHealth, which is why the
        // returned status is not used.
        run("probe", true, [](Connection& c) {
            pqxx::nontransaction(c.connection).exec("SELECT 1");
            return DbStatus::kOk;
        });
        mHealth.probeEnded();
        stopLock.lock();
    }
}

std::unique_ptr<Database::Connection> Database::acquire(bool& reused)
{
    {
        std::lock_guard lock(mMutex);
        reused = !mIdle.empty();
        if (reused) {
            // The connection released last is taken first. The lock ends with this block, so a
            // slow connect below does not hold up threads that could use or return an idle
            // connection.
            auto connection = std::move(mIdle.back());
            mIdle.pop_back();
            return connection;
        }
    }
    // Throws when the database cannot be reached; run() turns that into kUnavailable.
    auto connection = std::make_unique<Connection>(mUrl);
    pqxx::connection& c = connection->connection;
    // The watch can start only when there is a socket; until then the connect time-out in the url
    // is the bound. From here on it covers the setup statements, the schema steps included.
    Watch watch(*this, c.sock());
    // A statement that hangs (a lock, a dying server) ends on the server's side too.
    pqxx::nontransaction(c).exec("SET statement_timeout = " + std::to_string(mTimeoutMs));
    // Two threads may both see the flag unset and go in. That does no harm: the lock in
    // applySchema() lets one pass at a time, and the later one finds the steps already recorded.
    if (mApplySchema && !mSchemaReady) {
        applySchema(*connection);
    }
    return connection;
}

void Database::release(std::unique_ptr<Connection> connection)
{
    std::lock_guard lock(mMutex);
    // The limit is on idle connections, not on open ones: a burst of callers may open more. What
    // does not fit is closed when the parameter is destroyed.
    if (mIdle.size() < mMaxIdle) {
        mIdle.push_back(std::move(connection));
    }
}

void Database::applySchema(Connection& connection)
{
    // All steps and their records share one transaction, so a step that fails undoes those applied
    // before it in this run, and the schema never stands ahead of schema_migrations.
    pqxx::work work(connection.connection);
    // Held until the transaction ends. A second instance waits here and reads the version only
    // afterwards, so it sees what the first one committed.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLockKey);
    work.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, name text NOT NULL, "
              "applied_at timestamptz NOT NULL DEFAULT now())");
    pqxx::result applied = work.exec("SELECT coalesce(max(version), 0) FROM schema_migrations");
    int current = applied[0][0].as<int>();
    for (std::size_t i = 0; i < kMigrationCount; ++i) {
        const Migration& migration = kMigrations[i];
        // Only the highest recorded version counts. At version 3, steps 1 to 3 are skipped and 4
        // is applied, so new steps need a higher number than every earlier one and must stand in
        // rising order; a lower number added later would be passed over.
        if (migration.version <= current) {
            continue;
        }
        work.exec(migration.sql);
        work.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", migration.version,
                         migration.name);
        stage::logInfo(kTag, "applied schema step %d (%s)", migration.version, migration.name);
    }
    work.commit();
    // Set only after the commit, so after a failure the next new connection tries the schema
    // again.
    mSchemaReady = true;
}

// Only an exception counts as a failure here. A status that `work` returns, such as kNotFound or
// kConflict, is an answer from the database: the connection goes back to the pool and health is
// reported as good. `work` may be called twice when isRead is set, so it must bear starting over.
template <typename Work>
DbStatus Database::run(const char* what, bool isRead, Work work)
{
    for (int attempt = 0;; ++attempt) {
        bool reused = false;
        bool cutOff = false;
        try {
            std::unique_ptr<Connection> connection = acquire(reused);
            DbStatus status;
            {
                // The inner block ends the watch before release(), so an idle connection is not
                // watched and cannot be shut down for a deadline of its last user.
                Watch watch(*this, connection->connection.sock());
                try {
                    status = work(*connection);
                } catch (...) {
                    // Asked here because unwinding past this block destroys the Watch and its
                    // entry with it.
                    cutOff = watch.cutOff();
                    throw;
                }
            }
            // Reached only without an exception. Otherwise unwinding destroys the connection and
            // so closes it, and a broken one does not return to the pool.
            release(std::move(connection));
            mHealth.reportSuccess();
            return status;
        } catch (const std::exception& e) {
            {
                std::lock_guard lock(mMutex);
                mIdle.clear();
            }
            // A statement cut off for its time is not tried again: the database is too slow.
            if (isRead && reused && !cutOff && attempt == 0) {
                // With the idle connections just dropped, acquire() normally has to connect anew.
                // A failure on a fresh connection is not retried, as a second one would fare no
                // better.
                continue;
            }
            ++mFailed;
            std::string message = cutOff ? "no answer within " + std::to_string(mTimeoutMs) + " ms" : e.what();
            // PostgreSQL messages often run over several lines; the first is kept, so that a
            // failure takes one log line. Without a line break nothing is erased.
            message.erase(std::find(message.begin(), message.end(), '\n'), message.end());
            // Only a lost connection or a cut-off statement counts against health. A statement the
            // database refused shows that it still answers.
            if (cutOff || dynamic_cast<const pqxx::broken_connection*>(&e)) {
                mHealth.reportFailure(std::string(what) + " failed: " + message);
            } else {
                // A statement the database refused (a lock waited out, say): at most a line a
                // second, so that a crowd of them cannot flood the log.
                int64_t now = DatabaseHealth::nowMs();
                int64_t last = mLastErrorLogMs;
                // Of several threads that read the same last time, the exchange lets one through
                // to log; the others find the value changed and stay silent.
                if (now - last >= 1000 && mLastErrorLogMs.compare_exchange_strong(last, now)) {
                    stage::logInfo(kTag, "%s failed: %s", what, message.c_str());
                }
            }
            return DbStatus::kUnavailable;
        }
    }
}

DbStatus Database::open()
{
    // The work is empty because acquire() already does what is wanted: it connects, and applies
    // the schema where that is due.
    return run("open", true, [](Connection&) { return DbStatus::kOk; });
}

DbStatus Database::insertPlayer(const std::string& secretHash, const std::string& name, const std::string& country,
                               int64_t nowMs)
{
    return run("insert player", false, [&](Connection& c) {
        pqxx::result result = execute(c, "insert_player", kInsertPlayer, secretHash, name, country, nowMs);
        return result.affected_rows() == 1 ? DbStatus::kOk : DbStatus::kConflict;
    });
}

DbStatus Database::findPlayer(const std::string& secretHash, PlayerRecord& out)
{
    return run("find player", true, [&](Connection& c) {
        pqxx::result result = execute(c, "find_player", kFindPlayer, secretHash);
        if (result.empty()) {
            return DbStatus::kNotFound;
        }
        out.id = result[0][0].as<int64_t>();
        out.country = result[0][1].as<std::string>();
        return DbStatus::kOk;
    });
}

DbStatus Database::addResult(const PostRequest& post, const PostedResult& r, const PostBounds& bounds,
                             PostVerdict& verdict)
{
    return run("add result", false, [&](Connection& c) {
        pqxx::result result;
        try {
            // The arguments stand in the order of $1 to $15. As an example of the pace check, with
            // 10 points per second and the last accepted post 30 s ago, 300 points pass (300000 is
            // not above 300000) and 301 are refused. The first matching case wins, so a repeated
            // post is answered as repeated even when the day's cap is reached.
            result = execute(c, "add_result", kAddResultSql, post.day, post.playerId, r.score, r.gold, r.silver,
                             r.bronze, r.name, r.country, post.nowMs, post.key, post.bodyHash, bounds.pointsPerSecond,
                             bounds.medalIntervalMs, bounds.dailyPoints, bounds.dailyMedals);
        } catch (const pqxx::unique_violation&) {
            // Only a key stored by a concurrent post collides: this statement stored nothing.
            return DbStatus::kConflict;
        }
        // Stands when no row comes back, that is when no player has this id.
        verdict = PostVerdict::kUnknownPlayer;
        if (!result.empty()) {
            std::string text = result[0][0].as<std::string>();
            for (const auto& [name, value] : kVerdicts) {
                if (text == name) {
                    verdict = value;
                }
            }
        }
        return DbStatus::kOk;
    });
}

DbStatus Database::readBoard(int day, int rowsPerTable, Board& out)
{
    return run("read board", true, [&](Connection& c) {
        pqxx::result result = execute(c, "read_board", kReadBoard, day, rowsPerTable);
        // Filled locally and moved to `out` at the end, so a read that fails half-way leaves `out`
        // as it was and a retry starts empty.
        Board board;
        for (const pqxx::row& row : result) {
            BoardRow entry;
            entry.playerId = row[1].as<int64_t>();
            entry.totals = readTotalsRow(row, 2);
            entry.name = row[7].as<std::string>();
            entry.seq = row[8].as<int64_t>();
            (row[0].as<int>() == 0 ? board.scores : board.medals).push_back(std::move(entry));
        }
        // The halves of a UNION ALL come in no promised order: put each in its board's order.
        std::sort(board.scores.begin(), board.scores.end(), [](const BoardRow& a, const BoardRow& b) {
            // Of two players with 900 points, the one with seq 4 stands above the one with seq 7.
            return a.totals.score != b.totals.score ? a.totals.score > b.totals.score : a.seq < b.seq;
        });
        // Must agree with the ORDER BY of the medal half in kReadBoard, whose LIMIT has already
        // chosen the rows by that order. One gold beats any number of silvers, and seq decides
        // only between equal medals.
        std::sort(board.medals.begin(), board.medals.end(), [](const BoardRow& a, const BoardRow& b) {
            const Totals& x = a.totals;
            const Totals& y = b.totals;
            if (x.gold != y.gold) {
                return x.gold > y.gold;
            }
            if (x.silver != y.silver) {
                return x.silver > y.silver;
            }
            return x.bronze != y.bronze ? x.bronze > y.bronze : a.seq < b.seq;
        });
        out = std::move(board);
        return DbStatus::kOk;
    });
}

DbStatus Database::readTotals(int day, int64_t playerId, Totals& out)
{
    return run("read totals", true, [&](Connection& c) {
        pqxx::result result = execute(c, "read_totals", kReadTotals, day, playerId);
        if (result.empty()) {
            // `out` is left untouched when the player has no row on that day.
            return DbStatus::kNotFound;
        }
        out = readTotalsRow(result[0], 0);
        return DbStatus::kOk;
    });
}

DbStatus Database::sweep(int64_t keysBeforeMs, int64_t idsBeforeMs, int64_t& removedIds)
{
    return run("sweep", false, [&](Connection& c) {
        // The two deletions commit separately, so keys removed here stay removed if the second one
        // fails. Each takes at most 10000 rows: 25000 expired keys need three sweeps. removedIds
        // is set only when both succeeded.
        execute(c, "expire_keys", kExpireKeys, keysBeforeMs);
        removedIds = execute(c, "expire_ids", kExpireIds, idsBeforeMs).affected_rows();
        return DbStatus::kOk;
    });
}

DbStatus Database::dayPlayers(int day, std::vector<int64_t>& out)
{
    return run("day players", true, [&](Connection& c) {
        // Cleared inside the work, so that a second attempt by run() does not add to rows of the
        // first.
        out.clear();
        for (const pqxx::row& row : execute(c, "day_players", kDayPlayers, day)) {
            out.push_back(row[0].as<int64_t>());
        }
        return DbStatus::kOk;
    });
}

DbStatus Database::banPlayer(int64_t playerId)
{
    return run("ban player", false, [&](Connection& c) {
        // The ban and the removal of the rows take effect together or not at all. The update comes
        // first because it locks the player's row, as a post does: a post under way finishes first
        // and its row is deleted too, and a later one waits and then finds the ban.
        pqxx::work work(c.connection);
        if (work.exec_params(kBanPlayer, playerId).affected_rows() == 0) {
            // Leaving without commit() rolls the transaction back.
            return DbStatus::kNotFound;
        }
        work.exec_params(kDropRows, playerId);
        work.commit();
        return DbStatus::kOk;
    });
}

DbStatus Database::overrideName(int64_t playerId, const std::string& name)
{
    return run("override name", false, [&](Connection& c) {
        // One transaction for both places a name is kept: name_override, which kAddResultSql
        // prefers to the posted name, and the rows already stored for any day. Updating the player
        // first makes a concurrent post wait, as in banPlayer().
        pqxx::work work(c.connection);
        if (work.exec_params(kOverrideName, playerId, name).affected_rows() == 0) {
            return DbStatus::kNotFound;
        }
        work.exec_params(kRenameRows, playerId, name);
        work.commit();
        return DbStatus::kOk;
    });
}

DbStatus Database::runWork(const char* what, bool isRead,
                           const std::function<DbStatus(pqxx::connection_base&)>& work)
{
    // The caller's work follows the rules of run(): it throws to report a failed statement, and
    // with isRead set it may be called a second time on another connection, so it should not keep
    // the reference it is given.
    return run(what, isRead, [&](Connection& c) { return work(c.connection); });
}

} // namespace leaderboard
