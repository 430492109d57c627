#pragma once

#include "stage/base/Geometry.h"
#include "stage/core/Application.h"

#include <memory>

namespace desktop {

struct SceneEntry;

/// Starts the game's application as the phone's host does: records the process's Java VM when
/// there is one (without it the host services are absent and the game plays on), then reports
/// the drawing surface of `window` pixels made, which launches the application with the splash.
/// With `scene`, the same application starts with that catalogue screen first, its texts loaded.
/// The runner owns what it returns; null when the first scene cannot be built.
std::unique_ptr<stage::Application> startApplication(const SceneEntry* scene, const stage::Size& window);

} // namespace desktop
