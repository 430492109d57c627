// A primary and its synchronous hot standby: the service writes to the primary and reads the
// day's tables from the standby; then the primary dies, the standby is promoted, and the
// service finds the new primary through its multi-host connection string, without a restart.

#include "online/NetworkData.h"
#include "server/tests/support/TestHttpClient.h"
#include "server/tests/support/TestServer.h"

#include <pqxx/pqxx>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

std::string pairDir()
{
    std::ifstream state(BRIMFROST_TEST_PAIR_STATE);
    std::string dir;
    std::getline(state, dir);
    return dir;
}

std::string url(const std::string& socketDirs)
{
    return "host=" + socketDirs + " user=brimfrost dbname=brimfrost target_session_attrs=read-write";
}

int64_t queryOn(const std::string& socketDir, const std::string& sql)
{
    pqxx::connection connection("host=" + socketDir + " user=brimfrost dbname=brimfrost");
    return pqxx::nontransaction(connection).exec(sql)[0][0].as<int64_t>();
}

void pairCommand(const std::string& command)
{
    std::string line = std::string(BRIMFROST_PG_CLUSTER) + " " + command + " " + pairDir();
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

class ReplicationTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        ASSERT_FALSE(primary.empty()) << "no primary and standby: run through ctest (fixture server_pair_start)";
        // The schema is there once a service has connected; each case starts with empty tables.
        leaderboard::Settings settings = looseSettings();
        ASSERT_EQ(leaderboard::Database(settings, url(primary + "," + standby)).open(), leaderboard::DbStatus::kOk);
        pqxx::connection connection(url(primary + "," + standby));
        pqxx::nontransaction(connection).exec("TRUNCATE challenge_results, daily_totals, post_keys, players RESTART IDENTITY");
    }

    const std::string primary = pairDir();
    const std::string standby = primary + "/standby";
};

// Board reads from the standby have a database thread of their own: with the primary frozen
// the tables are still read fresh from the standby, past the time a board from memory may be
// served, and the caller's own totals come from its row there.
TEST_F(ReplicationTest, WithThePrimaryFrozenTheTablesStillComeFromTheStandby)
{
    leaderboard::Settings settings = looseSettings();
    settings.databaseUrl = "host=" + primary + " user=brimfrost dbname=brimfrost";
    settings.boardDatabaseUrl = "host=" + standby + " user=brimfrost dbname=brimfrost";
    startService(settings);
    LeadeboardLoginData player = registerPlayer();
    ASSERT_EQ(post(player, 30, 1), 200);
    {
        FrozenDatabase frozen(primary);
        TestHttpAnswer health;
        for (int i = 0; i < 100 && health.status != 503; ++i) {
            health = httpRequest(port(), "GET", "/healthz");
            usleep(20000);
        }
        EXPECT_EQ(health.status, 503);
        EXPECT_EQ(health.body, "{\"status\":\"degraded\",\"database\":\"away\",\"boards\":\"up\"}");
        advance(2 * settings.boardStaleMs);
        ReadBoard board = readBoard(player.id);
        ASSERT_EQ(board.status, 200);
        ASSERT_EQ(board.scores.size(), 1u);
        EXPECT_EQ(board.me.score, 30);
        EXPECT_EQ(board.me.gold, 1);
        std::string metrics = httpRequest(port(), "GET", "/metrics").body;
        EXPECT_NE(metrics.find("\nleaderboard_db_up 0\n"), std::string::npos);
        EXPECT_NE(metrics.find("\nleaderboard_board_db_up 1\n"), std::string::npos);
        EXPECT_NE(metrics.find("\nleaderboard_board_db_pool_threads 1\n"), std::string::npos);
    }
}

TEST_F(ReplicationTest, BoardsFromTheStandbyAndAFailoverWithoutARestart)
{
    leaderboard::Settings settings = looseSettings();
    settings.databaseUrl = url(primary + "," + standby);
    settings.boardDatabaseUrl = "host=" + standby + " user=brimfrost dbname=brimfrost";
    startService(settings);

    LeadeboardLoginData player = registerPlayer();
    LeadeboardLoginData other = registerPlayer();
    ASSERT_EQ(post(player, 30, 1), 200);
    ASSERT_EQ(post(other, 20), 200);
    EXPECT_EQ(queryOn(standby, "SELECT pg_is_in_recovery()::int"), 1);
    // Acknowledged means replayed on the standby too: the board read from there shows both.
    ReadBoard board = readBoard(other.id);
    ASSERT_EQ(board.status, 200);
    ASSERT_EQ(board.scores.size(), 2u);
    EXPECT_EQ(board.scores[1].score, 30);
    EXPECT_EQ(board.me.score, 20);
    EXPECT_EQ(queryOn(standby, "SELECT count(*) FROM daily_totals"), 2);

    // The primary dies; acknowledged posts are all on the standby, which takes over.
    ASSERT_EQ(std::system((std::string(BRIMFROST_PG_CLUSTER) + " stop " + primary).c_str()), 0);
    EXPECT_EQ(post(player, 10), 503);
    pairCommand("promote");
    EXPECT_EQ(queryOn(standby, "SELECT pg_is_in_recovery()::int"), 0);
    EXPECT_EQ(post(player, 10), 200);
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 200);
    advance(1000);
    board = readBoard(player.id);
    ASSERT_EQ(board.status, 200);
    EXPECT_EQ(board.me.score, 40);
    EXPECT_EQ(board.me.gold, 1);
    EXPECT_EQ(queryOn(standby, "SELECT sum(score) FROM daily_totals"), 60);
}

} // namespace
