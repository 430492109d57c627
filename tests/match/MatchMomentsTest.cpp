// The moments the match lays over play when a shot is set up, shot and judged: each shows,
// leaves the duel as it was, and is gone before the next duel starts.

#include "core/SceneId.h"
#include "core/TeamKits.h"
#include "core/text/Localizer.h"
#include "match/BaseGame.h"
#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/MatchMoments.h"
#include "match/OpponentShooter.h"
#include "match/CollisionType.h"
#include "match/Puck.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "tests/support/GameTest.h"
#include "ui/MomentEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

/// Every node under `root` that `match` accepts.
void collect(stage::Node* root, const std::function<bool(stage::Node*)>& match, std::vector<stage::Node*>& found)
{
    for (stage::Node* child : root->getChildren()) {
        if (match(child)) {
            found.push_back(child);
        }
        collect(child, match, found);
    }
}

/// The texts shown under `root`.
std::vector<std::string> textsUnder(stage::Node* root)
{
    std::vector<stage::Node*> labels;
    collect(root, [](stage::Node* node) { return dynamic_cast<stage::Label*>(node) != nullptr; }, labels);
    std::vector<std::string> texts;
    for (stage::Node* label : labels) {
        const std::string& text = static_cast<stage::Label*>(label)->getString();
        if (texts.empty() || texts.back() != text) {
            texts.push_back(text);
        }
    }
    return texts;
}

double brightness(const stage::Color4B& p)
{
    return (p.r + p.g + p.b) / 3.0;
}

/// Sweden (yellow) against Ukraine (yellow): the away side wears its alternate.
class MatchMomentsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        prefs().team1 = 6;
        prefs().team2 = 14;
        prefs().champRound = 1;
        prefs().periodNum = 1;
        prefs().periodTimer = 1200;
        useLanguage(1);
    }

    /// The match scene in play, its equipment check over.
    BaseGame* startPlaying()
    {
        stage::Scene* scene = BaseGame::scene();
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        stage::Director::getInstance()->replaceScene(scene);
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        for (int i = 0; i < 600 && game->getMatchState() != kMatchPlaying; ++i) {
            runFrames(1);
        }
        EXPECT_EQ(game->getMatchState(), kMatchPlaying);
        return game;
    }
    static MatchMoments* momentsOf(BaseGame* game)
    {
        return static_cast<MatchMoments*>(game->getChildByTag(kMatchTagMoments));
    }
    /// The puck where a shot reaching the goal would be, its movement over.
    static void placePuck(BaseGame* game, float x, float y)
    {
        Puck* puck = game->getPuck();
        puck->unscheduleAllSelectors();
        puck->getSprite()->stopAllActions();
        puck->getSprite()->setPosition(x, y);
    }
    /// Frames until the next duel's pass or set-up leaves (at most five seconds).
    int framesToNextDuel(BaseGame* game)
    {
        for (int frame = 1; frame <= 300; ++frame) {
            runFrames(1);
            if (game->getPuck()->getState() == kPuckPassing) {
                return frame;
            }
        }
        return -1;
    }
};

} // namespace

