/*
 * Exercises the engine's leaderboard work: login, download of the tables, the cache file with its
 * time stamp, and posting of championship results. A test fills the shared preferences, calls the
 * engine, and plays the host's part by calling onLeaderboardLogin() or onGetLeaderboard() itself.
 * It then compares the engine's tables, the preferences and the journal of calls that reached the
 * host. hostjournal::take() returns the journal and empties it, so an expectation covers just the
 * calls made since the previous take().
 */
#include "core/GameEngine.h"

#include "core/ChampRound.h"
#include "core/Timestamp.h"
#include "online/DataFiles.h"
#include "online/NetworkData.h"
#include "stage/jni/JniHelper.h"
#include "tests/core/UnreachableHost.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"

namespace {

// The rows arrive with 9 before 5, yet A with 5 is expected at index 0 later on, so the download's
// order is not kept. The "me" object feeds getUserData() and the stored country.
const char* kTables = R"({"scoredaily":[{"score":9,"name":"B","userid":"2"},{"score":5,"name":"A","userid":"1"}],)"
                      R"("medalsdaily":[{"gold":1,"name":"A","userid":"1"}],"me":{"score":7,"country":"FI"}})";

class GameEngineLeaderboardTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A fatal failure in SetUp() makes the framework skip the test body, so no test runs
        // without the Java environment that the journal needs.
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // Drops what was journalled during start-up, so that a test's first take() shows its own
        // calls.
        hostjournal::take();
    }

    /// The tables of kTables downloaded `age` seconds ago and kept in the cache file.
    void downloaded(int64_t age)
    {
        // The request carries this id and shows up in the journal as requestLeaderboard(u1), so it
        // has to be set before the reload.
        prefs().userid = "u1";
        engine().reloadLeaderboards();
        engine().onGetLeaderboard(0, kTables);
        // Must follow the answer, because onGetLeaderboard() stamps the cache with the current
        // time and would overwrite an older stamp.
        prefs().cachesync = Timestamp::getTime() - age;
        hostjournal::take();
    }
};

} // namespace

TEST_F(GameEngineLeaderboardTest, LoginIsSentOnce)
{
    engine().leaderboardLogin();
    // The second call comes while the first is still pending; the single journal entry shows that
    // it is dropped.
    engine().leaderboardLogin();
    EXPECT_TRUE(engine().isLoginPending());
    EXPECT_EQ(hostjournal::take(), "Network.requestLogin()\n");

    engine().onLeaderboardLogin(0, R"({"id":"u-17","name":"Bob"})");
    EXPECT_FALSE(engine().isLoginPending());
    EXPECT_EQ(prefs().userid, "u-17");
    EXPECT_EQ(prefs().username, "Bob");
    // The answer has no country, and the field stays as it was.
    EXPECT_EQ(prefs().country, "");
    // From here the id comes through the reopened store and not from the record in memory, so the
    // login must have saved it.
    reopenStore();
    EXPECT_EQ(stage::UserDefault::getInstance()->getStringForKey("userid"), "u-17");
}

TEST_F(GameEngineLeaderboardTest, FailedLoginsStoreNothing)
{
    struct Case {
        int errorCode;
        const char* data;
    };
    // The first case has a readable body with error code 1: the code alone must keep it from being
    // stored. In the second the code is 0 and the body cannot be parsed.
    for (const Case& c : {Case{1, R"({"id":"x","name":"y"})"}, Case{0, "not json"}, Case{0, ""}}) {
        prefs().userid = "";
        engine().leaderboardLogin();
        engine().onLeaderboardLogin(c.errorCode, c.data);
        EXPECT_FALSE(engine().isLoginPending()) << c.data;
        EXPECT_EQ(prefs().userid, "") << c.data;
    }
    // Three requests prove that a failure ends the wait. Had one login stayed pending, the next
    // would have been dropped, as in LoginIsSentOnce.
    EXPECT_EQ(hostjournal::take(), "Network.requestLogin()\nNetwork.requestLogin()\nNetwork.requestLogin()\n");
}

