/*
 * Launches a single screen and reports failure when no scene comes out of the factory.
 */
#include "app/desktop/SceneApplication.h"

#include "core/Preferences.h"
#include "menus/Localizer.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"

namespace desktop {

SceneApplication::~SceneApplication()
{
    Localizer::release();
}

bool SceneApplication::applicationDidFinishLaunching()
{
    // Comes before the Localizer, which loads the texts of the saved language.
    Preferences::read();
    Localizer::instance()->setup();
    stage::Scene* scene = mBuild ? mBuild() : nullptr;
    if (!scene) {
        return false;
    }
    stage::Director::getInstance()->runWithScene(scene);
    return true;
}

} // namespace desktop
