/*
 * Covers the requesting half of the network bridge: what each call hands to the host, what it
 * logs, and what it returns when no Java VM is there. The fixture obtains a VM and empties the
 * host journal before each of its tests, so a journal read afterwards holds that test's calls
 * alone. The last test stays outside the fixture because it has to run without a host.
 */
#include "online/Network.h"

#include "tests/host-doubles/HostJournal.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NetworkBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::take();
    }

    stage::test::LogLines mLog;
};

// Does nothing on an answer; the test needs only its address to compare.
class NullDelegate : public Network::Delegate {
    void onLeaderboardLogin(int, const char*) override {}
    void onGetLeaderboard(int, const char*) override {}
    void onGetChallenge(int, const char*) override {}
    void onPostChallenge(int, const char*) override {}
};

} // namespace

TEST_F(NetworkBridge, RequestsReachTheHostWithTheirArgumentsAndLogLines)
{
    EXPECT_TRUE(Network::login());
    EXPECT_TRUE(Network::getLeaderboards("u-17"));
    // A null user id still sends the request, with an empty argument, and is logged as empty
    // instead of as a hidden value.
    EXPECT_TRUE(Network::getLeaderboards(nullptr));
    Network::postLeaderboard("u-17", R"({"id":"u-17","name":"Pökö"})");
    EXPECT_EQ(hostjournal::take(), "Network.requestLogin()\n"
                                   "Network.requestLeaderboard(u-17)\n"
                                   "Network.requestLeaderboard()\n"
                                   "Network.postLeaderboard(u-17, {\"id\":\"u-17\",\"name\":\"Pökö\"})\n");
    // User id and data appear in the log by length only. The data counts 29 bytes for 27
    // characters, since each ö takes two bytes in UTF-8.
    EXPECT_EQ(mLog.text(), "C++ Network::login(): -IN\n"
                           "C++ Network::getLeaderboards(): userid=<hidden, 4 chars>\n"
                           "C++ Network::getLeaderboards(): userid=\n"
                           "C++ Network::postLeaderboard(): userid=<hidden, 4 chars> data=<29 bytes>\n");
}

TEST_F(NetworkBridge, WithoutAVmRequestsAnswerFalse)
{
    stage::jni::setJavaVM(nullptr);
    EXPECT_FALSE(Network::login());
    EXPECT_FALSE(Network::getLeaderboards("u"));
    Network::postLeaderboard("u", "{}");
    // Asks for the test VM again before the journal is read; the empty journal then shows that
    // none of the three calls got through.
    stage::test::jvmEnv();
    EXPECT_EQ(hostjournal::take(), "");
}

TEST_F(NetworkBridge, ReleaseForgetsTheDelegate)
{
    NullDelegate delegate;
    // The instance is created first so that release() has something to release.
    Network::instance();
    Network::setDelegate(&delegate);
    EXPECT_EQ(Network::getDelegate(), &delegate);
    Network::release();
    EXPECT_EQ(Network::getDelegate(), nullptr);
}

TEST(NetworkWithoutHost, RequestsAnswerFalseAndPostsAreDropped)
{
    hostjournal::expectSkippedWithoutHost([] {
        // A post returns nothing, so it only has to come back; the two requests have to answer
        // false for the lambda to yield true.
        Network::postLeaderboard("u", "{}");
        return !Network::login() && !Network::getLeaderboards("u");
    });
}
