/*
 * Drives the answering half of the network bridge: answers are reported through the host's own
 * methods, come back in through the registered native functions, and are checked at the delegate.
 * An answer is logged at once but waits until a frame runs before the delegate hears it, so the
 * tests check state before and after runFrames(1). Some tests use a delegate that only records;
 * the others plug in the game engine and follow an answer into the preferences, the score table
 * and the cache file. The natives have to be registered before anything is reported.
 */
#include "online/Network.h"

#include "online/DataFiles.h"
#include "stage/core/Director.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

namespace {


class RecordingDelegate : public Network::Delegate {
public:
    void onLeaderboardLogin(int errorCode, const char* data) override { note("login", errorCode, data); }
    void onGetLeaderboard(int errorCode, const char* data) override { note("leaderboard", errorCode, data); }
    void onGetChallenge(int errorCode, const char* data) override { note("challenge", errorCode, data); }
    void onPostChallenge(int errorCode, const char* data) override { note("challenge post", errorCode, data); }

    std::string mLog;

private:
    // data is appended without a null check, so the bridge has to turn a missing host string into
    // an empty one before calling the delegate.
    void note(const char* what, int errorCode, const char* data)
    {
        bool onMain = std::this_thread::get_id() == mMainThread;
        mLog += std::string(what) + "(" + std::to_string(errorCode) + ", " + data + ")" +
                (onMain ? " on main\n" : " on another thread\n");
    }

    // Taken when the delegate is constructed, so it has to be created on the thread that runs the
    // frames.
    std::thread::id mMainThread = std::this_thread::get_id();
};

class NetworkCallbacks : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        ASSERT_TRUE(stage::test::registerNatives(kNetwork, kNetworkNatives, std::size(kNetworkNatives)));
        // Starting the game and registering the natives may already have left entries, so journal
        // and log are emptied last and each test sees only its own.
        hostjournal::take();
        mLog.clear();
    }

    static void reportLogin(int errorCode, const char* data)
    {
        // The signature stands for an int and a String with no result; the host method then calls
        // the native function under test.
        hostjournal::call(kNetwork, "reportLogin", "(ILjava/lang/String;)V", {errorCode, data});
    }
    static void reportLeaderboard(int errorCode, const char* data)
    {
        hostjournal::call(kNetwork, "reportLeaderboard", "(ILjava/lang/String;)V", {errorCode, data});
    }

    stage::test::LogLines mLog;
};

} // namespace

TEST_F(NetworkCallbacks, AnswersAreLoggedAtOnceAndReachTheDelegateOnTheMainThread)
{
    RecordingDelegate delegate;
    Network::setDelegate(&delegate);
    reportLogin(0, R"({"id":"u7"})");
    // A null answer text is logged as 0 bytes and reaches the delegate as "", with its error code
    // 3 unchanged.
    reportLeaderboard(3, nullptr);
    // The answer to a post is only logged: the delegate's record after the frame has no entry for
    // it.
    hostjournal::call(kNetwork, "reportPost", "(I)V", {0});
    // No frame has run yet, so nothing may have been delivered although all three answers have
    // been reported.
    EXPECT_EQ(delegate.mLog, "");
    EXPECT_EQ(mLog.text(), "Java_com_vantor_network_Network_nativeRequestLogin(): errorCode=0 sData=<11 bytes>\n"
                           "Java_com_vantor_network_Network_nativeRequestLeaderboard(): errorCode=3 sData=<0 bytes>\n"
                           "Java_com_vantor_network_Networkp_nativePostLeaderboard(): errorCode=0\n");
    runFrames(1);
    EXPECT_EQ(delegate.mLog, "login(0, {\"id\":\"u7\"}) on main\n"
                             "leaderboard(3, ) on main\n");
}

TEST_F(NetworkCallbacks, WithoutADelegateAnswersAreDropped)
{
    reportLogin(0, R"({"id":"u7"})");
    reportLeaderboard(0, "{}");
    runFrames(1);
    EXPECT_EQ(prefs().userid, "");
}

