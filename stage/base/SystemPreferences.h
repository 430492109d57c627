#pragma once

namespace stage {

/// Whether the system asks applications for less motion (the browser's reduced-motion
/// preference); false where the system has no such setting. Asked once, with a log line when it
/// does.
bool systemPrefersReducedMotion();

} // namespace stage