TEST_F(GameEngineLeaderboardTest, UnreachableHostLeavesNothingPending)
{
    prefs().userid = "u1";
    {
        // The host is out of reach for as long as this object lives, hence the inner block.
        UnreachableHost noHost;
        engine().leaderboardLogin();
        EXPECT_FALSE(engine().isLoginPending());
        engine().reloadLeaderboards();
        EXPECT_FALSE(engine().isLeaderboardPending());
        engine().loadLeaderboards();
        EXPECT_FALSE(engine().isLeaderboardPending());
    }
    EXPECT_EQ(hostjournal::take(), "");
    // Once the host is back the requests go out.
    engine().leaderboardLogin();
    // Nothing has been downloaded yet, so loading has no fresh cache to serve and turns into a
    // request.
    engine().loadLeaderboards();
    EXPECT_TRUE(engine().isLoginPending());
    EXPECT_TRUE(engine().isLeaderboardPending());
    EXPECT_EQ(hostjournal::take(), "Network.requestLogin()\nNetwork.requestLeaderboard(u1)\n");
}

TEST_F(GameEngineLeaderboardTest, AnswerIsCachedAndTimeStamped)
{
    prefs().userid = "u1";
    engine().reloadLeaderboards();
    // Dropped like a second login: one table request at a time.
    engine().reloadLeaderboards();
    EXPECT_EQ(hostjournal::take(), "Network.requestLeaderboard(u1)\n");
    // Taken before the answer, so that the stamp can be checked as not earlier than this moment.
    const int64_t before = Timestamp::getTime();
    engine().onGetLeaderboard(0, kTables);
    EXPECT_FALSE(engine().isLeaderboardPending());

    ASSERT_EQ(engine().getScores().size(), 2u);
    EXPECT_EQ(engine().getScores()[0].name, "A");
    EXPECT_EQ(engine().getMedals().size(), 1u);
    EXPECT_EQ(engine().getUserData().score, 7);
    EXPECT_EQ(prefs().country, "FI");
    // The file holds the host's text unchanged, with 9 still before 5; the sorting concerns the
    // tables in memory.
    EXPECT_EQ(readData("leaderboard_cache.txt"), kTables);
    EXPECT_GE(prefs().cachesync, before);
    reopenStore();
    EXPECT_EQ(stage::UserDefault::getInstance()->getStringForKey("cachesync"), std::to_string(prefs().cachesync));
}

TEST_F(GameEngineLeaderboardTest, EmptyOrBadAnswersAreNotCached)
{
    downloaded(0);
    const int64_t stamp = prefs().cachesync;
    // A marker text: if an answer below were cached, it would replace this word.
    saveData("leaderboard_cache.txt", "earlier");

    engine().reloadLeaderboards();
    // A readable answer without rows empties the tables but touches neither the file nor the
    // stamp.
    engine().onGetLeaderboard(0, R"({"scoredaily":[],"medalsdaily":[]})");
    EXPECT_TRUE(engine().getScores().empty());
    EXPECT_TRUE(engine().getMedals().empty());
    EXPECT_EQ(readData("leaderboard_cache.txt"), "earlier");
    EXPECT_EQ(prefs().cachesync, stamp);

    // A failed request keeps the tables; an unreadable answer empties them. Both end the wait.
    engine().onGetLeaderboard(0, kTables);
    engine().reloadLeaderboards();
    // The error code decides here, so the two scores loaded just before survive.
    engine().onGetLeaderboard(500, "");
    EXPECT_FALSE(engine().isLeaderboardPending());
    EXPECT_EQ(engine().getScores().size(), 2u);
    engine().reloadLeaderboards();
    engine().onGetLeaderboard(0, "{broken");
    EXPECT_FALSE(engine().isLeaderboardPending());
    EXPECT_TRUE(engine().getScores().empty());
    // A new request can start, which shows that the unreadable answer did not block later ones.
    engine().reloadLeaderboards();
    EXPECT_TRUE(engine().isLeaderboardPending());
}

