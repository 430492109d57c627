// The host's leaderboard requests against the real service and database, driven by the game's
// own leaderboard operations; and every way the service can fail.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "online/Network.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"
#include "tests/host/com/vantor/desktop/TestServices.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

class LeaderboardClientTest : public hosttest::LeaderboardHostTest {
protected:
    bool registerPlayer()
    {
        engine().leaderboardLogin();
        return frameUntil([] { return !engine().isLoginPending(); });
    }

    bool reload()
    {
        engine().reloadLeaderboards();
        return frameUntil([] { return !engine().isLeaderboardPending(); });
    }

    const LeaderboardScoreData* ownRow()
    {
        const std::vector<LeaderboardScoreData>& scores = engine().getScores();
        auto row = std::find_if(scores.begin(), scores.end(),
                                [](const LeaderboardScoreData& r) { return r.userid == prefs().userid; });
        return row == scores.end() ? nullptr : &*row;
    }
};

// The host VM's locale, as the player's desktop would set it.
void useLocale(const char* tag)
{
    JNIEnv* env = stage::jni::getEnv();
    stage::jni::LocalRef cls(env, env->FindClass("java/util/Locale"));
    ASSERT_TRUE(cls);
    auto localeClass = static_cast<jclass>(cls.get());
    jmethodID forTag = env->GetStaticMethodID(localeClass, "forLanguageTag", "(Ljava/lang/String;)Ljava/util/Locale;");
    jmethodID setDefault = env->GetStaticMethodID(localeClass, "setDefault", "(Ljava/util/Locale;)V");
    stage::jni::LocalRef text(env, stage::jni::newString(env, tag));
    stage::jni::LocalRef locale(env, env->CallStaticObjectMethod(localeClass, forTag, text.get()));
    env->CallStaticVoidMethod(localeClass, setDefault, locale.get());
}

} // namespace

TEST_F(LeaderboardClientTest, RegistersPostsAndReadsItsRowBackThroughTheGame)
{
    hosttest::ServiceProcess service;
    ASSERT_FALSE(service.url().empty());
    useService(service.url());
    useLocale("fi-FI");

    ASSERT_TRUE(registerPlayer());
    // The service takes the country from the region the host sent.
    EXPECT_EQ(prefs().country, "FI");
    EXPECT_EQ(prefs().userid.size(), 32u);
    EXPECT_EQ(prefs().username.rfind("Player", 0), 0u) << prefs().username;

    // A semi-final won 3-1 is worth 20 points.
    prefs().champRound = 3;
    prefs().team1Goals = 3;
    prefs().team2Goals = 1;
    engine().postLeaderboardScore();
    ASSERT_TRUE(frameUntil([&] { return reload() && ownRow(); }));
    EXPECT_EQ(ownRow()->score, 20);
    EXPECT_EQ(engine().getUserData().score, 20);

    // Within the minute the tables come from the cache, without asking the service.
    engine().getScores().clear();
    engine().loadLeaderboards();
    EXPECT_FALSE(engine().isLeaderboardPending());
    ASSERT_NE(ownRow(), nullptr);

    // A second match adds to the day's total.
    prefs().team1Goals = 2;
    prefs().team2Goals = 0;
    engine().postLeaderboardScore();
    ASSERT_TRUE(frameUntil([&] { return reload() && ownRow() && ownRow()->score == 40; }));
}

TEST_F(LeaderboardClientTest, SpeaksHttpsToAServiceSignedByTheConfiguredCertificate)
{
    hosttest::ServiceProcess service(true);
    ASSERT_EQ(service.url().rfind("https://127.0.0.1:", 0), 0u) << service.url();
    useService(service.url());
    // Not signed by anyone the system trusts: nothing is exchanged.
    ASSERT_TRUE(registerPlayer());
    EXPECT_EQ(prefs().userid, "");

    hosttest::setting("BRIMFROST_LEADERBOARD_CA", service.certificate().c_str());
    ASSERT_TRUE(registerPlayer());
    hosttest::setting("BRIMFROST_LEADERBOARD_CA", nullptr);
    EXPECT_EQ(prefs().userid.size(), 32u);
}

