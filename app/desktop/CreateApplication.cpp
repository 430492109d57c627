#include "app/desktop/CreateApplication.h"

#include "app/desktop/DemoScene.h"

namespace desktop {

std::unique_ptr<stage::Application> createApplication()
{
    return std::make_unique<DemoApplication>();
}

} // namespace desktop
