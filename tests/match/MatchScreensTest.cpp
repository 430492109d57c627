// The match at its big moments, for two pairs of kits: a goal in attack, the change of sides
// and a goal in defence. The screenshots go to $BRIMFROST_MATCH_SCREENS_DIR (else the test
// temporary folder) for review.

#include "core/SceneId.h"
#include "core/Teams.h"
#include "match/BaseGame.h"
#include "match/Forward.h"
#include "match/Puck.h"
#include "match/Substitution.h"
#include "core/text/Localizer.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "tests/support/GameTest.h"
#include "ui/SpeechBubble.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string screensFolder()
{
    const char* folder = std::getenv("BRIMFROST_MATCH_SCREENS_DIR");
    std::string path = folder ? folder : testing::TempDir() + "brimfrost-match";
    std::filesystem::create_directories(path);
    return path + "/";
}

class MatchScreensTest : public GameTest {
protected:
    BaseGame* startMatch(int team1, int team2)
    {
        setWindowSize(1200, 800);
        useLanguage(1);
        prefs().team1 = team1;
        prefs().team2 = team2;
        prefs().champRound = 3;
        prefs().periodNum = 2;
        prefs().periodTimer = 1200;
        stage::Scene* scene = BaseGame::scene();
        stage::Director::getInstance()->replaceScene(scene);
        runFrames(1);
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        for (int i = 0; i < 600 && game->getMatchState() != kMatchPlaying; ++i) {
            runFrames(1);
        }
        return game;
    }
    /// The red pixels of the last frame in the goal light's box.
    int redAroundTheLight(BaseGame* game)
    {
        const stage::Rect box = game->getChildByTag(kMatchTagLight)->getBoundingBox();
        int red = 0;
        for (int y = int(box.origin.y); y < int(box.origin.y + box.size.height); ++y) {
            for (int x = int(box.origin.x); x < int(box.origin.x + box.size.width); ++x) {
                const stage::Color4B pixel = backend().getPixel(x, y);
                red += pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
            }
        }
        return red;
    }
    /// A shot that goes in: the next pass is shot at once (or the opponent's next shot comes),
    /// and the world calls it a goal on its way.
    void scoreAGoal(BaseGame* game, const std::string& name)
    {
        Puck* puck = game->getPuck();
        const int awaited = game->isKeeperMode() ? kPuckShot : kPuckPassing;
        for (int i = 0; i < 400 && puck->getState() != awaited; ++i) {
            runFrames(1);
        }
        ASSERT_EQ(puck->getState(), awaited) << name;
        if (!game->isKeeperMode()) {
            runFrames(20);
            puck->shootForward();
        }
        runFrames(12);
        const int goals = prefs().team1Goals + prefs().team2Goals;
        const int redBefore = redAroundTheLight(game);
        game->onGoal();
        // Past the goal's white flash, in the light's second round of red.
        runFrames(16);
        EXPECT_EQ(prefs().team1Goals + prefs().team2Goals, goals + 1);
        // The goal light flashes red around the goalie's head.
        EXPECT_GT(redAroundTheLight(game), redBefore + 100) << name;
        saveScreenshot(screensFolder() + name + ".png");
    }
};

TEST_F(MatchScreensTest, AGoalAndTheChangeOfSidesForTwoPairsOfKits)
{
    const struct {
        int team1, team2;
    } pairs[] = {{0, 2}, {4, 7}};
    for (const auto& pair : pairs) {
        const std::string kits = std::string(kTeamCodes[pair.team1]) + "-" + kTeamCodes[pair.team2];
        SCOPED_TRACE(kits);
        BaseGame* game = startMatch(pair.team1, pair.team2);
        scoreAGoal(game, "match-goal-attack-" + kits);

        // The change of sides: the referee at the bottom left announces the defence.
        prefs().periodTimer = 601;
        for (int i = 0; i < 400 && game->getOverlay() != kOverlaySubstitution; ++i) {
            runFrames(1);
        }
        ASSERT_EQ(game->getOverlay(), kOverlaySubstitution);
        runFrames(2);
        auto* substitution = static_cast<Substitution*>(game->getChildByTag(kMatchTagSubstitution));
        EXPECT_EQ(substitution->getBubble()->getInfoText(), Localizer::instance()->get("LOC_DEFEND_NOW"));
        const stage::Sprite* referee = substitution->getReferee();
        EXPECT_FLOAT_EQ(referee->getPositionX(), 0);
        saveScreenshot(screensFolder() + "match-substitution-" + kits + ".png");
        ASSERT_TRUE(tap("128/" + std::to_string(kMatchTagContinue)));
        for (int i = 0; i < 200 && game->getMatchState() != kMatchPlaying; ++i) {
            runFrames(1);
        }
        EXPECT_TRUE(game->isKeeperMode());
        scoreAGoal(game, "match-goal-defence-" + kits);
    }
}

} // namespace