TEST_F(LeaderboardClientTest, AnUnknownPlayerIsRefusedAndTheTablesStayAsTheyWere)
{
    hosttest::ServiceProcess service;
    ASSERT_FALSE(service.url().empty());
    useService(service.url());
    prefs().userid = "0123456789abcdef0123456789abcdef";
    prefs().cachesync = kStartTime;
    engine().getScores().push_back(LeaderboardScoreData{7, "Kept", "x", "FI"});

    ASSERT_TRUE(reload());
    ASSERT_EQ(engine().getScores().size(), 1u);
    EXPECT_EQ(engine().getScores()[0].name, "Kept");
}

// The value of a header in a request's head, whatever the case of its name; empty when absent.
std::string headerValue(const std::string& head, std::string name)
{
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) {
        return "";
    }
    std::size_t start = head.find_first_not_of(' ', at + name.size() + 3);
    return head.substr(start, head.find("\r\n", start) - start);
}

// A post answered 503 may have been stored: the host sends it once more under the same key,
// which the service stores once; the next result has a key of its own.
TEST_F(LeaderboardClientTest, APostRefusedWith503IsSentOnceMoreUnderItsKey)
{
    hosttest::FakeService fake(hosttest::FakeService::kRefusing);
    useService(fake.url());
    prefs().userid = "0123456789abcdef0123456789abcdef";
    prefs().username = "Puck";
    prefs().champRound = 3;
    prefs().team1Goals = 3;
    prefs().team2Goals = 1;
    engine().postLeaderboardScore();
    ASSERT_TRUE(frameUntil([&] { return fake.heads().size() >= 2; }, 15));
    engine().postLeaderboardScore();
    ASSERT_TRUE(frameUntil([&] { return fake.heads().size() >= 4; }, 15));
    std::vector<std::string> heads = fake.heads();
    std::string first = headerValue(heads[0], "Idempotency-Key");
    EXPECT_FALSE(first.empty()) << heads[0];
    EXPECT_EQ(headerValue(heads[1], "Idempotency-Key"), first);
    EXPECT_NE(headerValue(heads[2], "Idempotency-Key"), first);
    EXPECT_EQ(headerValue(heads[3], "Idempotency-Key"), headerValue(heads[2], "Idempotency-Key"));
}

struct FailingService {
    const char* name;
    hosttest::FakeService::Mode mode;
    bool down;
    double waitSeconds;
};

class LeaderboardClientFailureTest : public LeaderboardClientTest,
                                     public ::testing::WithParamInterface<FailingService> {};

// Down, answering garbage, or silent past the time-out (a second here, 10 s by default): every
// request is answered, the pending flags clear, nothing is stored, and the next request goes out
// again.
TEST_P(LeaderboardClientFailureTest, EveryRequestIsAnsweredAndChangesNothing)
{
    const FailingService& failing = GetParam();
    useTimeOut("1");
    std::unique_ptr<hosttest::FakeService> fake;
    if (failing.down) {
        useService(hosttest::closedAddress());
    } else {
        fake = std::make_unique<hosttest::FakeService>(failing.mode);
        useService(fake->url());
    }

    engine().leaderboardLogin();
    ASSERT_TRUE(frameUntil([] { return !engine().isLoginPending(); }, failing.waitSeconds));
    EXPECT_EQ(prefs().userid, "");

    prefs().userid = "0123456789abcdef0123456789abcdef";
    engine().reloadLeaderboards();
    ASSERT_TRUE(frameUntil([] { return !engine().isLeaderboardPending(); }, failing.waitSeconds));
    EXPECT_TRUE(engine().getScores().empty());
    EXPECT_EQ(prefs().cachesync, 0);

    engine().reloadLeaderboards();
    EXPECT_TRUE(engine().isLeaderboardPending());
    ASSERT_TRUE(frameUntil([] { return !engine().isLeaderboardPending(); }, failing.waitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Services, LeaderboardClientFailureTest,
                         ::testing::Values(FailingService{"Down", hosttest::FakeService::kGarbage, true, 15},
                                           FailingService{"Garbage", hosttest::FakeService::kGarbage, false, 15},
                                           FailingService{"Silent", hosttest::FakeService::kSilent, false, 8}),
                         [](const auto& info) { return std::string(info.param.name); });
