#include "platform/Analytics.h"

#include "core/SceneId.h"
#include "core/Teams.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "tests/core/GameStateFixture.h"
#include "tests/host/com/vantor/testing/HostJournal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnalyticsTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::take();
    }

    static std::string event(const std::string& name, const std::string& params)
    {
        return "Analytics.logEvent(" + name + ", " + params + ")\n";
    }
};

} // namespace

TEST_F(AnalyticsTest, ParametersFlattenInKeyOrderEachWithItsSeparators)
{
    EXPECT_EQ(Analytics::flatten({}), "");
    EXPECT_EQ(Analytics::flatten({{"Scene", "Main scene"}, {"Coins total", "130"}}), "Coins total;130;Scene;Main scene;");
    // Byte order: upper case before lower case.
    EXPECT_EQ(Analytics::flatten({{"b", "1"}, {"B", "2"}, {"a", ""}}), "B;2;a;;b;1;");
}

TEST_F(AnalyticsTest, SceneAndRoundNames)
{
    struct SceneCase {
        int id;
        const char* name;
    };
    const SceneCase scenes[] = {
        {2, "About scene"},           {4, "Championship scene"},
        {16, "Main scene"},           {32, "Howto scene"},
        {64, "Options scene"},        {128, "Match scene"},
        {256, "Splash scene"},        {512, "Qualification dialog scene"},
        {1024, "Prematch grid scene"}, {2048, "Before match scene"},
        {4096, "After match scene"},  {8192, "After perdiod scene"},
        {8, "Unknown scene"},         {0, "Unknown scene"},
        {-1, "Unknown scene"},        {16384, "Unknown scene"},
    };
    for (const SceneCase& c : scenes) {
        EXPECT_STREQ(Analytics::sceneName(c.id), c.name) << c.id;
    }
    const char* rounds[] = {"Qualification", "Qualification", "Quarterfinal", "Semifinal", "Final", "Bronze",
                            "Qualification"};
    for (int round = 0; round <= 6; ++round) {
        EXPECT_STREQ(Analytics::roundName(round), rounds[round]) << round;
    }
    EXPECT_STREQ(Analytics::roundName(-3), "Qualification");
}

TEST_F(AnalyticsTest, EconomyEventsCarryTheSceneAndTheTotalAfterTheChange)
{
    prefs().coins = 45;
    prefs().stick = 2;
    engine().sellStick();
    engine().sellPads();
    engine().rewardCoinsFree();
    engine().purchaseStateUpdated("com.vantor.brimfrost.coins2", 2);
    EXPECT_EQ(hostjournal::take(), event("IAP_STICK", "Scene;Unknown scene;Stick total;17;") +
                                       event("IAP_PADS", "Pads total;10;Scene;Unknown scene;") +
                                       event("IAP_FREE_COINS", "Coins total;45;Scene;Unknown scene;") +
                                       event("IAP_COINS", "Coins total;2045;Scene;Unknown scene;"));
}

TEST_F(AnalyticsTest, TheSceneIsTheOneRunningAtTheMomentOfTheEvent)
{
    stage::Scene* scene = stage::Scene::create();
    scene->setTag(kSceneIdMainMenu);
    stage::Director::getInstance()->runWithScene(scene);
    Analytics::logIapPads();
    scene->setTag(kSceneIdAfterPeriod);
    Analytics::logIapPads();
    stage::Director::getInstance()->reset();
    Analytics::logIapPads();
    EXPECT_EQ(hostjournal::take(), event("IAP_PADS", "Pads total;0;Scene;Main scene;") +
                                       event("IAP_PADS", "Pads total;0;Scene;After perdiod scene;") +
                                       event("IAP_PADS", "Pads total;0;Scene;Unknown scene;"));
}

TEST_F(AnalyticsTest, MatchEventsCarryTheNineMatchParameters)
{
    struct Case {
        int round, user, opponent;
        void (*log)();
        const char* name;
        const char* match;
    };
    const Case cases[] = {
        {4, 3, 2, &Analytics::logMatchEnd, "MATCH_WIN", "Final"},
        {2, 2, 2, &Analytics::logMatchEnd, "MATCH_LOSS", "Quarterfinal"},
        {1, 0, 1, &Analytics::logMatchEnd, "MATCH_LOSS", "Qualification"},
        {5, 1, 0, &Analytics::logMatchStop, "MATCH_STOP", "Bronze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().champRound = c.round;
        prefs().team1Goals = c.user;
        prefs().team2Goals = c.opponent;
        prefs().periodNum = 3;
        prefs().team1 = 0;
        prefs().team2 = 15;
        prefs().coins = 130;
        prefs().stick = 4;
        prefs().pads = 0;
        c.log();
        EXPECT_EQ(hostjournal::take(),
                  event(c.name, std::string("Coins;130;Match;") + c.match + ";Pads;0;Period;3;Stick;4;User score;" +
                                    std::to_string(c.user) + ";User team;" + kTeamCodes[0] + ";VS score;" +
                                    std::to_string(c.opponent) + ";VS team;" + kTeamCodes[15] + ";"));
    }
}

TEST_F(AnalyticsTest, ATeamIdOutsideTheCatalogueIsReportedAsAPlaceholder)
{
    prefs().team1 = 16;
    prefs().team2 = -1;
    Analytics::logMatchStop();
    std::string line = hostjournal::take();
    EXPECT_NE(line.find("User team;XYZ;"), std::string::npos) << line;
    EXPECT_NE(line.find("VS team;XYZ;"), std::string::npos) << line;
}

TEST_F(AnalyticsTest, RateAndReplayEvents)
{
    prefs().gold = 2;
    prefs().silver = 1;
    prefs().bronze = 12;
    prefs().flagratemedl = 1;
    Analytics::logRateme();
    prefs().champRound = 3;
    Analytics::logReplay();
    EXPECT_EQ(hostjournal::take(), event("RATE_ME", "Bronze;12;Gold;2;Rateme status;1;Silver;1;") +
                                       event("MATCH_REPLAY", "Match;Semifinal;"));
}

TEST_F(AnalyticsTest, OneEventIsDeliveredAsGiven)
{
    log_event_params("NAME ä", "k;v;");
    log_event_params(nullptr, nullptr);
    EXPECT_EQ(hostjournal::take(), event("NAME ä", "k;v;") + event("", ""));
}

TEST(AnalyticsWithoutHost, EventsAreDroppedAndTheGameGoesOn)
{
    hostjournal::expectSkippedWithoutHost([] {
        Analytics::logRateme();
        Analytics::logMatchStop();
        log_event_params("E", "k;v;");
        return true;
    });
}
