/*
 * Draws glossy buttons, plates, cups, medals, sticks and other interface shapes into a cairo
 * context that the caller owns. Path builders such as starPath and textPath only extend the
 * current path; fillMetal paints it and keeps it, and strokeOutline then paints the edge and
 * consumes it, so the fill has to come first. The composite drawings stack such layers from back
 * to front inside cairo_save and cairo_restore, which bring back colours, line settings and
 * transforms but not the path. Nearly all measures are fractions of the given radius, box or
 * outline width, so a shape keeps its look at different sizes.
 */
#include "tools/assetgen/art/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace assetgen::ui {

namespace {

void addStop(cairo_pattern_t* pattern, double offset, const Rgb& color, double alpha = 1.0)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, alpha);
}

// A vertical three-stop gradient as the current source; the caller destroys it after use.
cairo_pattern_t* verticalLight(const Metal& metal, double top, double bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(pattern, 0, metal.light);
    // The body tone sits a little above the middle, leaving the shadow the longer run: from top 0
    // to bottom 100, light turns to base by 45 and base to dark over the remaining 55.
    addStop(pattern, 0.45, metal.base);
    addStop(pattern, 1, metal.dark);
    return pattern;
}

// Derives all three tones from one colour, so that plates and sticks can use the same gradient as
// the real metals.
Metal litFrom(const Rgb& base)
{
    return {shade(base, 0.35), base, shade(base, -0.30)};
}

} // namespace

Metal goldMetal()
{
    return {{1.00, 0.93, 0.55}, palette::kGold, palette::kGoldDark};
}

Metal silverMetal()
{
    return {{0.97, 0.98, 1.00}, palette::kSilver, {0.55, 0.58, 0.63}};
}

Metal bronzeMetal()
{
    return {{0.96, 0.76, 0.56}, palette::kBronze, {0.55, 0.33, 0.16}};
}

Metal neutralMetal()
{
    return {palette::kWhite, palette::kNeutralLight, palette::kNeutralDark};
}

// Top and bottom are coordinates in user space, not measured from the path. A path reaching beyond
// them takes the plain end colour there, because cairo pads gradients by default.
void fillMetal(cairo_t* cr, const Metal& metal, double top, double bottom)
{
    cairo_pattern_t* pattern = verticalLight(metal, top, bottom);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so dropping ours here does not free a
    // pattern still in use.
    cairo_pattern_destroy(pattern);
}

