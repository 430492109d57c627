// The speech bubble that every dialog and card is drawn on, its dimmed twin and the spinners.
//
// Sizes (points):
// - "bubble.png" 400 × 360: the shop cards, the rating, name and language dialogs and the speech
//   bubbles. Its body spans the upper 84 % (to kBodyBottom) and the tail the rest, on the lower
//   left (screens mirror it to point the other way); the tail is tucked under the body, whose
//   outline is closed, so the shop cuts its cards from the body alone. The dialogs place their
//   contents between 0.2 and 0.9 of its height and the speech text at 0.6, the body's middle.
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

// The body: a rounded card whose outline runs all the way round, so that a card cut from the
// top of the picture (the shop's) is closed.
void bodyPath(cairo_t* cr)
{
    roundedRectPath(cr, 5, 5, kBubbleW - 10, kBodyBottom - 5, 38);
}

// The tail, tucked under the body's lower edge and curling down to the left.
void tailPath(cairo_t* cr)
{
    const double root = kBodyBottom - 14;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 150, root);
    cairo_curve_to(cr, 130, kBodyBottom + 18, 92, kBodyBottom + 42, 46, kBubbleH - 6);
    cairo_curve_to(cr, 70, kBodyBottom + 34, 78, kBodyBottom + 14, 80, root);
    cairo_close_path(cr);
}

void lightFill(cairo_t* cr)
{
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, kBubbleH);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(light, 0.6, palette::kIceLight.r, palette::kIceLight.g, palette::kIceLight.b);
    cairo_pattern_add_color_stop_rgb(light, 1, palette::kIce.r, palette::kIce.g, palette::kIce.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
}

void drawBubble(cairo_t* cr)
{
    // Shadow: the outline shifted down, soft.
    for (int i = 3; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 0, 2 + i);
        cairo_new_path(cr);
        bodyPath(cr);
        tailPath(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_set_line_width(cr, i * 3);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    tailPath(cr);
    lightFill(cr);
    strokeOutline(cr, 3.5);
    cairo_new_path(cr);
    bodyPath(cr);
    lightFill(cr);
    strokeOutline(cr, 3.5);

    // A frosted inner border; the corners stay clear for the titles and the close button.
    roundedRectPath(cr, 14, 14, kBubbleW - 28, kBodyBottom - 28, 30);
    setColor(cr, palette::kIceShadow, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawDimmedBubble(cairo_t* cr)
{
    cairo_new_path(cr);
    bodyPath(cr);
    tailPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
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
