/*
 * Draws button icons with cairo, sizing each shape as a fraction of r so that it scales with its
 * button. A glyph lays a path and hands it to a finisher: fillGlyph for solid shapes, strokeGlyph
 * for line drawings, with a few details painted directly. What passes between these steps is the
 * context's current path, so parts laid before one finishing call are painted together, and later
 * paint covers earlier paint. Cairo's y grows downward, so cy minus something lies above the
 * centre.
 */
#include "tools/assetgen/art/ui/Glyphs.h"

#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>
#include <utility>

namespace assetgen::ui {

namespace {

// Strokes the current path as a white line of `width` with the navy outline round it.
void strokeGlyph(cairo_t* cr, double width, double outline)
{
    // Restores the caller's colour, width, cap and join; the path is not part of cairo's saved
    // state, and the last stroke leaves it empty.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::kOutline);
    // A stroke is centred on its path, so the extra width shows half on each side: width 5 and
    // outline 2 give a 9-wide navy line under a 5-wide white one.
    cairo_set_line_width(cr, width + 2 * outline);
    // The path must survive this stroke for the white one to follow it.
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kWhite);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void speaker(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // The shape runs from cx - 0.55r to cx - 0.03r, leaving the right side free for the waves or
    // the cross.
    double x = cx - r * 0.55;
    polygonPath(cr, {{x, cy - r * 0.18}, {x + r * 0.22, cy - r * 0.18}, {x + r * 0.52, cy - r * 0.45},
                        {x + r * 0.52, cy + r * 0.45}, {x + r * 0.22, cy + r * 0.18}, {x, cy + r * 0.18}});
    fillGlyph(cr, outline);
}

} // namespace

void glyphBack(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // A bold arrow pointing left.
    double s = r * 0.55;
    polygonPath(cr, {{cx - s, cy}, {cx - s * 0.05, cy - s * 0.8}, {cx - s * 0.05, cy - s * 0.32},
                        {cx + s * 0.85, cy - s * 0.32}, {cx + s * 0.85, cy + s * 0.32},
                        {cx - s * 0.05, cy + s * 0.32}, {cx - s * 0.05, cy + s * 0.8}});
    fillGlyph(cr, outline);
}

void glyphPlay(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double s = r * 0.5;
    // The box reaches 0.3r left but 0.5r right, which keeps the triangle's centre of mass close to
    // cx.
    polygonPath(cr, {{cx - s * 0.6, cy - s}, {cx + s * 1.0, cy}, {cx - s * 0.6, cy + s}});
    fillGlyph(cr, outline);
}

void glyphClose(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // A cross made of one outline, so the bars do not show a seam where they meet.
    double a = r * 0.16; // half the bar width
    double l = r * 0.52; // half the bar length
    std::vector<std::pair<double, double>> points;
    // Corners of an upright plus, listed in order round its edge.
    const double corners[12][2] = {{-a, -l}, {a, -l}, {a, -a}, {l, -a}, {l, a}, {a, a},
                                   {a, l}, {-a, l}, {-a, a}, {-l, a}, {-l, -a}, {-a, -a}};
    // Sine and cosine are equal at 45 degrees, so one factor does the whole rotation. With r =
    // 100, corner (-16, -52) lands at about (25.5, -48.1).
    const double c = std::cos(M_PI / 4);
    for (const auto& p : corners) {
        points.push_back({cx + (p[0] - p[1]) * c, cy + (p[0] + p[1]) * c});
    }
    polygonPath(cr, points);
    fillGlyph(cr, outline);
}

void glyphPause(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double w = r * 0.2;
    double h = r * 0.95;
    // The bars span -0.33r to -0.13r and 0.13r to 0.33r, so the gap is centred on cx.
    roundedRectPath(cr, cx - r * 0.33, cy - h / 2, w, h, w * 0.3);
    roundedRectPath(cr, cx + r * 0.13, cy - h / 2, w, h, w * 0.3);
    fillGlyph(cr, outline);
}

void glyphForward(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double s = r * 0.4;
    // The first triangle's tip lies at cx + 0.05s, on the second one's back edge, so the two
    // touch.
    polygonPath(cr, {{cx - s * 1.25, cy - s}, {cx + s * 0.05, cy}, {cx - s * 1.25, cy + s}});
    polygonPath(cr, {{cx + s * 0.05, cy - s}, {cx + s * 1.35, cy}, {cx + s * 0.05, cy + s}});
    fillGlyph(cr, outline);
}

void glyphCup(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // Pale tones stand in for a metal's shades, so the shared cup drawing comes out as a white
    // icon.
    Metal white{palette::kWhite, palette::kIceLight, palette::kIce};
    double w = r * 1.05;
    double h = r * 1.1;
    trophyCup(cr, cx - w / 2, cy - h / 2, w, h, white, outline);
}

void glyphQuestion(cairo_t* cr, double cx, double cy, double r, double outline)
{
    textPath(cr, "?", r * 1.25, cx, cy);
    fillGlyph(cr, outline);
}

void glyphInfo(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // Without a new sub-path, cairo_arc would draw a line from any current point to the arc's
    // start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - r * 0.42, r * 0.13, 0, 2 * M_PI);
    roundedRectPath(cr, cx - r * 0.12, cy - r * 0.18, r * 0.24, r * 0.68, r * 0.05);
    fillGlyph(cr, outline);
}

void glyphGear(cairo_t* cr, double cx, double cy, double r, double outline)
{
    const int teeth = 8;
    double outer = r * 0.6;
    double inner = r * 0.45;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        double base = i * 2 * M_PI / teeth;
        double half = M_PI / teeth;
        // Each tooth owns 45 degrees and uses nearly all of it: tooth 0 ends at 21.4 degrees and
        // tooth 1 starts at 23.6, which leaves a short valley between them.
        double angles[4] = {base - half * 0.95, base - half * 0.45, base + half * 0.45, base + half * 0.95};
        double radii[4] = {inner, outer, outer, inner};
        for (int k = 0; k < 4; ++k) {
            double px = cx + radii[k] * std::cos(angles[k]);
            double py = cy + radii[k] * std::sin(angles[k]);
            if (i == 0 && k == 0) {
                cairo_move_to(cr, px, py);
            } else {
                cairo_line_to(cr, px, py);
            }
        }
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the rim's direction, so under cairo's default winding rule the two
    // cancel and the centre stays open.
    cairo_arc_negative(cr, cx, cy, r * 0.2, 0, -2 * M_PI);
    fillGlyph(cr, outline);
}

void glyphPodium(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double w = r * 0.34;
    double base = cy + r * 0.5;
    // The steps share one base line and sit edge to edge, the tallest in the middle with its top
    // at cy - 0.2r, just below the star.
    roundedRectPath(cr, cx - w * 1.5, base - r * 0.45, w, r * 0.45, r * 0.04);
    roundedRectPath(cr, cx - w * 0.5, base - r * 0.7, w, r * 0.7, r * 0.04);
    roundedRectPath(cr, cx + w * 0.5, base - r * 0.3, w, r * 0.3, r * 0.04);
    fillGlyph(cr, outline);
    starPath(cr, cx, cy - r * 0.45, r * 0.24, r * 0.1, 5);
    fillLit(cr, palette::kGold, cy - r * 0.7, cy - r * 0.2, false);
    // Laid again so that the outline does not depend on fillLit keeping the path.
    starPath(cr, cx, cy - r * 0.45, r * 0.24, r * 0.1, 5);
    strokeOutline(cr, outline);
}

void glyphSoundOn(cairo_t* cr, double cx, double cy, double r, double outline)
{
    speaker(cr, cx - r * 0.1, cy, r, outline);
    for (int i = 1; i <= 2; ++i) {
        cairo_new_path(cr);
        // Quarter arcs opening to the right, with radii 0.42r and 0.62r.
        cairo_arc(cr, cx + r * 0.02, cy, r * (0.22 + 0.2 * i), -M_PI / 4, M_PI / 4);
        strokeGlyph(cr, r * 0.1, outline);
    }
}

void glyphSoundOff(cairo_t* cr, double cx, double cy, double r, double outline)
{
    speaker(cr, cx - r * 0.15, cy, r, outline);
    double x = cx + r * 0.42;
    double s = r * 0.16;
    cairo_move_to(cr, x - s, cy - s);
    cairo_line_to(cr, x + s, cy + s);
    cairo_move_to(cr, x + s, cy - s);
    cairo_line_to(cr, x - s, cy + s);
    // Both bars go into one stroke, so the navy is finished before the white and does not cut
    // across the crossing.
    strokeGlyph(cr, r * 0.1, outline);
}

void glyphChevronLeft(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double s = r * 0.42;
    cairo_move_to(cr, cx + s * 0.35, cy - s);
    cairo_line_to(cr, cx - s * 0.55, cy);
    cairo_line_to(cr, cx + s * 0.35, cy + s);
    strokeGlyph(cr, r * 0.24, outline);
}

void glyphChevronRight(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double s = r * 0.42;
    cairo_move_to(cr, cx - s * 0.35, cy - s);
    cairo_line_to(cr, cx + s * 0.55, cy);
    cairo_line_to(cr, cx - s * 0.35, cy + s);
    strokeGlyph(cr, r * 0.24, outline);
}

void glyphExclamation(cairo_t* cr, double cx, double cy, double r, double outline)
{
    polygonPath(cr, {{cx - r * 0.16, cy - r * 0.6}, {cx + r * 0.16, cy - r * 0.6}, {cx + r * 0.08, cy + r * 0.15},
                        {cx - r * 0.08, cy + r * 0.15}});
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + r * 0.45, r * 0.14, 0, 2 * M_PI);
    fillGlyph(cr, outline);
}

