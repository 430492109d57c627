#include "app/desktop/catalogue/MatchScenes.h"

#include "core/SceneId.h"
#include "match/BaseGame.h"
#include "match/Forward.h"
#include "match/Goalie.h"
#include "match/CollisionType.h"
#include "match/Puck.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace desktop {

stage::Scene* matchScene()
{
    return BaseGame::scene();
}

stage::Scene* matchPauseScene()
{
    stage::Scene* scene = BaseGame::scene();
    if (scene) {
        // As the application does on its return, once the scene runs (entering the running scene
        // would resume what was paused before).
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        game->scheduleOnce([game](float) { game->willEnterForeground(); }, "foreground", 0);
    }
    return scene;
}

namespace {

// When a staged moment is judged: play has run for a while, the first pass is on its way.
constexpr float kStageAt = 2.0f;

/// The puck at (x, y) of the layout, small as a shot reaching the goal is, its movement ended.
void placePuck(BaseGame* game, float x, float y)
{
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    const float sx = win.width / 720;
    const float sy = win.height / 480;
    Puck* puck = game->getPuck();
    puck->unscheduleAllSelectors();
    stage::Sprite* sprite = puck->getSprite();
    sprite->stopAllActions();
    sprite->setScale(0.45f * std::min(sx, sy));
    sprite->setPosition(x * sx, y * sy);
}

void stageMoment(BaseGame* game, MatchMoment moment)
{
    switch (moment) {
    case MatchMoment::kGoal:
        game->getGoalie()->animateLeft(false);
        placePuck(game, 405, 330);
        game->onGoal();
        break;
    case MatchMoment::kSave:
        game->getGoalie()->animateRight(false);
        placePuck(game, 398, 318);
        game->onSave(kCollisionGoalieFirst + 4);
        break;
    case MatchMoment::kFrame:
        placePuck(game, 292, 335);
        game->onSave(kCollisionLeftPost);
        break;
    case MatchMoment::kWide:
        placePuck(game, 470, 345);
        game->onRink();
        break;
    case MatchMoment::kShotInAttack:
        // The swing that meets the pass: the world would report the contact the same way.
        game->getForward()->shoot();
        game->onPuck();
        break;
    case MatchMoment::kShotInDefence:
        break;
    }
}

} // namespace

stage::Scene* matchMomentScene(MatchMoment moment)
{
    stage::Scene* scene = BaseGame::scene();
    if (scene && moment != MatchMoment::kShotInDefence) {
        auto* game = static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
        game->scheduleOnce([game, moment](float) { stageMoment(game, moment); }, "moment", kStageAt);
    }
    return scene;
}

} // namespace desktop
