#pragma once

#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

#include <utility>
#include <vector>

namespace assetgen {

/// The shared look of the art: flat fills with a soft top light, a darker base, one outline
/// width. All sizes in points.
constexpr double kOutlineWidth = 2.0;

void setColor(cairo_t* cr, const Rgb& color, double alpha = 1.0);
/// Rgb mixed towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgb shade(const Rgb& color, double amount);

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points);

/// Fills the current path with `base`, lit from the top (lighter at the top edge, darker at the
/// bottom), then strokes it with the outline colour. The path is consumed.
void fillLit(cairo_t* cr, const Rgb& base, double top, double bottom, bool outline = true);
/// A translucent white highlight over the upper part of the current path (glossy buttons).
void gloss(cairo_t* cr, double x, double y, double w, double h, double radius);
/// A soft drop shadow under a rounded rectangle.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur);

/// Makes y point up with the origin at the bottom left of a picture of the given height, for
/// pictures whose geometry is given in a y-up grid (goal frame, goalie parts).
void flipToYUp(cairo_t* cr, double height);

} // namespace assetgen
