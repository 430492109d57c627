#pragma once

#include "stage/core/Application.h"

#include <memory>

namespace desktop {

/// The application object the runner starts; the only place that names it.
std::unique_ptr<stage::Application> createApplication();

} // namespace desktop
