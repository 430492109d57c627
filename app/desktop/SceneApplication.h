#pragma once

#include "stage/core/Application.h"

namespace stage {
class Scene;
}

namespace desktop {

/// The application that opens one screen: it reads the saved state and loads the texts of its
/// language, then runs the scene `build` makes. The runner starts it for --scene, and for the
/// game's start until the game's own application object exists.
class SceneApplication : public stage::Application {
public:
    using Factory = stage::Scene* (*)();
    explicit SceneApplication(Factory build) : mBuild(build) {}
    ~SceneApplication() override;

    /// False when the scene cannot be built.
    bool applicationDidFinishLaunching() override;

private:
    Factory mBuild;
};

} // namespace desktop