// The line straddles the path, half inside and half outside, so shapes that must stay within a box
// inset their path by half the width. Colour, width, join and cap stay changed afterwards; callers
// that care wrap the call in a save and restore.
void strokeOutline(cairo_t* cr, double width)
{
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void glossyDisc(cairo_t* cr, double cx, double cy, double radius, const Rgb& base)
{
    cairo_save(cr);
    // The navy ring takes 8.5% of the radius and the body the rest: radius 100 gives a ring of 8.5
    // and a body of 91.5.
    double ring = radius * 0.085;
    // Soft shadow below the button.
    for (int i = 5; i >= 1; --i) {
        // Five faint discs, each smaller than the last, stack into a soft edge: one layer at the
        // rim, all five (about 21% black) further in. For radius 100 the largest reaches 110.6 and
        // sits 6 lower, so the shadow needs about 17 units of room below the disc. The arc would
        // be joined by a line to a current point left by the caller, so the path should be empty
        // on entry.
        cairo_arc(cr, cx, cy + radius * 0.06, radius + ring * 0.25 * i, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.045);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setColor(cr, palette::kOutline);
    cairo_fill(cr);

    double body = radius - ring;
    // The light starts from a small circle up and to the left and ends in one slightly larger than
    // the body. The small circle lies wholly inside the large one, which keeps the gradient
    // defined over the entire disc.
    cairo_pattern_t* light = cairo_pattern_create_radial(cx - body * 0.3, cy - body * 0.45, body * 0.1,
        cx, cy, body * 1.05);
    addStop(light, 0, shade(base, 0.45));
    addStop(light, 0.55, base);
    addStop(light, 1, shade(base, -0.35));
    cairo_arc(cr, cx, cy, body, 0, 2 * M_PI);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);

    // A thin light rim inside the ring reads as a bevel.
    cairo_arc(cr, cx, cy, body - ring * 0.35, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    // With its centre 0.35 of a ring inside the body, this line covers 0.125 to 0.575 of a ring
    // from the body's edge and so never touches the navy.
    cairo_set_line_width(cr, ring * 0.45);
    cairo_stroke(cr);

    // Gloss: an ellipse over the upper half.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - body * 0.42);
    cairo_scale(cr, body * 0.78, body * 0.48);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Only the transform is undone here; the path keeps the ellipse it was given. The gradient
    // below can then use plain coordinates instead of ones stretched by the scale.
    cairo_restore(cr);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, cy - body, 0, cy);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.04);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void glossyPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base,
    double outline)
{
    cairo_save(cr);
    for (int i = 4; i >= 1; --i) {
        // Each shadow layer grows around the plate but is also pushed down. With outline 4 the
        // widest has grow 7.2: it sticks out 3.6 at each side and 7.4 below, while its top stays
        // 0.24 under the plate's top, so no shadow shows above.
        double grow = outline * 0.45 * i;
        roundedRectPath(cr, x - grow * 0.5, y + outline * 0.6 - grow * 0.3, w + grow, h + grow,
            radius + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        cairo_fill(cr);
    }
    double half = outline * 0.5;
    // Insetting by half the outline puts the stroke's outer edge exactly on the given box: 100 by
    // 40 with outline 4 becomes a 96 by 36 path. The corner radius shrinks by the same half to
    // keep the outer corners as round as asked.
    roundedRectPath(cr, x + half, y + half, w - outline, h - outline, radius - half);
    cairo_pattern_t* light = verticalLight(litFrom(base), y, y + h);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    strokeOutline(cr, outline);

    double inset = outline * 1.4;
    // The rim line runs from 1.15 to 1.65 outlines inside the box, leaving a sliver of body
    // between it and the navy edge. A plate with tight corners would get a negative radius here,
    // hence the floor at zero.
    roundedRectPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, radius - inset));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_set_line_width(cr, outline * 0.5);
    cairo_stroke(cr);

    double gx = x + inset * 1.3;
    double gy = y + inset * 1.1;
    double gw = w - 2 * inset * 1.3;
    // The gloss covers 46% of the height inside the inset and ends just above the middle. For h =
    // 40 and outline 4 it is 13.2 high, starting at 6.2 and ending at 19.4.
    double gh = (h - 2 * inset) * 0.46;
    // A corner radius above half the gloss's height would not fit, so a pill plate gets a smaller
    // pill as its gloss.
    roundedRectPath(cr, gx, gy, gw, gh, std::min(radius, gh / 2));
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.06);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void panelPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base,
    double outline, double alpha)
{
    cairo_save(cr);
    double half = outline * 0.5;
    roundedRectPath(cr, x + half, y + half, w - outline, h - outline, radius - half);
    // A gentler light than the buttons': text sits on these.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, y, 0, y + h);
    // The alpha applies to the lit fill and to the highlight below, but it is not passed to
    // strokeOutline, so a see-through panel keeps its outline's usual strength.
    addStop(light, 0, shade(base, 0.2), alpha);
    addStop(light, 0.5, base, alpha);
    addStop(light, 1, shade(base, -0.07), alpha);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    strokeOutline(cr, outline);

    double inset = outline * 1.3;
    // The highlight spans only the straight part of the top edge, between the two corner arcs.
    // Centred 1.3 outlines down and 0.6 wide, it begins right where the navy outline ends.
    cairo_move_to(cr, x + radius, y + inset);
    cairo_line_to(cr, x + w - radius, y + inset);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45 * alpha);
    cairo_set_line_width(cr, outline * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Y grows downwards, so -90 degrees puts the first tip straight up and the rest follow
        // clockwise. Even steps are tips and odd ones notches: five points give steps of 36
        // degrees, with a tip at -90, a notch at -54 and the next tip at -18.
        double angle = -M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double px = cx + r * std::cos(angle);
        double py = cy + r * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

void textPath(cairo_t* cr, const char* text, double size, double cx, double cy)
{
    // The font face and size are set on the caller's context and remain set after the call.
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Centres the ink rather than the advance box, so the bearings have to be taken off. With
    // width 40, x_bearing 2 and cx 100 the origin goes to 78 and the ink covers 80 to 120. Height
    // 14 and y_bearing -14 at cy 50 put the baseline at 57. Texts with different letter heights
    // therefore get different baselines.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, text);
}

void fillGlyph(cairo_t* cr, double outline)
{
    // Outline first and fill over its inner half, so thin glyph parts stay white.
    cairo_save(cr);
    setColor(cr, palette::kOutline);
    // Doubled because the white fill hides the inner half: an outline of 3 is stroked 6 wide and 3
    // remain visible around the glyph.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Works from back to front: handles, bowl, stem, base steps and then the highlights. In a box 100
// high the bowl runs from 4 to 56 and the two steps from 69 to 79 and 79 to 96, which leaves 4
// units at the top and bottom for the outline.
void trophyCup(cairo_t* cr, double x, double y, double w, double h, const Metal& metal, double outline)
{
    cairo_save(cr);
    double cx = x + w / 2;
    double bowlTop = y + h * 0.04;
    double bowlBottom = y + h * 0.56;
    double bowlHalf = w * 0.34;

    // Handles behind the bowl.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        // Sized so that the handles and their outline stay inside the cup's box.
        cairo_arc(cr, cx + side * bowlHalf * 0.98, bowlTop + h * 0.17, w * 0.1, 0, 2 * M_PI);
        // Two strokes along one circle make an outlined tube: navy first, then a narrower metal
        // line that leaves one outline visible on either side. At w = 100 and outline 2 the handle
        // reaches 49.1 from the centre, just inside the half width of 50; an outline above about
        // 2.9% of w would cross the box.
        cairo_set_line_width(cr, w * 0.075 + outline * 2);
        setColor(cr, palette::kOutline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, w * 0.075);
        setColor(cr, metal.base);
        cairo_stroke(cr);
    }

    // Bowl.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - bowlHalf, bowlTop);
    cairo_line_to(cr, cx + bowlHalf, bowlTop);
    cairo_curve_to(cr, cx + bowlHalf, bowlTop + h * 0.34, cx + w * 0.12, bowlBottom, cx + w * 0.07, bowlBottom);
    cairo_line_to(cr, cx - w * 0.07, bowlBottom);
    cairo_curve_to(cr, cx - w * 0.12, bowlBottom, cx - bowlHalf, bowlTop + h * 0.34, cx - bowlHalf, bowlTop);
    cairo_close_path(cr);
    fillMetal(cr, metal, bowlTop, bowlBottom);
    strokeOutline(cr, outline);

    // Stem, knot and the two-step base.
    roundedRectPath(cr, cx - w * 0.06, bowlBottom - outline, w * 0.12, h * 0.14, w * 0.02);
    // The stem's path begins one outline above the bowl's bottom and is painted over it, so the
    // two parts join without a gap.
    fillMetal(cr, metal, bowlBottom, bowlBottom + h * 0.14);
    strokeOutline(cr, outline);
    roundedRectPath(cr, cx - w * 0.2, y + h * 0.69, w * 0.4, h * 0.1, w * 0.03);
    fillMetal(cr, metal, y + h * 0.69, y + h * 0.79);
    strokeOutline(cr, outline);
    roundedRectPath(cr, cx - w * 0.3, y + h * 0.79, w * 0.6, h * 0.17, w * 0.04);
    fillMetal(cr, metal, y + h * 0.79, y + h * 0.96);
    strokeOutline(cr, outline);

    // Shine on the bowl.
    cairo_move_to(cr, cx - bowlHalf * 0.62, bowlTop + h * 0.07);
    cairo_curve_to(cr, cx - bowlHalf * 0.62, bowlTop + h * 0.24, cx - bowlHalf * 0.35, bowlTop + h * 0.36,
        cx - bowlHalf * 0.18, bowlTop + h * 0.42);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, w * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Rim of the bowl.
    cairo_move_to(cr, cx - bowlHalf + outline, bowlTop + h * 0.035);
    // Stopping one outline short of each side keeps the line, with the round caps still set from
    // the shine, clear of the bowl's own outline.
    cairo_line_to(cr, cx + bowlHalf - outline, bowlTop + h * 0.035);
    setColor(cr, metal.dark, 0.6);
    cairo_set_line_width(cr, outline * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void medalDisc(cairo_t* cr, double cx, double cy, double radius, const Metal& metal, double outline,
    bool emblem)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius - outline / 2, 0, 2 * M_PI);
    fillMetal(cr, {metal.light, metal.base, metal.dark}, cy - radius, cy + radius);
    strokeOutline(cr, outline);

    // The face takes 76% of the radius; at radius 50 it is 38, leaving a rim 12 wide that keeps
    // the straight top-to-bottom gradient while the face gets a round one.
    double face = radius * 0.76;
    cairo_arc(cr, cx, cy, face, 0, 2 * M_PI);
    cairo_pattern_t* light = cairo_pattern_create_radial(cx - face * 0.35, cy - face * 0.4, face * 0.1, cx, cy, face);
    addStop(light, 0, metal.light);
    addStop(light, 0.6, metal.base);
    addStop(light, 1, shade(metal.base, -0.12));
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    setColor(cr, metal.dark, 0.8);
    cairo_set_line_width(cr, outline * 0.6);
    cairo_stroke(cr);

    if (emblem) {
        // A five-pointed star reaches its full radius upwards but only about 81% of it downwards.
        // Moving it down by 0.04 of the face evens this out: 0.58 above the centre and 0.54 below.
        starPath(cr, cx, cy + face * 0.04, face * 0.62, face * 0.27, 5);
        // Every tone moves one step lighter than on the medal itself, so the star stands out from
        // a face of the same metal.
        fillMetal(cr, {palette::kWhite, metal.light, metal.base}, cy - face * 0.6, cy + face * 0.6);
        setColor(cr, metal.dark);
        cairo_set_line_width(cr, outline * 0.6);
        cairo_stroke(cr);
    }
    // A small glint on the rim.
    cairo_arc(cr, cx, cy, radius * 0.88, M_PI * 1.1, M_PI * 1.4);
    // The arc runs from 198 to 252 degrees, the upper left with y pointing down, and its radius of
    // 0.88 lies midway between the face's edge and the outer edge.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, radius * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void coin(cairo_t* cr, double cx, double cy, double radius, double outline)
{
    cairo_save(cr);
    // The coin's edge shows below its face.
    cairo_arc(cr, cx, cy + radius * 0.12, radius - outline / 2, 0, 2 * M_PI);
    setColor(cr, palette::kGoldDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
    cairo_restore(cr);
    // Painted last, the face hides all of the edge disc but a crescent below. The whole coin thus
    // reaches 1.12 radii under cy, 56 for a radius of 50.
    medalDisc(cr, cx, cy, radius, goldMetal(), outline, true);
}

void hockeyStick(cairo_t* cr, double x, double y, double w, double h, const StickColors& colors, double outline,
    bool mirrored)
{
    const Rgb& shaft = colors.shaft;
    const Rgb& tape = colors.tape;
    cairo_save(cr);
    if (mirrored) {
        // Flips the drawing within its own box: a point at px lands on 2x + w - px. With x = 10
        // and w = 40, 10 becomes 50 and 50 becomes 10.
        cairo_translate(cr, x + w, y);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, -x, -y);
    }
    // Shaft thickness; small icons keep a shaft that still reads.
    double t = std::max(std::max(w, h) * 0.075, 3.2);
    double heelX = x + w * 0.6;
    double bladeTop = y + h * 0.8;
    double bottom = y + h - outline / 2;

    // Blade first, so the shaft's end covers the joint.
    cairo_new_path(cr);
    cairo_move_to(cr, heelX - t * 0.6, bladeTop);
    cairo_curve_to(cr, heelX + w * 0.1, bladeTop + h * 0.05, x + w * 0.85, bladeTop + h * 0.02, x + w - outline, bladeTop - h * 0.02);
    cairo_curve_to(cr, x + w + outline * 0.5, bladeTop + h * 0.06, x + w - outline, bottom, x + w - w * 0.08, bottom);
    cairo_line_to(cr, heelX - t * 0.2, bottom);
    cairo_curve_to(cr, heelX - t * 1.4, bottom, heelX - t * 1.6, bladeTop + h * 0.04, heelX - t * 0.6, bladeTop);
    cairo_close_path(cr);
    cairo_pattern_t* blade = verticalLight(litFrom(tape), bladeTop, bottom);
    cairo_set_source(cr, blade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(blade);
    strokeOutline(cr, outline);
    // Tape wraps across the blade.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, std::max(0.6, outline * 0.55));
    for (int i = 1; i <= 4; ++i) {
        // The wraps stand at 20, 40, 60 and 80% of the way from heel to toe; for w = 100 and x = 0
        // that is 68, 76, 84 and 92.
        double bx = heelX + (x + w - heelX) * 0.2 * i;
        cairo_move_to(cr, bx, bladeTop + h * 0.035);
        cairo_line_to(cr, bx - w * 0.03, bottom - outline);
    }
    cairo_stroke(cr);

    // Shaft from the grip at the top left down to the heel.
    polygonPath(cr, {{x, y + t * 0.7}, {x + t * 0.7, y}, {heelX + t * 0.5, bladeTop + h * 0.03},
                        {heelX - t * 0.5, bladeTop + h * 0.07}});
    cairo_pattern_t* light = verticalLight(litFrom(shaft), y, bladeTop);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    strokeOutline(cr, outline);
    if (colors.flash) {
        // The flash runs down the middle of the shaft's upper half.
        cairo_move_to(cr, x + t * 0.35 + (heelX - x) * 0.25, y + t * 0.35 + (bladeTop - y) * 0.25);
        // Both ends lie on the shaft's axis, whose top is the middle of the slanted end cut, 0.35
        // t in from each side. The line runs from 25% to 70% of the way to the heel, so it starts
        // below the grip.
        cairo_line_to(cr, x + t * 0.35 + (heelX - x) * 0.7, y + t * 0.35 + (bladeTop - y) * 0.7);
        setColor(cr, palette::kGold);
        cairo_set_line_width(cr, t * 0.45);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Grip tape at the top.
    polygonPath(cr, {{x, y + t * 0.7}, {x + t * 0.7, y}, {x + t * 0.7 + w * 0.1, y + h * 0.12},
                        {x + w * 0.1, y + t * 0.7 + h * 0.12}});
    // The grip shares the shaft's two top corners and is painted last, so its colour covers the
    // shaft flush with the end.
    setColor(cr, colors.grip);
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
    cairo_restore(cr);
}

void videoBoard(cairo_t* cr, double x, double y, double w, double h, double outline)
{
    cairo_save(cr);
    // The board sits low enough that the open clapper stays inside the picture.
    double top = y + h * 0.34;
    // The clapper stick, tilted open.
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.06, top);
    // With the origin on the board's top left corner, a negative angle lifts the right end by
    // about 11 degrees, and the stick hinges at the left.
    cairo_rotate(cr, -0.2);
    roundedRectPath(cr, 0, -h * 0.2, w * 0.9, h * 0.18, h * 0.03);
    setColor(cr, palette::kBlack);
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
    for (int i = 0; i < 4; ++i) {
        // The stripes start at 8, 30, 52 and 74% of the width and lean left towards the bottom.
        // All four are gathered in one path and filled together after the loop.
        double sx = w * (0.08 + 0.22 * i);
        polygonPath(cr, {{sx, -h * 0.2}, {sx + w * 0.09, -h * 0.2}, {sx + w * 0.03, -h * 0.02}, {sx - w * 0.06, -h * 0.02}});
    }
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);

    roundedRectPath(cr, x + w * 0.04, top, w * 0.92, h * 0.63, h * 0.06);
    fillLit(cr, palette::kBlueDark, top, top + h * 0.63, false);
    roundedRectPath(cr, x + w * 0.04, top, w * 0.92, h * 0.63, h * 0.06);
    strokeOutline(cr, outline);

    // The play mark on a glossy red disc.
    double cx = x + w * 0.5;
    double cy = top + h * 0.315;
    double r = h * 0.23;
    glossyDisc(cr, cx, cy, r, palette::kRed);
    // The triangle reaches further right than left because its weight lies at the flat side: its
    // centroid ends up only 0.04 r from the disc's centre.
    polygonPath(cr, {{cx - r * 0.3, cy - r * 0.42}, {cx + r * 0.48, cy}, {cx - r * 0.3, cy + r * 0.42}});
    fillGlyph(cr, outline * 0.35);
    cairo_restore(cr);
}

void spinnerDots(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double dotRadius)
{
    cairo_save(cr);
    const int dots = 10;
    for (int i = 0; i < dots; ++i) {
        double angle = -M_PI / 2 + i * 2 * M_PI / dots;
        // The first dot, at the top, is fully opaque and each next one clockwise is fainter: the
        // tenth has a fade of 0.325 and, through the line below, 76% of the full size.
        double fade = 0.25 + 0.75 * (1.0 - static_cast<double>(i) / dots);
        double r = dotRadius * (0.65 + 0.35 * fade);
        double px = cx + radius * std::cos(angle);
        double py = cy + radius * std::sin(angle);
        cairo_arc(cr, px, py, r + dotRadius * 0.28, 0, 2 * M_PI);
        setColor(cr, palette::kOutline, 0.55 * fade);
        cairo_fill(cr);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        setColor(cr, color, fade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void snowflake(cairo_t* cr, double cx, double cy, double radius, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, std::max(0.5, radius * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        // Each arm turns from the unrotated state, which the inner save and restore bring back;
        // without them the angles would add up and the arms would not be spaced by 60 degrees.
        cairo_rotate(cr, i * M_PI / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -radius);
        cairo_move_to(cr, 0, -radius * 0.55);
        cairo_line_to(cr, radius * 0.25, -radius * 0.78);
        cairo_move_to(cr, 0, -radius * 0.55);
        cairo_line_to(cr, -radius * 0.25, -radius * 0.78);
        // An arm and its two twigs go into a single stroke, so a translucent flake does not get
        // brighter where they meet.
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace assetgen::ui
