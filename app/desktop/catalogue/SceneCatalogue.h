#pragma once

#include <string>
#include <vector>

namespace stage {
class Scene;
}

namespace desktop {

/// A screen the runner opens directly (--scene): its name, how it is built, and the saved state
/// it is shown in, written as a --state file is, so the screen looks as it does in a real game.
struct SceneEntry {
    const char* name;
    stage::Scene* (*build)();
    const char* state;
};

/// Every screen --scene can open, in the order the contact sheets show them.
const std::vector<SceneEntry>& sceneCatalogue();
/// The entry named `name`, or null.
const SceneEntry* findScene(const std::string& name);
/// The names of the catalogue, separated by ", " (for messages).
std::string sceneNames();

} // namespace desktop
