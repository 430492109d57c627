#pragma once

#include <cairo.h>

namespace assetgen::ui {

/// The game's application icon: crossed sticks and a puck on a face-off circle, on a rounded
/// plate of deep ice blue. Drawn into the square (0, 0, size, size).
/// `maskable` fills the whole square with the plate's blue and keeps the emblem inside the
/// central circle that launchers never crop (for icons a home screen shapes itself).
void drawAppIcon(cairo_t* cr, double size, bool maskable);

} // namespace assetgen::ui
