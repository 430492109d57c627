// The application icon of the desktop entry and of the web app: the logo's crossed sticks and
// puck, on a face-off circle of ice, on a plate of the palette's deep blues.

#include "tools/assetgen/art/ui/AppIcon.h"

#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

// The icon is drawn in a square of 100 units.
constexpr double kUnits = 100;
// The maskable icon's emblem shrinks so that its farthest corner stays inside the circle of
// 40 % of the size that every launcher's mask keeps.
constexpr double kMaskableEmblemScale = 0.72;

void plateBlue(cairo_t* cr, double top, double bottom)
{
    cairo_pattern_t* blue = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(blue, 0, palette::kBlueLight.r, palette::kBlueLight.g, palette::kBlueLight.b);
    cairo_pattern_add_color_stop_rgb(blue, 0.55, palette::kBlue.r, palette::kBlue.g, palette::kBlue.b);
    cairo_pattern_add_color_stop_rgb(blue, 1, palette::kBlueDark.r, palette::kBlueDark.g, palette::kBlueDark.b);
    cairo_set_source(cr, blue);
    cairo_fill(cr);
    cairo_pattern_destroy(blue);
}

void faceoffCircle(cairo_t* cr)
{
    cairo_arc(cr, 50, 50, 33, 0, 2 * M_PI);
    cairo_pattern_t* ice = cairo_pattern_create_radial(42, 40, 4, 50, 50, 33);
    cairo_pattern_add_color_stop_rgb(ice, 0, palette::kIceLight.r, palette::kIceLight.g, palette::kIceLight.b);
    cairo_pattern_add_color_stop_rgb(ice, 1, palette::kIceShadow.r, palette::kIceShadow.g, palette::kIceShadow.b);
    cairo_set_source(cr, ice);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ice);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, 50, 50, 28, 0, 2 * M_PI);
    setColor(cr, palette::kRed);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void puck(cairo_t* cr, double cx, double cy, double radius)
{
    // Seen a little from above: a dark rim under a lighter top.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + radius * 0.3);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, palette::kBlack);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_rectangle(cr, cx - radius, cy - radius * 0.1, 2 * radius, radius * 0.4);
    setColor(cr, palette::kBlack);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - radius * 0.1);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.24, 0.26, 0.30);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
}

void emblem(cairo_t* cr)
{
    faceoffCircle(cr);
    hockeyStick(cr, 17, 14, 58, 62, {palette::kRed, palette::kBlueDark}, 2.2, true);
    hockeyStick(cr, 25, 14, 58, 62, {palette::kIceLight, palette::kBlack}, 2.2, false);
    puck(cr, 50, 80, 11);
    snowflake(cr, 78, 22, 7, 0.95);
}

} // namespace

void drawAppIcon(cairo_t* cr, double size, bool maskable)
{
    cairo_save(cr);
    cairo_scale(cr, size / kUnits, size / kUnits);
    if (maskable) {
        cairo_rectangle(cr, 0, 0, kUnits, kUnits);
        plateBlue(cr, 0, kUnits);
        cairo_translate(cr, 50, 50);
        cairo_scale(cr, kMaskableEmblemScale, kMaskableEmblemScale);
        cairo_translate(cr, -50, -50);
    } else {
        roundedRectPath(cr, 3, 3, 94, 94, 20);
        cairo_path_t* plate = cairo_copy_path(cr);
        plateBlue(cr, 3, 97);
        cairo_append_path(cr, plate);
        cairo_path_destroy(plate);
        strokeOutline(cr, 2.5);
    }
    emblem(cr);
    cairo_restore(cr);
}

} // namespace assetgen::ui
