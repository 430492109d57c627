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

const char* kFindPlayer = "SELECT id, country FROM players WHERE secret_sha256 = $1";
const char* kInsertPlayer = "INSERT INTO players (secret_sha256, name, country) VALUES ($1, $2, $3) "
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

// Adds in one statement, so concurrent posts of one player lose nothing. The order number
// moves only with the table it orders: a post without a medal keeps the player's medal rank.
const char* const Database::kAddResultSql =
    "INSERT INTO daily_totals AS t (day, player_id, score, gold, silver, bronze, name, country, score_seq, medal_seq) "
    "SELECT $1, $2, $3, $4, $5, $6, $7, $8, s, s FROM nextval('daily_totals_seq') AS s "
    "ON CONFLICT (day, player_id) DO UPDATE SET "
    "score = t.score + EXCLUDED.score, gold = t.gold + EXCLUDED.gold, silver = t.silver + EXCLUDED.silver, "
    "bronze = t.bronze + EXCLUDED.bronze, name = EXCLUDED.name, country = EXCLUDED.country, "
    "score_seq = CASE WHEN EXCLUDED.score > 0 THEN EXCLUDED.score_seq ELSE t.score_seq END, "
    "medal_seq = CASE WHEN EXCLUDED.gold + EXCLUDED.silver + EXCLUDED.bronze > 0 "
    "THEN EXCLUDED.medal_seq ELSE t.medal_seq END";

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
        if (url.find(std::string(key) + "=") != std::string::npos) {
            continue;
        }
        if (isUri) {
            result += (result.find('?') == std::string::npos ? "?" : "&") + std::string(key) + "=" + value;
        } else {
            result += " " + std::string(key) + "=" + value;
        }
    }
    return result;
}

struct Database::Connection {
    explicit Connection(const std::string& url) : connection(url) {}
    pqxx::connection connection;
};

// Keeps the watchdog's eye on one statement (or a connection's setup) while it runs.
class Database::Watch {
public:
    Watch(Database& database, int socket) : mDatabase(database)
    {
        std::lock_guard lock(mDatabase.mWatchMutex);
        mId = mDatabase.mNextWatch++;
        mDatabase.mWatched[mId] = {socket, DatabaseHealth::nowMs() + mDatabase.mTimeoutMs, false};
    }
    ~Watch()
    {
        std::lock_guard lock(mDatabase.mWatchMutex);
        mDatabase.mWatched.erase(mId);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool cutOff() const
    {
        std::lock_guard lock(mDatabase.mWatchMutex);
        return mDatabase.mWatched.at(mId).cutOff;
    }

private:
    Database& mDatabase;
    uint64_t mId = 0;
};

Database::Database(const Settings& settings)
    : mUrl(withConnectionOptions(settings.databaseUrl, settings)),
      mMaxIdle(static_cast<std::size_t>(settings.dbConnections)),
      mTimeoutMs(settings.dbTimeoutMs),
      mProbeMs(settings.dbProbeMs),
      mWatchdog([this] { watchdog(); }),
      mProbe([this] { probe(); })
{
}

Database::~Database()
{
    {
        std::lock_guard lock(mStopMutex);
        mStopping = true;
    }
    mStopWake.notify_all();
    mWatchdog.join();
    mProbe.join();
}

void Database::watchdog()
{
    std::unique_lock stopLock(mStopMutex);
    while (!mStopWake.wait_for(stopLock, kWatchdogTick, [this] { return mStopping; })) {
        int64_t now = DatabaseHealth::nowMs();
        {
            std::lock_guard lock(mWatchMutex);
            for (auto& [id, watched] : mWatched) {
                if (!watched.cutOff && now > watched.deadlineMs) {
                    // The blocked call returns with a broken connection; the socket stays open
                    // until its owner closes it, so no other file can take its number meanwhile.
                    shutdown(watched.socket, SHUT_RDWR);
                    watched.cutOff = true;
                    ++mCutOff;
                }
            }
        }
        mHealth.checkProbe(now, mProbeMs);
    }
}

void Database::probe()
{
    std::unique_lock stopLock(mStopMutex);
    while (!mStopWake.wait_for(stopLock, std::chrono::milliseconds(mProbeMs), [this] { return mStopping; })) {
        stopLock.unlock();
        mHealth.probeStarted(DatabaseHealth::nowMs());
        run("probe", true, [](pqxx::connection& c) {
            pqxx::nontransaction(c).exec("SELECT 1");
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
            auto connection = std::move(mIdle.back());
            mIdle.pop_back();
            return connection;
        }
    }
    // Throws when the database cannot be reached; run() turns that into kUnavailable.
    auto connection = std::make_unique<Connection>(mUrl);
    pqxx::connection& c = connection->connection;
    Watch watch(*this, c.sock());
    // A statement that hangs (a lock, a dying server) ends on the server's side too.
    pqxx::nontransaction(c).exec("SET statement_timeout = " + std::to_string(mTimeoutMs));
    if (!mSchemaReady) {
        applySchema(*connection);
    }
    c.prepare("find_player", kFindPlayer);
    c.prepare("insert_player", kInsertPlayer);
    c.prepare("add_result", kAddResultSql);
    c.prepare("read_board", kReadBoard);
    c.prepare("read_totals", kReadTotals);
    return connection;
}

void Database::release(std::unique_ptr<Connection> connection)
{
    std::lock_guard lock(mMutex);
    if (mIdle.size() < mMaxIdle) {
        mIdle.push_back(std::move(connection));
    }
}

void Database::applySchema(Connection& connection)
{
    pqxx::work work(connection.connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLockKey);
    work.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, name text NOT NULL, "
              "applied_at timestamptz NOT NULL DEFAULT now())");
    pqxx::result applied = work.exec("SELECT coalesce(max(version), 0) FROM schema_migrations");
    int current = applied[0][0].as<int>();
    for (std::size_t i = 0; i < kMigrationCount; ++i) {
        const Migration& migration = kMigrations[i];
        if (migration.version <= current) {
            continue;
        }
        work.exec(migration.sql);
        work.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", migration.version,
                         migration.name);
        stage::logInfo(kTag, "applied schema step %d (%s)", migration.version, migration.name);
    }
    work.commit();
    mSchemaReady = true;
}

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
                Watch watch(*this, connection->connection.sock());
                try {
                    status = work(connection->connection);
                } catch (...) {
                    cutOff = watch.cutOff();
                    throw;
                }
            }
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
                continue;
            }
            ++mFailed;
            std::string message = cutOff ? "no answer within " + std::to_string(mTimeoutMs) + " ms" : e.what();
            message.erase(std::find(message.begin(), message.end(), '\n'), message.end());
            if (cutOff || dynamic_cast<const pqxx::broken_connection*>(&e)) {
                mHealth.reportFailure(std::string(what) + " failed: " + message);
            } else {
                // A statement the database refused (a lock waited out, say): at most a line a
                // second, so that a crowd of them cannot flood the log.
                int64_t now = DatabaseHealth::nowMs();
                int64_t last = mLastErrorLogMs;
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
    return run("open", true, [](pqxx::connection&) { return DbStatus::kOk; });
}

