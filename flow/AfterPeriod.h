#pragma once

namespace stage {
class Scene;
}

/// The screen after each period: the period table and the way to the next period.
class AfterPeriod {
public:
    /// The scene (tag kSceneIdAfterPeriod); null while it cannot be built.
    static stage::Scene* scene();
};
