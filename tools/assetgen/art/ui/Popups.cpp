// The speech bubble that every dialog and card is drawn on, its dimmed twin and the spinners.
//
// Sizes (points):
// - "bubble.png" 400 × 360: the shop cards, the rating, name and language dialogs and the speech
//   bubbles. Its body spans the upper 84 % and the tail the rest, on the lower left (screens
//   mirror it to point the other way). The dialogs place their contents between 0.2 and 0.9 of
//   its height and the speech text at 0.6, which is the body's middle.
// - "bubble_dimm.png" 400 × 360: the same outline in translucent navy, laid over the coin card
//   while the store is busy.
// - "downloading.png" 48 × 48: the spinner of the flow screens (shown at s, white on the arena).
// - "loading.png" 64 × 64: the leaderboard's spinner, drawn white because it is tinted red.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

constexpr double kBubbleW = 400;
constexpr double kBubbleH = 360;
constexpr double kBodyBottom = 302;

void bubblePath(cairo_t* cr)
{
    const double left = 5;
    const double top = 5;
    const double right = kBubbleW - 5;
    const double bottom = kBodyBottom;
    const double r = 38;
    cairo_new_path(cr);
    cairo_move_to(cr, left + r, top);
    cairo_line_to(cr, right - r, top);
    cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, right, bottom - r);
    cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    // The tail leaves the lower edge and curls down to the left.
    cairo_line_to(cr, 150, bottom);
    cairo_curve_to(cr, 120, bottom + 22, 90, bottom + 44, 46, kBubbleH - 6);
    cairo_curve_to(cr, 70, bottom + 36, 78, bottom + 16, 84, bottom);
    cairo_line_to(cr, left + r, bottom);
    cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, left, top + r);
    cairo_arc(cr, left + r, top + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void drawBubble(cairo_t* cr)
{
    // Shadow: the outline shifted down, soft.
    for (int i = 3; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 0, 2 + i);
        bubblePath(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_set_line_width(cr, i * 3);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    bubblePath(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, kBubbleH);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(light, 0.6, palette::kIceLight.r, palette::kIceLight.g, palette::kIceLight.b);
    cairo_pattern_add_color_stop_rgb(light, 1, palette::kIce.r, palette::kIce.g, palette::kIce.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    strokeOutline(cr, 3.5);

    // A frosted inner border, and a snowflake on an ice-blue dot in each upper corner (white
    // alone would vanish on the light body).
    roundedRectPath(cr, 14, 14, kBubbleW - 28, kBodyBottom - 28, 30);
    setColor(cr, palette::kIceShadow, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {36.0, kBubbleW - 36}) {
        cairo_arc(cr, x, 36, 11, 0, 2 * M_PI);
        setColor(cr, palette::kIceShadow, 0.9);
        cairo_fill(cr);
        snowflake(cr, x, 36, 8, 1.0);
    }
}

void drawDimmedBubble(cairo_t* cr)
{
    bubblePath(cr);
    setColor(cr, palette::kOutline, 0.62);
    cairo_fill(cr);
}

void drawSpinner(cairo_t* cr, double size)
{
    double c = size / 2;
    spinnerDots(cr, c, c, size * 0.36, palette::kWhite, size * 0.08);
}

} // namespace

static void registerPopupArt()
{
    addPicture({"bubble.png", kBubbleW, kBubbleH, "", drawBubble});
    addPicture({"bubble_dimm.png", kBubbleW, kBubbleH, "", drawDimmedBubble});
    addPicture({"downloading.png", 48, 48, "", [](cairo_t* cr) { drawSpinner(cr, 48); }});
    addPicture({"loading.png", 64, 64, "", [](cairo_t* cr) { drawSpinner(cr, 64); }});
}
ASSETGEN_REGISTER(registerPopupArt)

} // namespace assetgen::ui