DbStatus Database::insertPlayer(const std::string& secretHash, const std::string& name, const std::string& country)
{
    return run("insert player", false, [&](pqxx::connection& c) {
        pqxx::result result = pqxx::nontransaction(c).exec_prepared("insert_player", secretHash, name, country);
        return result.affected_rows() == 1 ? DbStatus::kOk : DbStatus::kConflict;
    });
}

DbStatus Database::findPlayer(const std::string& secretHash, PlayerRecord& out)
{
    return run("find player", true, [&](pqxx::connection& c) {
        pqxx::result result = pqxx::nontransaction(c).exec_prepared("find_player", secretHash);
        if (result.empty()) {
            return DbStatus::kNotFound;
        }
        out.id = result[0][0].as<int64_t>();
        out.country = result[0][1].as<std::string>();
        return DbStatus::kOk;
    });
}

DbStatus Database::addResult(int day, int64_t playerId, const PostedResult& r)
{
    return run("add result", false, [&](pqxx::connection& c) {
        pqxx::nontransaction(c).exec_prepared("add_result", day, playerId, r.score, r.gold, r.silver, r.bronze, r.name,
                                              r.country);
        return DbStatus::kOk;
    });
}

DbStatus Database::readBoard(int day, int rowsPerTable, Board& out)
{
    return run("read board", true, [&](pqxx::connection& c) {
        pqxx::result result = pqxx::nontransaction(c).exec_prepared("read_board", day, rowsPerTable);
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
            return a.totals.score != b.totals.score ? a.totals.score > b.totals.score : a.seq < b.seq;
        });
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
    return run("read totals", true, [&](pqxx::connection& c) {
        pqxx::result result = pqxx::nontransaction(c).exec_prepared("read_totals", day, playerId);
        if (result.empty()) {
            return DbStatus::kNotFound;
        }
        out = readTotalsRow(result[0], 0);
        return DbStatus::kOk;
    });
}

DbStatus Database::runWork(const char* what, bool isRead,
                           const std::function<DbStatus(pqxx::connection_base&)>& work)
{
    return run(what, isRead, [&](pqxx::connection& c) { return work(c); });
}

} // namespace leaderboard