TEST_F(NetworkCallbacks, ALogInEndToEndWithTheGameEngine)
{
    Network::setDelegate(&engine());
    engine().leaderboardLogin();
    // The second call comes while the first login is pending and must not send another request;
    // the journal below holds just one.
    engine().leaderboardLogin();
    EXPECT_TRUE(engine().isLoginPending());
    EXPECT_EQ(hostjournal::take(), "Network.requestLogin()\n");
    reportLogin(0, R"({"id":"u7","name":"Puck"})");
    runFrames(1);
    EXPECT_FALSE(engine().isLoginPending());
    EXPECT_EQ(prefs().userid, "u7");
    EXPECT_EQ(prefs().username, "Puck");
    // The answer has no country, which leaves the preference empty rather than failing the login.
    EXPECT_EQ(prefs().country, "");
}

TEST_F(NetworkCallbacks, HostileAnswersChangeNothingAndEndThePendingState)
{
    // 2 << 20 is 2,097,152 opening brackets. Together with the 200,000 braces below it checks that
    // deep nesting cannot exhaust the stack of a parser.
    std::string huge(2 << 20, '[');
    std::string deep(200000, '{');
    // Besides the two long texts there are empty and non-JSON texts, a valid object with text
    // after it, an object that is never closed, and one that parses but has a number and a null
    // where strings belong.
    const std::string answers[] = {
        "", "x", "null", R"({"id":"u7"} trailing)", R"({"id":"u7")", huge, deep, R"({"id":5,"name":null})",
    };
    Network::setDelegate(&engine());
    prefs().userid = "";
    for (const std::string& answer : answers) {
        // Cut to 40 characters so that a failure does not print megabytes.
        SCOPED_TRACE(answer.substr(0, 40));
        engine().leaderboardLogin();
        ASSERT_TRUE(engine().isLoginPending());
        // The error code is 0, so only the content of the answer can cause it to be refused.
        reportLogin(0, answer.c_str());
        runFrames(1);
        EXPECT_FALSE(engine().isLoginPending());
        EXPECT_EQ(prefs().userid, "");
        EXPECT_EQ(prefs().username, "");
    }
}

TEST_F(NetworkCallbacks, ALeaderboardAnswerIsCachedEndToEnd)
{
    Network::setDelegate(&engine());
    prefs().userid = "u7";
    engine().reloadLeaderboards();
    EXPECT_EQ(hostjournal::take(), "Network.requestLeaderboard(u7)\n");
    const char* answer = R"({"scoredaily":[{"score":9,"name":"B"},{"score":5,"name":"A"}],"me":{"country":"FI"}})";
    reportLeaderboard(0, answer);
    // Reporting alone does not end the pending state; that happens in the frame that delivers the
    // answer.
    EXPECT_TRUE(engine().isLeaderboardPending());
    runFrames(1);
    EXPECT_FALSE(engine().isLeaderboardPending());
    ASSERT_EQ(engine().getScores().size(), 2u);
    // The answer lists B with 9 before A with 5, yet A is at index 0, so the table does not keep
    // the order of the answer.
    EXPECT_EQ(engine().getScores()[0].name, "A");
    EXPECT_EQ(prefs().country, "FI");
    // The cache holds the answer text exactly as received, not a rewritten form of the parsed
    // scores.
    EXPECT_EQ(readData("leaderboard_cache.txt"), answer);

    // A failed request keeps the tables and the cache.
    engine().reloadLeaderboards();
    // The text is a well-formed empty object, so it is the error code 7 that has to protect the
    // two rows and the cache.
    reportLeaderboard(7, "{}");
    runFrames(1);
    EXPECT_EQ(engine().getScores().size(), 2u);
    EXPECT_EQ(readData("leaderboard_cache.txt"), answer);
}
