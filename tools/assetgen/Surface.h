#pragma once

#include "tools/assetgen/art/ArtRegistry.h"

#include <cairo.h>

#include <memory>

namespace assetgen {

/// Pictures are drawn at twice their size in points; the engine's textures know this scale.
constexpr double kArtScale = 2.0;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
/// An owned cairo image surface.
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// A new transparent ARGB32 surface of the given size in pixels.
Surface makeSurface(int width, int height);
/// The size in pixels of a picture of `points` points.
int pixelsFor(double points);
/// Draws the picture into a new surface of its size in pixels, antialiased, scaled so that
/// one unit is one point.
Surface renderPicture(const PictureSpec& picture);

} // namespace assetgen
