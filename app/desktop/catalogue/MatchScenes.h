#pragma once

namespace stage {
class Scene;
}

namespace desktop {

/// The match scene as the catalogue opens it: in play, and with the pause menu open (as after a
/// return from the background).
stage::Scene* matchScene();
stage::Scene* matchPauseScene();

} // namespace desktop
