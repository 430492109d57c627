#pragma once

namespace stage {
class Scene;
}

/// The main menu, the hub from which every screen is reached.
class MenuHead {
public:
    /// The scene (tag kSceneIdMainMenu) holding the menu; null while the screen cannot be built.
    static stage::Scene* scene();
};