TEST_F(MatchMomentsTest, EachJudgementShowsItsWordAndIsGoneBeforeTheNextDuel)
{
    struct Case {
        const char* name;
        std::function<void(BaseGame*)> judge;
        const char* key;
    };
    const Case kCases[] = {
        {"goal", [](BaseGame* game) { game->onGoal(); }, "LOC_MOMENT_GOAL"},
        {"goalie save", [](BaseGame* game) { game->onSave(kCollisionGoalieFirst + 4); }, "LOC_MOMENT_SAVE"},
        {"left post", [](BaseGame* game) { game->onSave(kCollisionLeftPost); }, "LOC_MOMENT_POST"},
        {"crossbar", [](BaseGame* game) { game->onSave(kCollisionCrossbar); }, "LOC_MOMENT_CROSSBAR"},
        {"wide", [](BaseGame* game) { game->onRink(); }, "LOC_MOMENT_WIDE"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGame* game = startPlaying();
        ASSERT_NE(game, nullptr);
        MatchMoments* shown = momentsOf(game);
        ASSERT_NE(shown, nullptr);
        placePuck(game, 400, 330);
        c.judge(game);
        runFrames(10);
        const std::vector<std::string> texts = textsUnder(shown);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), Localizer::instance()->get(c.key));
        // The word lies inside the window.
        const stage::Rect box = shown->getChildren().back()->getBoundingBox();
        EXPECT_GE(box.origin.x, 0);
        EXPECT_LE(box.origin.x + box.size.width, 720);
        EXPECT_LE(box.origin.y + box.size.height, 480);

        // Over before the next duel can start: the shortest way there is the puck dropping into
        // the net (0.15 s) and the second the match waits once it rests.
        EXPECT_LE(MatchMoments::kLongestMoment, 0.15f + 1.0f);
        runFrames(int(MatchMoments::kLongestMoment * 60) + 1 - 10);
        EXPECT_TRUE(textsUnder(shown).empty()) << "still on screen when the next duel may start";
        std::vector<stage::Node*> sparks;
        collect(shown, [](stage::Node* node) { return dynamic_cast<stage::ParticleSystem*>(node) != nullptr; }, sparks);
        EXPECT_TRUE(sparks.empty());
    }
}

TEST_F(MatchMomentsTest, AGoalFlashesThrowsConfettiInTheScorersColoursAndShakesTheNet)
{
    BaseGame* game = startPlaying();
    ASSERT_NE(game, nullptr);
    runFrames(1);
    const double before = brightness(pixel(600, 120));
    auto* net = static_cast<GoalNet*>(game->getChildByTag(kMatchTagGoal));
    stage::Node* picture = net->getChildren().front();
    const stage::Vec2 rest = picture->getPosition();
    placePuck(game, 380, 320);
    game->onGoal();
    runFrames(2);
    // A flash over the ice, away from the goal.
    EXPECT_GT(brightness(pixel(100, 150)), 200);
    EXPECT_GT(brightness(pixel(600, 120)), before);
    // The net's picture is off its rest place while it shakes; the goal node and its mouth stay.
    EXPECT_NE(picture->getPosition(), rest);
    EXPECT_FLOAT_EQ(net->getLeftPostX(), net->getPositionX() + 6 * net->getScaleX());
    // Confetti in the user's colours: Sweden's own kit.
    std::vector<stage::Node*> confetti;
    collect(momentsOf(game), [](stage::Node* node) { return dynamic_cast<stage::ParticleSystem*>(node) != nullptr; },
            confetti);
    ASSERT_FALSE(confetti.empty());
    EXPECT_EQ(confetti.front()->getColor(), teamKit(6, false).mainColour());
    runFrames(60);
    EXPECT_EQ(picture->getPosition(), rest);
}

TEST_F(MatchMomentsTest, ReducedMotionTakesTheFlashAndTheShakeAwayAndKeepsTheRest)
{
    // How much a goal brightens the frame, how far the net's picture moves over its first
    // frames, and how many sparks and confetti bursts it fires.
    auto measure = [&](bool reduced) {
        prefs().reducedMotion = reduced;
        BaseGame* game = startPlaying();
        runFrames(1);
        auto frameBrightness = [&] {
            double sum = 0;
            for (int y = 20; y < 480; y += 40) {
                for (int x = 20; x < 720; x += 40) {
                    sum += brightness(pixel(x, y));
                }
            }
            return sum;
        };
        const double before = frameBrightness();
        stage::Node* picture = game->getChildByTag(kMatchTagGoal)->getChildren().front();
        placePuck(game, 380, 320);
        game->onGoal();
        runFrames(1);
        const double flash = frameBrightness() - before;
        std::vector<stage::Node*> bursts;
        collect(momentsOf(game), [](stage::Node* node) { return dynamic_cast<stage::ParticleSystem*>(node) != nullptr; },
                bursts);
        float travel = 0;
        for (int i = 0; i < 20; ++i) {
            runFrames(1);
            travel = std::max(travel, picture->getPosition().length());
        }
        return std::tuple{flash, travel, bursts.size()};
    };
    const auto [fullFlash, fullShake, fullBursts] = measure(false);
    const auto [reducedFlash, reducedShake, reducedBursts] = measure(true);
    EXPECT_GT(fullFlash, 0);
    // What still brightens the frame is the goal's lamp and title, not a flash over it.
    EXPECT_LT(reducedFlash, fullFlash / 2);
    EXPECT_GT(fullShake, 1.0f);
    EXPECT_EQ(reducedShake, 0.0f);
    EXPECT_GT(reducedBursts, 0u);
    EXPECT_EQ(reducedBursts, fullBursts);
}

