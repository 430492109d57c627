/*
 * Draws the basic shapes and lighting on a cairo context. The path builders add to the current
 * path and leave painting to the caller; fillLit then consumes that path. gloss and softShadow
 * build their own rounded rectangles and restore the context's settings, while setColor, fillLit
 * and flipToYUp leave theirs changed for whatever is drawn next.
 */
#include "tools/assetgen/art/Draw.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void setColor(cairo_t* cr, const Rgb& color, double alpha)
{
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

Rgb shade(const Rgb& color, double amount)
{
    // Positive amounts close that share of the gap to 1, negative ones scale down: 0.8 becomes
    // 0.85 at 0.25 and 0.656 at -0.18.
    auto mix = [amount](double c) { return amount >= 0 ? c + (1 - c) * amount : c * (1 + amount); };
    return {mix(color.r), mix(color.g), mix(color.b)};
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Capped at half the shorter side so that the corners cannot overlap: a 20 by 10 box with
    // radius 8 gets 5.
    double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points)
{
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, points[i].first, points[i].second);
        } else {
            cairo_line_to(cr, points[i].first, points[i].second);
        }
    }
    cairo_close_path(cr);
}

void fillLit(cairo_t* cr, const Rgb& base, double top, double bottom, bool outline)
{
    cairo_pattern_t* light = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb high = shade(base, 0.25);
    Rgb low = shade(base, -0.18);
    cairo_pattern_add_color_stop_rgb(light, 0, high.r, high.g, high.b);
    cairo_pattern_add_color_stop_rgb(light, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(light, 1, low.r, low.g, low.b);
    cairo_set_source(cr, light);
    if (outline) {
        cairo_fill_preserve(cr);
        setColor(cr, palette::kOutline);
        cairo_set_line_width(cr, kOutlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(light);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    cairo_save(cr);
    roundedRectPath(cr, x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.42, radius * 0.8);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur)
{
    cairo_save(cr);
    const int steps = 6;
    // The layers shrink towards the rectangle and overlap there, so the alpha builds up from 0.05
    // at the rim to about 0.26 inside.
    for (int i = steps; i >= 1; --i) {
        double grow = blur * i / steps;
        roundedRectPath(cr, x - grow, y - grow + blur * 0.5, w + 2 * grow, h + 2 * grow, radius + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void flipToYUp(cairo_t* cr, double height)
{
    // With the translation first, y maps to height - y: 0 lands on the bottom edge.
    cairo_translate(cr, 0, height);
    cairo_scale(cr, 1, -1);
}

} // namespace assetgen
