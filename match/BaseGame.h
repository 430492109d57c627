#pragma once

namespace stage {
class Scene;
}

/// The match scene: one period of play.
class BaseGame {
public:
    /// The scene (tag kSceneIdMatch); null while the screen cannot be built.
    static stage::Scene* scene();
};
