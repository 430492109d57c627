#pragma once

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <cairo.h>

#include <functional>

namespace assetgen::match {

/// Shared by the goalie's part pictures. Every part is drawn in its picture's own grid, y up from
/// its lower left (the grid of the game's hit polygons). The match shows the goalie at a quarter
/// of its size, hence the thick outline.
constexpr double kGoalieOutline = 8.0;

/// A part picture's size in points.
struct PartSize {
    double width;
    double height;
};

/// A part picture of its own file, whose draw function works y up as every part does.
PictureSpec goaliePartPicture(const char* name, PartSize size, std::function<void(cairo_t*)> draw);

} // namespace assetgen::match
