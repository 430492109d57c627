#pragma once

namespace stage {
class Scene;
}

/// The about screen: the about text in a speech bubble and a back button.
class MenuAbout {
public:
    /// The scene (tag kSceneIdAbout); null while the screen cannot be built.
    static stage::Scene* scene();
};
