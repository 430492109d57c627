/*
 * Stores players and daily results in PostgreSQL and reads back the day's rankings. The public
 * calls hand run() a lambda with their statement; run() borrows a connection from acquire(), gives
 * it back through release() on success and turns exceptions into kUnavailable. A new connection
 * gets its session setup, then the schema if this process has not applied it yet, then the
 * prepared statements. Threads share the idle list under mMutex, while a borrowed connection
 * belongs to one call.
 */
#include "server/src/Database.h"

#include "server/src/Migrations.h"

#include "stage/base/Log.h"

#include <pqxx/pqxx>

#include <algorithm>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard DB";

// Any number; it only keeps two instances starting at once from applying the schema together.
constexpr long kSchemaLockKey = 0x42726d66;

// A statement that hangs (a lock, a dying server) must not hold a request thread for long.
const char* kSessionSetup = "SET statement_timeout = 5000";

const char* kFindPlayer = "SELECT id, country FROM players WHERE secret_sha256 = $1";
// A hash that is already taken inserts no row and raises no error, which insertPlayer() recognises
// by the affected row count.
const char* kInsertPlayer = "INSERT INTO players (secret_sha256, name, country) VALUES ($1, $2, $3) "
                            "ON CONFLICT (secret_sha256) DO NOTHING";
// Both tables in one query; each half is an index scan of its partial index.
const char* kReadBoard =
    "(SELECT 0, player_id, score, gold, silver, bronze, country, name, score_seq FROM daily_totals "
    " WHERE day = $1 AND score > 0 ORDER BY score DESC, score_seq LIMIT $2) "
    "UNION ALL "
    "(SELECT 1, player_id, score, gold, silver, bronze, country, name, medal_seq FROM daily_totals "
    " WHERE day = $1 AND gold + silver + bronze > 0 ORDER BY gold DESC, silver DESC, bronze DESC, medal_seq LIMIT $2)";
// The columns stand in the order readTotalsRow() expects, starting at 0.
const char* kReadTotals =
    "SELECT score, gold, silver, bronze, country FROM daily_totals WHERE day = $1 AND player_id = $2";

// Reads five neighbouring columns from `first` on: score, gold, silver, bronze, country. The board
// query has them at 2 to 6, the totals query at 0 to 4, so a change to either select list must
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

struct Database::Connection {
    explicit Connection(const std::string& url) : connection(url) {}
    pqxx::connection connection;
};

Database::Database(std::string url, std::size_t maxIdleConnections) : mUrl(std::move(url)), mMaxIdle(maxIdleConnections)
{
}

// Defined here because destroying the idle list needs the complete Connection type, which the
// header only declares.
Database::~Database() = default;

std::unique_ptr<Database::Connection> Database::acquire(bool& reused)
{
    {
        // The lock covers just the idle list. Connecting happens after it is released, so a slow
        // connect does not block threads that could take or return a connection.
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
    // Run outside a transaction block, so the setting lasts for the whole session. The temporary
    // ends with this statement, which leaves the connection free for the transaction in
    // applySchema().
    pqxx::nontransaction(c).exec(kSessionSetup);
    // Several threads may see false here at once; the advisory lock in applySchema() lines them
    // up, and the later ones find the steps already recorded.
    if (!mSchemaReady) {
        applySchema(*connection);
    }
    // Prepared statements belong to one connection, so each new one needs the full set. They come
    // after the schema because they name its tables.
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
    // With the idle list full, the connection is closed when the parameter is destroyed, after the
    // lock has gone.
    if (mIdle.size() < mMaxIdle) {
        mIdle.push_back(std::move(connection));
    }
}

void Database::applySchema(Connection& connection)
{
    // All steps share one transaction: an exception before the commit rolls back every step
    // together with its record.
    pqxx::work work(connection.connection);
    // Must come before the version is read, so that a waiting instance sees what the first one
    // committed. The lock ends with the transaction.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLockKey);
    work.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, name text NOT NULL, "
              "applied_at timestamptz NOT NULL DEFAULT now())");
    pqxx::result applied = work.exec("SELECT coalesce(max(version), 0) FROM schema_migrations");
    int current = applied[0][0].as<int>();
    for (std::size_t i = 0; i < kMigrationCount; ++i) {
        const Migration& migration = kMigrations[i];
        // An empty table gives 0. With version 2 recorded, steps 1 and 2 are skipped and step 3 is
        // applied.
        if (migration.version <= current) {
            continue;
        }
        work.exec(migration.sql);
        work.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", migration.version,
                         migration.name);
        stage::logInfo(kTag, "applied schema step %d (%s)", migration.version, migration.name);
    }
    work.commit();
    // Set after the commit, so that a failed attempt is repeated by the next new connection.
    mSchemaReady = true;
}

