#pragma once

#include "stage/core/Application.h"

#include <memory>

namespace desktop {

struct SceneEntry;

/// The application object the runner starts; the only place that names it. With `scene`, it
/// opens that screen of the catalogue directly; without, the game's start.
std::unique_ptr<stage::Application> createApplication(const SceneEntry* scene);

} // namespace desktop
