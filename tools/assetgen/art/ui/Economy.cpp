// The shop's pictures (atlas "shop.plist") and the HUD indicators (atlas "hud.plist" and the large
// coin plate "hud-indicator-large.png").
//
// Sizes (points):
// - Shop pictures 130 × 96: centred at 0.65 of the 360-point card, between the amount line and
//   the title. "shop-coins-icon.png" 28 × 28 sits on the 56-point buy button.
// - HUD: the plates are 110 × 34 ("hud-indicator.png", number centred at x 70), 90 × 34
//   ("hud-indicator-small.png", at 55) and 140 × 40 (the large plate, at 90), so the number sits
//   right of the 40 × 40 icon disc "hud-icon-bg.png" that covers the plate's left end; the icons
//   are 30 × 30. The indicators are shown at s along the top edge.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace assetgen::ui {

namespace {

void coinEdge(cairo_t* cr, double cx, double cy, double r)
{
    // One coin of a stack seen from the side: a flat ellipse with a rim.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.36);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    fillMetal(cr, goldMetal(), cy - r * 0.36, cy + r * 0.36);
    strokeOutline(cr, 1.6);
}

void coinStack(cairo_t* cr, double cx, double baseY, int count, double r)
{
    for (int i = 0; i < count; ++i) {
        coinEdge(cr, cx, baseY - i * r * 0.3, r);
    }
}

void drawCoinPack(cairo_t* cr)
{
    coinStack(cr, 34, 78, 7, 20);
    coinStack(cr, 96, 80, 5, 20);
    coinStack(cr, 64, 84, 9, 22);
    coin(cr, 40, 66, 16, 2);
    coin(cr, 92, 62, 17, 2);
    // Sparkles over the pile.
    const double sparkles[3][3] = {{108, 18, 7}, {22, 24, 5}, {70, 8, 5}};
    for (const auto& sparkle : sparkles) {
        // Gold, not white: the pile is shown on the light card.
        starPath(cr, sparkle[0], sparkle[1], sparkle[2], sparkle[2] * 0.3, 4);
        setColor(cr, palette::kGold);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1);
    }
}

void drawVideoOffer(cairo_t* cr)
{
    videoBoard(cr, 14, 6, 90, 84, 2.2);
    coin(cr, 106, 70, 17, 2);
    // "+" badge on the coin's corner.
    cairo_arc(cr, 118, 48, 9, 0, 2 * M_PI);
    setColor(cr, palette::kGreen);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.8);
    polygonPath(cr, {{116.5, 43}, {119.5, 43}, {119.5, 46.5}, {123, 46.5}, {123, 49.5}, {119.5, 49.5},
                        {119.5, 53}, {116.5, 53}, {116.5, 49.5}, {113, 49.5}, {113, 46.5}, {116.5, 46.5}});
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
}

void proBadge(cairo_t* cr, double cx, double cy, double r)
{
    starPath(cr, cx, cy, r, r * 0.5, 5);
    fillMetal(cr, goldMetal(), cy - r, cy + r);
    strokeOutline(cr, 2);
}

// The professional stick as the skater holds it in the match: black, white tape, a gold flash.
const StickColors kProStick = {palette::kBlack, palette::kWhite, palette::kWhite, true};

// Draws a registered picture fitted into the box and centred in it, so that what the shop and
// the HUD show is the very gear of the match.
void drawPictureInto(cairo_t* cr, const char* name, double x, double y, double w, double h)
{
    const PictureSpec* picture = findPicture(name);
    if (!picture) {
        return;
    }
    double scale = std::min(w / picture->width, h / picture->height);
    cairo_save(cr);
    cairo_translate(cr, x + (w - picture->width * scale) / 2, y + (h - picture->height * scale) / 2);
    cairo_scale(cr, scale, scale);
    picture->draw(cr);
    cairo_restore(cr);
}

void drawSticks(cairo_t* cr)
{
    hockeyStick(cr, 14, 6, 96, 86, kProStick, 2.2, false);
    proBadge(cr, 108, 22, 15);
}

void drawPads(cairo_t* cr)
{
    drawPictureInto(cr, "propadLeft.png", 6, 4, 60, 88);
    drawPictureInto(cr, "propadRight.png", 58, 4, 58, 88);
    proBadge(cr, 114, 20, 13);
}

void drawIndicatorPlate(cairo_t* cr, double w, double h)
{
    roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.14, 0.26, 0.42, 0.92);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.04, 0.09, 0.18, 0.92);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    strokeOutline(cr, 2);
    roundedRectPath(cr, 4, 3.5, w - 8, h * 0.4, h * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_fill(cr);
    roundedRectPath(cr, 3.2, 3.2, w - 6.4, h - 6.4, (h - 6.4) / 2);
    setColor(cr, palette::kIce, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawIconBackground(cairo_t* cr)
{
    glossyDisc(cr, 20, 20, 18.5, palette::kBlueLight);
}

void drawHudCoin(cairo_t* cr)
{
    coin(cr, 15, 14, 12, 1.6);
}

void drawHudStick(cairo_t* cr)
{
    hockeyStick(cr, 2, 2, 26, 26, kProStick, 1.3, false);
}

void drawHudPads(cairo_t* cr)
{
    drawPictureInto(cr, "propadLeft.png", 1, 1, 16, 28);
    drawPictureInto(cr, "propadRight.png", 13, 1, 16, 28);
}

void drawHudVideo(cairo_t* cr)
{
    videoBoard(cr, 1, 3, 28, 25.5, 1.4);
}

} // namespace

static void registerEconomyArt()
{
    addPicture({"shop-dollars.png", 130, 96, "shop.plist", drawCoinPack});
    addPicture({"shop-video.png", 130, 96, "shop.plist", drawVideoOffer});
    addPicture({"shop-sticks.png", 130, 96, "shop.plist", drawSticks});
    addPicture({"shop-pads.png", 130, 96, "shop.plist", drawPads});
    addPicture({"shop-coins-icon.png", 28, 28, "shop.plist", [](cairo_t* cr) { coin(cr, 14, 13, 11.5, 1.6); }});

    addPicture({"hud-indicator.png", 110, 34, "hud.plist", [](cairo_t* cr) { drawIndicatorPlate(cr, 110, 34); }});
    addPicture({"hud-indicator-small.png", 90, 34, "hud.plist", [](cairo_t* cr) { drawIndicatorPlate(cr, 90, 34); }});
    addPicture({"hud-indicator-large.png", 140, 40, "", [](cairo_t* cr) { drawIndicatorPlate(cr, 140, 40); }});
    addPicture({"hud-icon-bg.png", 40, 40, "hud.plist", drawIconBackground});
    addPicture({"hud-coins.png", 30, 30, "hud.plist", drawHudCoin});
    addPicture({"hud-stick.png", 30, 30, "hud.plist", drawHudStick});
    addPicture({"hud-pads.png", 30, 30, "hud.plist", drawHudPads});
    addPicture({"hud-video.png", 30, 30, "hud.plist", drawHudVideo});
}
ASSETGEN_REGISTER(registerEconomyArt)

} // namespace assetgen::ui
