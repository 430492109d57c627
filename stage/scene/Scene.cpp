/*
 * Creates scenes in two steps, with init taking the director's window size at that moment.
 */
#include "stage/scene/Scene.h"

#include "stage/core/Director.h"

namespace stage {

Scene* Scene::create()
{
    auto* scene = new Scene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    // Hands over the creation reference, so a caller keeping the scene must retain it.
    scene->autorelease();
    return scene;
}

bool Scene::init()
{
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace stage
