#pragma once

namespace stage {
class Scene;
}

/// The championship menu, where the user picks a team and starts a championship.
class MenuChampionship {
public:
    /// The scene (tag kSceneIdChampionship); null while it cannot be built.
    static stage::Scene* scene();
};
