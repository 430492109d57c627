#pragma once

#include "tools/assetgen/Surface.h"

#include <cstdint>
#include <vector>

namespace assetgen {

/// The PNG file of a cairo surface, with the same pixels, colour type and depth as cairo's own
/// writer gives, but laid out for the game's start-up: no row filters and zlib's best compression.
/// Our flat art then decodes in about half the time (the filters' undoing, Paeth's above all, was
/// as costly as the inflating) and its files come out about as small. Empty when the surface
/// cannot be written.
std::vector<uint8_t> quickPngOf(cairo_surface_t* surface);

} // namespace assetgen