void glyphChat(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // A speech bubble with three dots: messages to friends.
    double w = r * 1.2;
    double h = r * 0.8;
    cairo_new_path(cr);
    roundedRectPath(cr, cx - w / 2, cy - h * 0.6, w, h, h * 0.35);
    fillGlyph(cr, outline);
    polygonPath(cr, {{cx - w * 0.25, cy + h * 0.35}, {cx - w * 0.05, cy + h * 0.35}, {cx - w * 0.35, cy + h * 0.75}});
    fillGlyph(cr, outline);
    // Repaints the bubble's inside, inset by the outline, to cover navy that the tail's outline
    // left there. The outline must stay below 0.4r, or the inset height h - 2 * outline is no
    // longer positive.
    roundedRectPath(cr, cx - w / 2 + outline, cy - h * 0.6 + outline, w - 2 * outline, h - 2 * outline, h * 0.3);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, cx + i * w * 0.24, cy - h * 0.1, r * 0.08, 0, 2 * M_PI);
        setColor(cr, palette::kBlueLight);
        cairo_fill(cr);
    }
}

void glyphFriends(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // The right figure comes first at 0.85 size, so the full-size left one overlaps it and seems
    // nearer.
    for (int side = 1; side >= -1; side -= 2) {
        double x = cx + side * r * 0.2;
        double s = side == 1 ? 0.85 : 1.0;
        cairo_new_path(cr);
        cairo_arc(cr, x, cy - r * 0.25 * s, r * 0.2 * s, 0, 2 * M_PI);
        fillGlyph(cr, outline);
        cairo_new_path(cr);
        // From pi to 2 pi the arc passes over the top, and closing it adds the flat base. Both
        // figures stand on cy + 0.45r whatever their scale.
        cairo_arc(cr, x, cy + r * 0.45, r * 0.38 * s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillGlyph(cr, outline);
    }
}

void glyphGamepad(cairo_t* cr, double cx, double cy, double r, double outline)
{
    double w = r * 1.25;
    double h = r * 0.7;
    roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, h * 0.45);
    fillGlyph(cr, outline);
    double px = cx - w * 0.25;
    double a = r * 0.06;
    double l = r * 0.18;
    polygonPath(cr, {{px - a, cy - l}, {px + a, cy - l}, {px + a, cy - a}, {px + l, cy - a}, {px + l, cy + a},
                        {px + a, cy + a}, {px + a, cy + l}, {px - a, cy + l}, {px - a, cy + a}, {px - l, cy + a},
                        {px - l, cy - a}, {px - a, cy - a}});
    // The pad's cross and buttons are filled directly, so they get colour but no navy outline.
    setColor(cr, palette::kBlueDark);
    cairo_fill(cr);
    cairo_arc(cr, cx + w * 0.2, cy - r * 0.08, r * 0.08, 0, 2 * M_PI);
    setColor(cr, palette::kRed);
    cairo_fill(cr);
    cairo_arc(cr, cx + w * 0.32, cy + r * 0.08, r * 0.08, 0, 2 * M_PI);
    setColor(cr, palette::kGreen);
    cairo_fill(cr);
}

