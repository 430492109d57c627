/*
 * Checks how the saved record decides which screen a returning user sees, and what that decision
 * does to the record. The tests fill the preferences as a given moment would leave them, then call
 * getSceneToContinue and compare the scene's tag or the changed fields. The table test also asks
 * GameEngine for its choice alone, after a round trip through the store.
 */
#include "flow/SceneToContinue.h"

#include "core/ChampRound.h"
#include "core/SceneId.h"
#include "stage/core/Director.h"
#include "tests/support/GameTest.h"

#include <numeric>

using SceneToContinueTest = GameTest;

TEST_F(SceneToContinueTest, AFreshInstallHasNothingToContinue)
{
    const Preferences before = prefs();
    EXPECT_EQ(getSceneToContinue(), nullptr);
    // Asking must not alter the record when there is nothing to continue.
    EXPECT_TRUE(prefs() == before);
}

TEST_F(SceneToContinueTest, AFinishedMatchIsProcessedBeforeItsScreenOpens)
{
    Preferences& p = prefs();
    // Each slot holds its own index, so the user's team 5 is found in slot 5 of the group table.
    std::iota(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam), 0);
    p.team1 = 5;
    p.champRound = kChampRoundQualification;
    p.champOver = false;
    // Period 3 with no time left and 4–1 on the board makes a decided match, while the scene id
    // still says it was being played.
    p.periodNum = 3;
    p.periodTimer = 0;
    p.team1Goals = 4;
    p.team2Goals = 1;
    p.sceneID = kSceneIdMatch;
    // The scene returned is of no interest here; the call is made for its effect on the record,
    // which `p` refers to.
    getSceneToContinue();
    EXPECT_EQ(p.matchRound, kChampRoundQualification);
    EXPECT_EQ(p.userTotalScoreBeginner, 30);
}

TEST_F(SceneToContinueTest, EachSavedStateReachesItsScreen)
{
    // The record as it is saved at each screen the championship can be left on, read back as
    // a new process reads it. The screens of this folder are built; the bracket and the groups
    // answer through the decision while their screens are placeholders.
    using S = GameEngine::ContinueScene;
    struct Case {
        const char* what;
        int round;
        // Processing a finished match sets this to that match's round, as the test above shows.
        int matchRound;
        int periodNum;
        int user;
        int opponent;
        int sceneId;
        S target;
        int tag; // the scene built, or 0 where another screen's placeholder answers
    };
    // The saved scene id alone does not decide. The first and fourth rows were both left in the
    // match, but period 2 resumes it while a finished period 3 goes to the result. The two bracket
    // rows differ only through their rounds and score.
    const Case cases[] = {
        {"a match left in period 2", kChampRoundSemifinal, 0, 2, 1, 1, kSceneIdMatch, S::kContinueMatch,
         kSceneIdBeforeMatch},
        {"the before-match screen of a new match", kChampRoundQuarterfinal, 1, 1, 0, 0, kSceneIdBeforeMatch,
         S::kContinueMatch, kSceneIdBeforeMatch},
        {"the after-match screen of a won quarter-final", kChampRoundQuarterfinal, 2, 3, 3, 1,
         kSceneIdAfterMatch, S::kContinueAfterMatch, kSceneIdAfterMatch},
        {"a lost semi-final never processed", kChampRoundSemifinal, 0, 3, 0, 2, kSceneIdMatch,
         S::kContinueAfterMatch, kSceneIdAfterMatch},
        {"the groups after the qualification match", kChampRoundQualification, 1, 3, 2, 1, kSceneIdQualification,
         S::kContinueQualification, kSceneIdQualification},
        {"the bracket before the semi-final", kChampRoundSemifinal, 2, 3, 3, 1, kSceneIdPreMatchGrid,
         S::kContinuePreMatchGrid, kSceneIdPreMatchGrid},
        {"the bracket after the final", kChampRoundFinal, 4, 3, 1, 2, kSceneIdPreMatchGrid,
         S::kContinuePreMatchGridAfter, kSceneIdPreMatchGrid},
        {"a replay paid after a lost final", kChampRoundSemifinal, 4, 3, 3, 2, kSceneIdAfterMatch,
         S::kContinuePreMatchGrid, kSceneIdPreMatchGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::Director::getInstance()->reset();
        Preferences& p = prefs();
        // Clears what the previous row left, including changes made by processing its match.
        p.resetToInitialValues();
        std::iota(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam), 0);
        std::iota(std::begin(p.quarterTeam), std::end(p.quarterTeam), 0);
        std::iota(std::begin(p.semiTeam), std::end(p.semiTeam), 0);
        p.finalTeam[1] = 2;
        p.team1 = 0;
        p.team2 = 1;
        p.champOver = false;
        p.champRound = c.round;
        p.matchRound = c.matchRound;
        p.periodNum = c.periodNum;
        // Periods 1 and 2 get time left to play; period 3 gets none, so the match counts as over.
        p.periodTimer = c.periodNum < 3 ? 300 : 0;
        p.team1Goals = c.user;
        p.team2Goals = c.opponent;
        p.sceneID = c.sceneId;
        Preferences::write();
        // Wipes the values in memory before reading, so a field that was not stored cannot pass by
        // still being there.
        p.resetToInitialValues();
        reopenStore();
        Preferences::read();

        const Preferences saved = p;
        EXPECT_EQ(GameEngine::getInstance()->chooseSceneToContinue(), c.target);
        // Choosing may already process the match and change the record, so the second call gets
        // the same starting state as the first.
        p = saved;
        stage::Scene* scene = getSceneToContinue();
        EXPECT_EQ(scene ? scene->getTag() : 0, c.tag);
    }
}
