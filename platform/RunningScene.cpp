/*
 * Looks up the running scene's tag through the director, allowing for no scene.
 */
#include "platform/RunningScene.h"

#include "stage/core/Director.h"
#include "stage/scene/Scene.h"

int runningSceneId()
{
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    return scene ? scene->getTag() : -1;
}