TEST_F(MatchMomentsTest, TheUsersSkaterFadesWhileItsShotFliesAndComesBackWhenJudged)
{
    BaseGame* game = startPlaying();
    ASSERT_NE(game, nullptr);
    Forward* forward = game->getForward();
    ASSERT_TRUE(framesToNextDuel(game) > 0);
    // The stick meets the pass low on the ice, where the skater stands (a pass down a side
    // starts by the goal).
    for (int i = 0; i < 60 && game->getPuck()->getSprite()->getPositionY() > 120; ++i) {
        runFrames(1);
    }
    ASSERT_EQ(game->getPuck()->getState(), kPuckPassing);
    EXPECT_EQ(forward->getOpacity(), 255);
    forward->shoot();
    game->onPuck();
    ASSERT_EQ(game->getPuck()->getState(), kPuckShot);
    runFrames(12);
    EXPECT_LT(forward->getOpacity(), 128);
    // Play on until the world judges the shot and its rebound ends.
    for (int i = 0; i < 120 && game->getPuck()->getState() != kPuckAtRest; ++i) {
        runFrames(1);
    }
    runFrames(20);
    EXPECT_EQ(forward->getOpacity(), 255);
}

TEST_F(MatchMomentsTest, InDefenceTheOpponentsForwardStandsAtTheSetUpWindsUpAndShoots)
{
    prefs().periodTimer = 500;
    BaseGame* game = startPlaying();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isKeeperMode());
    OpponentShooter* shooter = game->getShooter();
    ASSERT_NE(shooter, nullptr);
    Forward* figure = shooter->getFigure();
    EXPECT_EQ(figure->getOpacity(), 0);

    ASSERT_GT(framesToNextDuel(game), 0);
    runFrames(15);
    // In the away kit (Ukraine's alternate), standing with its stick at the puck.
    EXPECT_EQ(figure->getLayer(2)->getColor(), teamKit(14, true).mainColour());
    EXPECT_EQ(figure->getOpacity(), 255);
    const stage::Vec2 puck = game->getPuck()->getSprite()->getPosition();
    const stage::Vec2 blade = figure->getPosition() + stage::Vec2(187, 62) * figure->getScale();
    EXPECT_LT(puck.distance(blade), 2.0f);
    // The stick goes up while the shot is coming.
    runFrames(35);
    EXPECT_GT(figure->getFrame(), Forward::kWristRestFrame);

    // The shot: the figure swings through as the puck leaves it, and fades from the shot's way.
    for (int i = 0; i < 60 && game->getPuck()->getState() != kPuckShot; ++i) {
        runFrames(1);
    }
    ASSERT_EQ(game->getPuck()->getState(), kPuckShot);
    runFrames(4);
    EXPECT_TRUE(figure->getFrame() == 0 || figure->getFrame() == 6) << figure->getFrame();
    EXPECT_GT(game->getPuck()->getSprite()->getPosition().distance(blade), 20 * figure->getScale());
    runFrames(25);
    EXPECT_LT(figure->getOpacity(), 128);
    // The opponent's forward only shows: the world knows the user's skater alone.
    EXPECT_EQ(figure->getBody(), nullptr);
}
