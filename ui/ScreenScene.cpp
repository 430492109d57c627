/*
 * Wraps a layer in a tagged scene; a null layer gives null from both functions, so a screen that
 * failed to build leaves the recorded championship scene unchanged.
 */
#include "ui/ScreenScene.h"

#include "core/GameEngine.h"
#include "stage/scene/Scene.h"

using namespace stage;

Scene* screenScene(Node* layer, int sceneId)
{
    if (!layer) {
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->setTag(sceneId);
    scene->addChild(layer, 0, sceneId);
    return scene;
}

Scene* resumableScreenScene(Node* layer, int sceneId)
{
    Scene* scene = screenScene(layer, sceneId);
    if (scene) {
        GameEngine::getInstance()->updateChampSceneId(sceneId);
    }
    return scene;
}
