#include "flow/SceneToContinue.h"

#include "core/ChampRound.h"
#include "core/SceneId.h"
#include "tests/support/GameTest.h"

#include <numeric>

using SceneToContinueTest = GameTest;

TEST_F(SceneToContinueTest, AFreshInstallHasNothingToContinue)
{
    const Preferences before = prefs();
    EXPECT_EQ(getSceneToContinue(), nullptr);
    EXPECT_TRUE(prefs() == before);
}

TEST_F(SceneToContinueTest, AFinishedMatchIsProcessedBeforeItsScreenOpens)
{
    Preferences& p = prefs();
    std::iota(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam), 0);
    p.team1 = 5;
    p.champRound = kChampRoundQualification;
    p.champOver = false;
    p.periodNum = 3;
    p.periodTimer = 0;
    p.team1Goals = 4;
    p.team2Goals = 1;
    p.sceneID = kSceneIdMatch;
    getSceneToContinue();
    EXPECT_EQ(p.matchRound, kChampRoundQualification);
    EXPECT_EQ(p.userTotalScoreBeginner, 30);
}
