#pragma once

namespace stage {
class Scene;
}

/// The match scene: one period of a match.
class BaseGame {
public:
    /// The scene (tag kSceneIdMatch) for the period the saved record stands at; null while it cannot be built.
    static stage::Scene* scene();
};
