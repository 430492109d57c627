#include "app/desktop/CreateApplication.h"

#include "app/desktop/DemoScene.h"
#include "app/desktop/SceneApplication.h"
#include "app/desktop/SceneCatalogue.h"

namespace desktop {

std::unique_ptr<stage::Application> createApplication(const SceneEntry* scene)
{
    // Until the game's own start-up exists, its start is the demo.
    return std::make_unique<SceneApplication>(scene ? scene->build : DemoScene::scene);
}

} // namespace desktop
