/*
 * Builds shapes on a cairo context and paints them, for the match pictures. The path functions
 * only append to the context's current path, so several shapes can be gathered and painted in one
 * go. fillFlat and strokeColor then use that path up, so a caller that paints the same shape twice
 * must rebuild or copy it. Sequence stands apart and yields repeatable numbers from its own state.
 */
#include "tools/assetgen/art/match/MatchDraw.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace assetgen::match {

// An outline of 0 or less leaves the edge bare, for callers such as drawSleeve that paint details
// over the fill and stroke the edge last.
void fillOutlined(cairo_t* cr, const Rgb& base, double top, double bottom, double outline)
{
    if (outline <= 0) {
        fillLit(cr, base, top, bottom, false);
        return;
    }
    // The copy carries the shape past the fill, so the stroke follows the same edge.
    cairo_path_t* path = cairo_copy_path(cr);
    fillLit(cr, base, top, bottom, false);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    strokeOutline(cr, outline);
}

void fillFlat(cairo_t* cr, const Rgb& color, double alpha)
{
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void strokeOutline(cairo_t* cr, double width)
{
    strokeColor(cr, palette::kOutline, width);
}

void strokeColor(cairo_t* cr, const Rgb& color, double width, double alpha)
{
    setColor(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Puts an arc of radius margin round each corner, and cairo joins the arcs with straight lines,
// which are the edges moved outwards. The polygon must be convex, since at an inward corner the
// arc would sweep the long way round.
void grownPolygonPath(cairo_t* cr, const Points& polygon, double margin)
{
    const std::size_t n = polygon.size();
    assert(n >= 3 && "grownPolygonPath needs at least three corners");
    // Twice the signed area; only its sign is used, so corners may be listed in either direction.
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % n];
        area += a.first * b.second - b.first * a.second;
    }
    // Outward normals point right of the edge for a counter-clockwise polygon, left otherwise.
    const double side = area > 0 ? 1.0 : -1.0;
    auto normalAngle = [&](std::size_t i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % n];
        return std::atan2(b.second - a.second, b.first - a.first) - side * M_PI / 2;
    };
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& corner = polygon[i];
        double from = normalAngle((i + n - 1) % n);
        double to = normalAngle(i);
        if (side > 0) {
            // atan2 jumps at half a turn: for a counter-clockwise square, normals of 90 and -180
            // degrees become 90 and 180, a quarter turn.
            while (to < from) {
                to += 2 * M_PI;
            }
            cairo_arc(cr, corner.first, corner.second, margin, from, to);
        } else {
            while (to > from) {
                to -= 2 * M_PI;
            }
            cairo_arc_negative(cr, corner.first, corner.second, margin, from, to);
        }
    }
    cairo_close_path(cr);
}

// The curve passes through the middle of each edge and is only pulled towards the corners, so it
// falls short of them.
void smoothPolygonPath(cairo_t* cr, const Points& polygon)
{
    const std::size_t n = polygon.size();
    auto mid = [&](std::size_t i) {
        const auto& a = polygon[i % n];
        const auto& b = polygon[(i + 1) % n];
        return std::pair{(a.first + b.first) / 2, (a.second + b.second) / 2};
    };
    cairo_new_sub_path(cr);
    auto start = mid(0);
    cairo_move_to(cr, start.first, start.second);
    // Running to n brings in corner 0 last and ends at the starting midpoint.
    for (std::size_t i = 1; i <= n; ++i) {
        const auto& c = polygon[i % n];
        auto end = mid(i);
        auto from = mid(i - 1);
        // A quadratic curve through the corner as control point, written as a cubic.
        cairo_curve_to(cr, from.first + (c.first - from.first) * 2 / 3, from.second + (c.second - from.second) * 2 / 3,
            end.first + (c.first - end.first) * 2 / 3, end.second + (c.second - end.second) * 2 / 3, end.first,
            end.second);
    }
    cairo_close_path(cr);
}

// u runs from corner 0 towards corner 3, v from corner 0 towards corner 1. Values outside 0 to 1
// extrapolate, which drawPad uses to overshoot its clip. For kProPadLeft, (0.5, 0.4) lies between
// (63, 40) and (169, 269), at (105.4, 131.6).
std::pair<double, double> quadPoint(const Points& quad, double u, double v)
{
    assert(quad.size() == 4 && "quadPoint needs a quadrilateral");
    auto lerp = [](const std::pair<double, double>& a, const std::pair<double, double>& b, double t) {
        return std::pair{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    return lerp(lerp(quad[0], quad[3], u), lerp(quad[1], quad[2], u), v);
}

void quadPatchPath(cairo_t* cr, const Points& quad, double u0, double u1, double v0, double v1)
{
    polygonPath(cr, {quadPoint(quad, u0, v0), quadPoint(quad, u0, v1), quadPoint(quad, u1, v1), quadPoint(quad, u1, v0)});
}

void quadLinePath(cairo_t* cr, const Points& quad, double ua, double va, double ub, double vb)
{
    auto a = quadPoint(quad, ua, va);
    auto b = quadPoint(quad, ub, vb);
    cairo_move_to(cr, a.first, a.second);
    cairo_line_to(cr, b.first, b.second);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points)
{
    cairo_new_sub_path(cr);
    // Radii alternate, so 5 points give ten vertices 36 degrees apart, the first at cy - outer.
    for (int i = 0; i < points * 2; ++i) {
        double radius = i % 2 == 0 ? outer : inner;
        double angle = -M_PI / 2 + i * M_PI / points;
        double x = cx + radius * std::cos(angle);
        double y = cy + radius * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Two half circles joined by cairo's connecting lines; if both ends coincide, the angle is 0 and a
// full circle results.
void capsulePath(cairo_t* cr, double ax, double ay, double bx, double by, double radius)
{
    double angle = std::atan2(by - ay, bx - ax);
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by, radius, angle - M_PI / 2, angle + M_PI / 2);
    cairo_arc(cr, ax, ay, radius, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_close_path(cr);
}

void textPath(cairo_t* cr, const char* text, double size, double cx, double cy, bool flipY)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (flipY) {
        cairo_scale(cr, 1, -1);
    }
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Centres the inked box rather than the advance: with width 30 and bearing 2 the pen starts at
    // -17, so the ink spans -15 to 15.
    cairo_move_to(cr, -extents.width / 2 - extents.x_bearing, -extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, text);
    // Restoring drops the flip and font but keeps the path, which is not part of cairo's saved
    // state.
    cairo_restore(cr);
}

double Sequence::next()
{
    // Each call advances the state, so the order of calls decides which value a caller gets.
    mState = mState * 1664525u + 1013904223u;
    return (mState >> 8) / 16777216.0;
}

} // namespace assetgen::match
