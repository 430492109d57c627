#pragma once

#include "tools/assetgen/art/Draw.h"

#include <cairo.h>

#include <functional>

namespace assetgen::figures {

/// The figure art's shared pieces on top of Draw.h and the match art's helpers: body parts
/// filled with the top light and outlined in navy, decorated inside their own outline (stripes,
/// bands), and the ice under the skates. Figures are drawn in their own unit frame and shown at
/// many sizes, so every outline width is passed in by the caller.

struct Point {
    double x = 0;
    double y = 0;
};

/// Builds a path with `path`, fills it lit from the top in `base`, lets `decorate` paint inside
/// the path (clipped to it), then strokes the outline with the given width (none when 0).
void paintPart(cairo_t* cr, const std::function<void()>& path, const Rgb& base, double outline,
    const std::function<void()>& decorate = {});

/// A limb from a to b with round ends and the given radius, painted as a part.
void paintLimb(cairo_t* cr, Point a, Point b, double radius, const Rgb& base, double outline,
    const std::function<void()>& decorate = {});

/// A band across the segment a–b at fraction t (0 at a, 1 at b), `width` wide along the segment,
/// wide enough to cross any part drawn round the segment. Meant for a part's `decorate`.
void bandAcross(cairo_t* cr, Point a, Point b, double t, double width, const Rgb& color);

/// The soft navy shadow a figure casts on the ice, an ellipse centred on (cx, cy).
void iceShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

/// Ice chips thrown up behind a skate: a fan of small white flakes from (x, y) towards `dx`
/// (negative: to the left). `seed` picks the pattern.
void iceSpray(cairo_t* cr, double x, double y, double dx, double size, unsigned seed);

/// Maps a box of the figure's own units onto the picture: its bottom centre (feet) lands on
/// (x, y) and `scale` picture units make one figure unit; `mirror` flips it left to right.
void placeFigure(cairo_t* cr, double x, double y, double scale, bool mirror);

} // namespace assetgen::figures
