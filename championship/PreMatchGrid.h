#pragma once

namespace stage {
class Scene;
}

/// The play-off bracket, before the next match or (true) after a medal game.
class PreMatchGrid {
public:
    /// The scene (tag kSceneIdPreMatchGrid); null while the screen cannot be built.
    static stage::Scene* scene(bool afterMatch);
};
