// Several instances share one database through pgbouncer in transaction mode: each statement
// may run on another server connection, so none may rely on a statement prepared before.

#include "online/NetworkData.h"
#include "server/tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class PoolerTest : public ServerTest {
protected:
    // The pooler is stopped last, so it is still there for whatever the base fixture does while
    // shutting down.
    void TearDown() override
    {
        ServerTest::TearDown();
        cluster("pooler-stop");
    }
};

TEST_F(PoolerTest, TheServiceWorksThroughAPoolerInTransactionMode)
{
    cluster("pooler");
    leaderboard::Settings settings = looseSettings();
    // The host is a directory, so libpq connects through a Unix socket there, and the port is part
    // of the socket's file name.
    settings.databaseUrl = "host=" + clusterDir() + "/pooler port=6432 user=brimfrost dbname=brimfrost";
    settings.preparedStatements = false;
    startService(settings);
    LeadeboardLoginData player = registerPlayer();
    ASSERT_EQ(postWithKey(player, "first", 30, 1), 200);
    // The retry may reach another server connection, yet must find the key stored by the first
    // post.
    ASSERT_EQ(postWithKey(player, "first", 30, 1), 200);
    std::vector<std::thread> threads;
    std::atomic<int> refused{0};
    // 32 threads with 4 posts each make 128 posts at once for one player's row.
    for (int t = 0; t < 32; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 4; ++i) {
                refused += post(player, 10) != 200;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(refused, 0);
    ReadBoard board = readBoard(player.id);
    ASSERT_EQ(board.status, 200);
    // The keyed post counts once and no concurrent addition is lost: 30 + 1280 = 1310.
    EXPECT_EQ(board.me.score, 30 + 32 * 4 * 10);
    EXPECT_EQ(board.me.gold, 1);
    ASSERT_EQ(board.scores.size(), 1u);
    EXPECT_EQ(board.scores[0].userid, player.id);
}

} // namespace