template <typename Work>
DbStatus Database::run(const char* what, bool isRead, Work work)
{
    for (int attempt = 0;; ++attempt) {
        // Declared outside the try block because the handler reads it. It stays false when
        // connecting itself fails, so that case is not retried.
        bool reused = false;
        try {
            // Owned inside the try block: if the work throws, unwinding closes this connection and
            // it does not go back to the idle list.
            std::unique_ptr<Connection> connection = acquire(reused);
            DbStatus status = work(connection->connection);
            release(std::move(connection));
            return status;
        } catch (const std::exception& e) {
            {
                std::lock_guard lock(mMutex);
                mIdle.clear();
            }
            // For a read, a first failure on a pooled connection may just mean that the connection
            // had died while idle. The attempt check limits the loop to two rounds.
            if (isRead && reused && attempt == 0) {
                continue;
            }
            std::string message = e.what();
            // Cuts the message at its first line break to keep the log entry on one line.
            message.erase(std::find(message.begin(), message.end(), '\n'), message.end());
            stage::logInfo(kTag, "%s failed: %s", what, message.c_str());
            return DbStatus::kUnavailable;
        }
    }
}

DbStatus Database::open()
{
    // The work is empty because acquire() already connects and applies the schema.
    return run("open", true, [](pqxx::connection&) { return DbStatus::kOk; });
}

DbStatus Database::insertPlayer(const std::string& secretHash, const std::string& name, const std::string& country)
{
    return run("insert player", false, [&](pqxx::connection& c) {
        pqxx::result result = pqxx::nontransaction(c).exec_prepared("insert_player", secretHash, name, country);
        // One affected row means the player was inserted; none means the hash existed.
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
        // Without a surrounding transaction the single statement commits by itself.
        pqxx::nontransaction(c).exec_prepared("add_result", day, playerId, r.score, r.gold, r.silver, r.bronze, r.name,
                                              r.country);
        return DbStatus::kOk;
    });
}

DbStatus Database::readBoard(int day, int rowsPerTable, Board& out)
{
    return run("read board", true, [&](pqxx::connection& c) {
        pqxx::result result = pqxx::nontransaction(c).exec_prepared("read_board", day, rowsPerTable);
        // Filled locally and moved to `out` at the end, so a failure halfway leaves the caller's
        // board untouched and a retry does not add rows twice.
        Board board;
        for (const pqxx::row& row : result) {
            BoardRow entry;
            // Column 0 tells which half the row came from, 1 is the player, 2 to 6 are the totals,
            // 7 the name and 8 that half's order number.
            entry.playerId = row[1].as<int64_t>();
            entry.totals = readTotalsRow(row, 2);
            entry.name = row[7].as<std::string>();
            entry.seq = row[8].as<int64_t>();
            (row[0].as<int>() == 0 ? board.scores : board.medals).push_back(std::move(entry));
        }
        // The halves of a UNION ALL come in no promised order: put each in its board's order.
        std::sort(board.scores.begin(), board.scores.end(), [](const BoardRow& a, const BoardRow& b) {
            // Must match the query's ORDER BY. Of two players with 50 points, the one with order
            // number 4 comes before the one with 9.
            return a.totals.score != b.totals.score ? a.totals.score > b.totals.score : a.seq < b.seq;
        });
        std::sort(board.medals.begin(), board.medals.end(), [](const BoardRow& a, const BoardRow& b) {
            const Totals& x = a.totals;
            const Totals& y = b.totals;
            // Medals are compared by kind, not by sum: one gold ranks above five silver.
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
            // No row means the player has no stored result for that day.
            return DbStatus::kNotFound;
        }
        out = readTotalsRow(result[0], 0);
        return DbStatus::kOk;
    });
}

} // namespace leaderboard
