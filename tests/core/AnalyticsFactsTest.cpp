/*
 * Checks how scene ids, rounds and the saved match record turn into the names and parameters of
 * analytics events. Most tests set the preferences or the running scene, trigger an engine action
 * and compare the host's journal with the exact event lines. Taking the journal empties it, so
 * each comparison covers just the calls since the last take. The scene name comes from the
 * Director's running scene and the match from the preferences.
 */
#include "core/AnalyticsFacts.h"

#include "core/SceneId.h"
#include "core/Teams.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnalyticsFactsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::take();
    }

    // Builds one journal line. Parameters are written as "key;value;" with the keys in
    // alphabetical order, so "Match;Semifinal;" ends up as "Analytics.logEvent(MATCH_REPLAY,
    // Match;Semifinal;)".
    static std::string event(const std::string& name, const std::string& params)
    {
        return "Analytics.logEvent(" + name + ", " + params + ")\n";
    }
};

} // namespace

TEST_F(AnalyticsFactsTest, SceneAndRoundNames)
{
    struct SceneCase {
        int id;
        const char* name;
    };
    // Known ids are single bits, yet 8 has no name and 16384 lies past the last one. Names are
    // compared letter for letter, "perdiod" included.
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
        EXPECT_STREQ(AnalyticsFacts::sceneName(c.id), c.name) << c.id;
    }
    // Rounds 1 to 5 have their own entries; 0, 6 and negative numbers fall back to the
    // qualification.
    const char* rounds[] = {"Qualification", "Qualification", "Quarterfinal", "Semifinal", "Final", "Bronze",
                            "Qualification"};
    for (int round = 0; round <= 6; ++round) {
        EXPECT_STREQ(AnalyticsFacts::roundName(round), rounds[round]) << round;
    }
    EXPECT_STREQ(AnalyticsFacts::roundName(-3), "Qualification");
}

TEST_F(AnalyticsFactsTest, EconomyEventsCarryTheSceneAndTheTotalAfterTheChange)
{
    prefs().coins = 45;
    prefs().stick = 2;
    engine().sellStick();
    engine().sellPads();
    engine().rewardCoinsFree();
    engine().purchaseStateUpdated("com.vantor.brimfrost.coins2", 2);
    // Each total is the one after its change: sticks go from 2 to 17 and the purchase takes 45
    // coins to 2045. The 45 after the free coins is no leftover: the two sales had together cost
    // as much as that reward adds. No scene is running, hence the unknown one.
    EXPECT_EQ(hostjournal::take(), event("IAP_STICK", "Scene;Unknown scene;Stick total;17;") +
                                       event("IAP_PADS", "Pads total;10;Scene;Unknown scene;") +
                                       event("IAP_FREE_COINS", "Coins total;45;Scene;Unknown scene;") +
                                       event("IAP_COINS", "Coins total;2045;Scene;Unknown scene;"));
}

TEST_F(AnalyticsFactsTest, TheSceneIsTheOneRunningAtTheMomentOfTheEvent)
{
    stage::Scene* scene = stage::Scene::create();
    scene->setTag(kSceneIdMainMenu);
    stage::Director::getInstance()->runWithScene(scene);
    EXPECT_STREQ(AnalyticsFacts::runningSceneName(), "Main scene");
    // The same scene under a new tag gets a new name, so the name must be looked up at each call
    // and not remembered.
    scene->setTag(kSceneIdAfterPeriod);
    EXPECT_STREQ(AnalyticsFacts::runningSceneName(), "After perdiod scene");
    stage::Director::getInstance()->reset();
    EXPECT_STREQ(AnalyticsFacts::runningSceneName(), "Unknown scene");
}

TEST_F(AnalyticsFactsTest, TheMatchIsReadFromTheSavedRecord)
{
    prefs().champRound = 5;
    prefs().team1Goals = 1;
    prefs().team2Goals = 0;
    prefs().periodNum = 3;
    // Teams 0 and 15 are the first and last of the catalogue, so both ends of the valid range are
    // looked up.
    prefs().team1 = 0;
    prefs().team2 = 15;
    prefs().coins = 130;
    prefs().stick = 4;
    prefs().pads = 0;
    engine().onMatchEndPressed();
    EXPECT_EQ(hostjournal::take(),
              event("MATCH_STOP", std::string("Coins;130;Match;Bronze;Pads;0;Period;3;Stick;4;User score;1;User team;") +
                                      kTeamCodes[0] + ";VS score;0;VS team;" + kTeamCodes[15] + ";"));
}

TEST_F(AnalyticsFactsTest, ATeamIdOutsideTheCatalogueIsReportedAsAPlaceholder)
{
    // 16 and -1 lie just outside the valid ids 0 to 15 and must not be used as an index.
    prefs().team1 = 16;
    prefs().team2 = -1;
    const Analytics::Match match = AnalyticsFacts::match();
    EXPECT_EQ(match.userTeam, "XYZ");
    EXPECT_EQ(match.vsTeam, "XYZ");
}

TEST_F(AnalyticsFactsTest, AReplayReportsTheRoundItSetsBackTo)
{
    prefs().champRound = 4;
    prefs().team1Goals = 1;
    prefs().team2Goals = 2;
    engine().rewardCoinsReplay();
    // The final, round 4, was lost 1–2, yet the event names round 3: it carries the round after
    // the replay has set it back.
    EXPECT_EQ(hostjournal::take(), event("MATCH_REPLAY", "Match;Semifinal;"));
}
