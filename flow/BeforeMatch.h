#pragma once

namespace stage {
class Scene;
}

/// The screen before a match: teams, flags and the start of the match.
class BeforeMatch {
public:
    /// The scene (tag kSceneIdBeforeMatch) for a new match (true) or a resumed one (false);
    /// null while the screen cannot be built.
    static stage::Scene* scene(bool newMatch);
};
