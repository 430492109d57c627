#include "app/desktop/catalogue/MatchScenes.h"

#include "core/SceneId.h"
#include "match/BaseGame.h"
#include "stage/scene/Scene.h"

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

} // namespace desktop
