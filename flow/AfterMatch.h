#pragma once

namespace stage {
class Scene;
}

/// The screen after a play-off match: result, rewards and the way on.
class AfterMatch {
public:
    /// The scene (tag kSceneIdAfterMatch); null while the screen cannot be built.
    static stage::Scene* scene();
};