void glyphCheck(cairo_t* cr, double cx, double cy, double r, double outline)
{
    cairo_move_to(cr, cx - r * 0.45, cy);
    cairo_line_to(cr, cx - r * 0.12, cy + r * 0.32);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.4);
    strokeGlyph(cr, r * 0.22, outline);
}

} // namespace assetgen::ui

namespace assetgen::ui {

void glyphShotMap(cairo_t* cr, double cx, double cy, double r, double outline)
{
    // The frame (posts and crossbar, y down) and three shots: two in, one wide.
    const double w = r * 1.1;
    const double h = r * 0.8;
    const double top = cy - h * 0.55;
    // The path is left open at the bottom, so no line joins the posts.
    cairo_move_to(cr, cx - w / 2, top + h);
    cairo_line_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_line_to(cr, cx + w / 2, top + h);
    strokeGlyph(cr, r * 0.13, outline);
    // dx is a share of w from the middle, dy a share of h from the crossbar. The posts are at -0.5
    // and 0.5, so 0.72 falls outside the right one.
    for (const auto& [dx, dy] : {std::pair{-0.22, 0.35}, std::pair{0.2, 0.62}, std::pair{0.72, 0.75}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dx * w, top + dy * h, r * 0.12, 0, 2 * M_PI);
    }
    fillGlyph(cr, outline);
}

} // namespace assetgen::ui
