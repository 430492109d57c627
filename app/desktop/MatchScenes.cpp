/*
 * Builds the match scene for direct opening; the pause variant also calls willEnterForeground on
 * the match layer before handing the scene over.
 */
#include "app/desktop/MatchScenes.h"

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
        static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch))->willEnterForeground();
    }
    return scene;
}

} // namespace desktop
