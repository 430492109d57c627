#pragma once

#include "tools/assetgen/art/Draw.h"

#include <cairo.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen::match {

/// The match art's shared drawing pieces on top of Draw.h. Pictures of the match are shown at
/// very different scales (the goalie at a quarter of its size, the rink at full size), so every
/// outline width here is given by the caller: about 2 pt divided by the scale the game shows
/// the picture at.

using Points = std::vector<std::pair<double, double>>;

/// Fills the current path with Draw.h's top light and strokes it in the navy outline colour with
/// the given width (no stroke when 0). The path is consumed.
void fillOutlined(cairo_t* cr, const Rgb& base, double top, double bottom, double outline);
/// Fills the current path with one flat colour; the path is consumed.
void fillFlat(cairo_t* cr, const Rgb& color, double alpha = 1.0);
/// Strokes the current path in the navy outline colour with round joins; the path is consumed.
void strokeOutline(cairo_t* cr, double width);
/// Strokes the current path with a colour and width, round caps and joins; the path is consumed.
void strokeColor(cairo_t* cr, const Rgb& color, double width, double alpha = 1.0);

/// Adds a convex polygon grown outwards by `margin` with rounded corners (the polygon swept by
/// a disc), so a part drawn with it covers its hit polygon completely.
void grownPolygonPath(cairo_t* cr, const Points& polygon, double margin);
/// Adds a closed smooth curve through the midpoints of the polygon's edges, using the corners
/// as control points: a soft, rounded version of the polygon.
void smoothPolygonPath(cairo_t* cr, const Points& polygon);
/// A point of the quadrilateral {v0, v1, v2, v3}: u runs from the side v0–v1 (0) to the side
/// v3–v2 (1), v from the side v0–v3 (0) to the side v1–v2 (1). Used to lay stripes and seams on a
/// part along its hit polygon.
std::pair<double, double> quadPoint(const Points& quad, double u, double v);
/// Adds the patch u0–u1 × v0–v1 of the quadrilateral (straight edges between its corners).
void quadPatchPath(cairo_t* cr, const Points& quad, double u0, double u1, double v0, double v1);
/// Adds a line from (u, v0) to (u, v1) (or across, from (u0, v) to (u1, v)) of the quadrilateral.
void quadLinePath(cairo_t* cr, const Points& quad, double ua, double va, double ub, double vb);
/// Adds a star with `points` tips.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
/// Adds a thick segment from a to b with round ends, as a filled outline (a capsule).
void capsulePath(cairo_t* cr, double ax, double ay, double bx, double by, double radius);
/// Adds a bold "Liberation Sans" text outline centred on (cx, cy); `flipY` for y-up contexts.
void textPath(cairo_t* cr, const char* text, double size, double cx, double cy, bool flipY);

/// A small fixed pseudo-random sequence, so every run draws the same crowd and ice scratches.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : mState(seed) {}
    /// The next value in [0, 1).
    double next();

private:
    std::uint32_t mState;
};

/// Colour from 0–255 channels.
constexpr Rgb rgb255(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}

} // namespace assetgen::match
