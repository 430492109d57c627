// A primary and its synchronous hot standby: the service writes to the primary and reads the
// day's tables from the standby; then the primary dies, the standby is promoted, and the
// service finds the new primary through its multi-host connection string, without a restart.

#include "online/NetworkData.h"
#include "server/tests/support/TestHttpClient.h"
#include "server/tests/support/TestServer.h"

#include <pqxx/pqxx>

#include <gtest/gtest.h>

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

TEST_F(ServerTest, BoardsFromTheStandbyAndAFailoverWithoutARestart)
{
    const std::string primary = pairDir();
    ASSERT_FALSE(primary.empty()) << "no primary and standby: run through ctest (fixture server_pair_start)";
    const std::string standby = primary + "/standby";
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