TEST_F(GameEngineLeaderboardTest, CacheServesForSixtySeconds)
{
    downloaded(30);
    // Another answer on disk shows that the cache file is what is read.
    saveData("leaderboard_cache.txt", R"({"scoredaily":[{"score":1,"name":"C","userid":"3"}]})");
    engine().loadLeaderboards();
    EXPECT_FALSE(engine().isLeaderboardPending());
    EXPECT_EQ(hostjournal::take(), "");
    ASSERT_EQ(engine().getScores().size(), 1u);
    EXPECT_EQ(engine().getScores()[0].name, "C");
    // The answer on disk has no medals, and those in memory are gone: the cache replaces the
    // tables and is not merged into them.
    EXPECT_TRUE(engine().getMedals().empty());

    prefs().cachesync = Timestamp::getTime() - 61;
    // No engine call lies between the new stamp and this read, so getScores() itself takes the age
    // into account: at 61 seconds the rows are withheld before any load.
    EXPECT_TRUE(engine().getScores().empty());
    engine().loadLeaderboards();
    EXPECT_TRUE(engine().isLeaderboardPending());
    EXPECT_EQ(hostjournal::take(), "Network.requestLeaderboard(u1)\n");
}

TEST_F(GameEngineLeaderboardTest, EmptyCacheLeavesTheTables)
{
    downloaded(10);
    // The stamp is still fresh at 10 seconds, so loading trusts it, finds no text, keeps the
    // tables in memory and sends no request.
    removeFile("leaderboard_cache.txt");
    engine().loadLeaderboards();
    EXPECT_EQ(engine().getScores().size(), 2u);
    EXPECT_FALSE(engine().isLeaderboardPending());
    EXPECT_EQ(hostjournal::take(), "");
}

TEST_F(GameEngineLeaderboardTest, PostedResults)
{
    struct Case {
        const char* what;
        int round;
        int userGoals;
        int opponentGoals;
        bool posts;
        int score;
        int gold;
        int silver;
        int bronze;
    };
    // A win scores ten points for each goal of the lead: 3-1 gives 20 and 4-1 gives 30. A lost
    // final still posts, with 0 points, for its silver medal; the lost semi-final and bronze game
    // have nothing to post.
    const Case cases[] = {
        {"won semi-final 3-1", kChampRoundSemifinal, 3, 1, true, 20, 0, 0, 0},
        {"lost semi-final", kChampRoundSemifinal, 1, 3, false, 0, 0, 0, 0},
        {"lost final", kChampRoundFinal, 2, 3, true, 0, 0, 1, 0},
        {"won final", kChampRoundFinal, 4, 1, true, 30, 1, 0, 0},
        {"won bronze game 2-0", kChampRoundBronze, 2, 0, true, 20, 0, 0, 1},
        {"lost bronze game", kChampRoundBronze, 0, 1, false, 0, 0, 0, 0},
        {"won qualification", kChampRoundQualification, 1, 0, true, 10, 0, 0, 0},
    };
    prefs().userid = "u1";
    prefs().username = "Bob";
    prefs().country = "SE";
    for (const Case& c : cases) {
        prefs().champRound = c.round;
        prefs().team1Goals = c.userGoals;
        prefs().team2Goals = c.opponentGoals;
        engine().postLeaderboardScore();
        // The expected text comes from the same createPostScore(), so this checks the values
        // handed over, not the format of the message.
        const std::string expected =
            c.posts ? "Network.postLeaderboard(u1, " +
                          NetworkData::createPostScore("u1", "Bob", "SE", c.score, c.gold, c.silver, c.bronze) + ")\n"
                    : "";
        EXPECT_EQ(hostjournal::take(), expected) << c.what;
    }
    prefs().username = "";
    // A 3-0 win in the final would post 30 points and a gold medal, which leaves the missing name
    // as the reason for silence.
    prefs().champRound = kChampRoundFinal;
    prefs().team1Goals = 3;
    prefs().team2Goals = 0;
    engine().postLeaderboardScore();
    EXPECT_EQ(hostjournal::take(), "") << "no name, no post";
}
