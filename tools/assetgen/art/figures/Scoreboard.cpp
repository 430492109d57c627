// The scoreboard strip at the top of the match and its goal lamp.
//
// - "sb-white.png" 76 × 34 and "sb-blue.png" 64 × 34: the tiles of the strip, set edge to edge
//   at scale s (three of each: 420 points, which fits between the stick indicator and the pause
//   button of the 720 × 480 frame). A white tile carries a small flag (0.6) and a three-letter code
//   (30 pt at 0.7) or the period; a blue tile two digits, or the clock "mm:ss" with the minutes at a
//   quarter and the seconds at three quarters of its width. The labels are white on blue, black
//   on white.
// - "sb-msg.png" 260 × 30: the message strip that drops from behind the scoreboard; its flat top
//   stays hidden behind the tiles, its rounded bottom hangs below them.
// - atlas "scoreLight.plist", frames 80 × 80 (shown at 0.7 s above the goal): the lamp
//   "sb-light-green.png" at rest, the lit overlays "sb-light-red-1.png" … "-4.png" (a goal) and
//   "sb-light-green-1.png" … "-4.png" (the end of a period), which flash over the lamp's glass from
//   dim to full and back, and the clear "empty.png" (4 × 4) between the flashes.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>
#include <string>

namespace assetgen::figures {

namespace {

constexpr double kTileHeight = 34;
constexpr double kWhiteWidth = 76;
constexpr double kBlueWidth = 64;
constexpr double kLampSize = 80;
constexpr const char* kLightAtlas = "scoreLight.plist";

// The glass dome of the lamp, shared by the lamp and every lit overlay so they line up.
constexpr double kDomeX = 40;
constexpr double kDomeY = 44;
constexpr double kDomeRadius = 19;

void drawTile(cairo_t* cr, double width, const Rgb& base, bool light)
{
    // A one-point gap on each side, so neighbouring tiles read as one strip of separate boxes.
    const double x = 1;
    const double y = 1;
    const double w = width - 2;
    const double h = kTileHeight - 2;
    roundedRectPath(cr, x, y, w, h, 5);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    const Rgb top = shade(base, light ? 0.6 : 0.22);
    const Rgb bottom = shade(base, light ? -0.05 : -0.25);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    match::strokeOutline(cr, 1.6);
    // Inner rim light and a gloss over the upper half, as on the game's buttons.
    roundedRectPath(cr, x + 2, y + 2, w - 4, h - 4, 3.5);
    match::strokeColor(cr, palette::kWhite, 1, light ? 0.8 : 0.18);
    gloss(cr, x + 1, y + 1, w - 2, h - 2, 4);
}

void drawWhiteTile(cairo_t* cr)
{
    drawTile(cr, kWhiteWidth, palette::kIce, true);
}

void drawBlueTile(cairo_t* cr)
{
    drawTile(cr, kBlueWidth, palette::kBlue, false);
}

void drawMessageStrip(cairo_t* cr)
{
    constexpr double width = 260;
    constexpr double height = 30;
    constexpr double r = 9;
    // Flat top (behind the scoreboard), rounded bottom corners.
    auto strip = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 1, 0);
        cairo_line_to(cr, width - 1, 0);
        cairo_line_to(cr, width - 1, height - 1 - r);
        cairo_arc(cr, width - 1 - r, height - 1 - r, r, 0, M_PI / 2);
        cairo_line_to(cr, 1 + r, height - 1);
        cairo_arc(cr, 1 + r, height - 1 - r, r, M_PI / 2, M_PI);
        cairo_close_path(cr);
    };
    strip();
    fillLit(cr, palette::kRed, 0, height, false);
    strip();
    match::strokeOutline(cr, 1.6);
    // A fine light seam near the bottom and a soft shine across the top.
    cairo_move_to(cr, 1 + r, height - 5);
    cairo_line_to(cr, width - 1 - r, height - 5);
    match::strokeColor(cr, palette::kRedLight, 1.2, 0.8);
    cairo_rectangle(cr, 3, 2, width - 6, height * 0.4);
    setColor(cr, palette::kWhite, 0.12);
    cairo_fill(cr);
}

void domePath(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_arc(cr, kDomeX, kDomeY, kDomeRadius, M_PI, 2 * M_PI);
    cairo_line_to(cr, kDomeX + kDomeRadius, kDomeY + 8);
    cairo_line_to(cr, kDomeX - kDomeRadius, kDomeY + 8);
    cairo_close_path(cr);
}

// The lamp at rest: a dark housing on a base plate, its glass dome dark and smoky, so that it
// reads as a lamp that is off and not as a helmet behind the goalie's head.
// The cage bars over the lamp's glass and the glass's highlight, at the given strengths.
void drawCageAndShine(cairo_t* cr, double barAlpha, double shineAlpha)
{
    cairo_save(cr);
    domePath(cr);
    cairo_clip(cr);
    for (double dx : {-9.0, 0.0, 9.0}) {
        cairo_move_to(cr, kDomeX + dx, kDomeY - kDomeRadius - 2);
        cairo_line_to(cr, kDomeX + dx, kDomeY + 8);
    }
    match::strokeColor(cr, palette::kOutline, 1.4, barAlpha);
    cairo_restore(cr);
    cairo_arc(cr, kDomeX - 7, kDomeY - 8, 5, 0, 2 * M_PI);
    setColor(cr, palette::kWhite, shineAlpha);
    cairo_fill(cr);
}

void drawLamp(cairo_t* cr)
{
    roundedRectPath(cr, kDomeX - 30, kDomeY + 20, 60, 9, 3);
    fillLit(cr, palette::kBlueDark, kDomeY + 20, kDomeY + 29);
    roundedRectPath(cr, kDomeX - 25, kDomeY + 6, 50, 16, 4);
    fillLit(cr, palette::kBlue, kDomeY + 6, kDomeY + 22);
    // Bolts on the housing.
    for (double dx : {-18.0, 18.0}) {
        cairo_arc(cr, kDomeX + dx, kDomeY + 14, 2, 0, 2 * M_PI);
        match::fillFlat(cr, palette::kIceShadow);
    }
    domePath(cr);
    fillLit(cr, shade(palette::kOutline, 0.12), kDomeY - kDomeRadius, kDomeY + 8);
    // Cage bars over the glass and the highlight of the glass.
    drawCageAndShine(cr, 0.8, 0.45);
}

// A lit overlay: the glass glowing in `color` with a halo; `level` 0..1 is the flash's strength.
void drawLampGlow(cairo_t* cr, const Rgb& color, double level)
{
    const double halo = kDomeRadius + 4 + 15 * level;
    cairo_pattern_t* glow = cairo_pattern_create_radial(kDomeX, kDomeY - 2, kDomeRadius * 0.5, kDomeX, kDomeY - 2, halo);
    const Rgb bright = shade(color, 0.15);
    cairo_pattern_add_color_stop_rgba(glow, 0, bright.r, bright.g, bright.b, 0.75 * level);
    cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
    cairo_arc(cr, kDomeX, kDomeY - 2, halo, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    domePath(cr);
    cairo_pattern_t* glass = cairo_pattern_create_radial(kDomeX - 4, kDomeY - 8, 1, kDomeX, kDomeY, kDomeRadius + 6);
    const Rgb hot = shade(color, 0.1 + 0.55 * level);
    const Rgb deep = shade(color, -0.15);
    cairo_pattern_add_color_stop_rgb(glass, 0, hot.r, hot.g, hot.b);
    cairo_pattern_add_color_stop_rgb(glass, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    match::strokeOutline(cr, 1.8);

    // Rays at full strength.
    if (level > 0.6) {
        for (int i = 0; i < 8; ++i) {
            const double a = M_PI + i * M_PI / 7;
            const double r1 = kDomeRadius + 5;
            const double r2 = kDomeRadius + 5 + 9 * level;
            cairo_move_to(cr, kDomeX + std::cos(a) * r1, kDomeY - 2 + std::sin(a) * r1);
            cairo_line_to(cr, kDomeX + std::cos(a) * r2, kDomeY - 2 + std::sin(a) * r2);
        }
        match::strokeColor(cr, shade(color, 0.25), 2.4, level);
    }
    drawCageAndShine(cr, 0.45, 0.5);
}

void registerScoreboardArt()
{
    addPicture({"sb-white.png", kWhiteWidth, kTileHeight, "", drawWhiteTile});
    addPicture({"sb-blue.png", kBlueWidth, kTileHeight, "", drawBlueTile});
    addPicture({"sb-msg.png", 260, 30, "", drawMessageStrip});

    addPicture({"sb-light-green.png", kLampSize, kLampSize, kLightAtlas, drawLamp});
    // The same clear 4 × 4 as the skater atlas's "empty.png": the frame cache keeps one frame per
    // name, so whichever atlas loads last, the lamp's overlay gets the same picture.
    addPicture({"empty.png", 4, 4, kLightAtlas, [](cairo_t*) {}});
    // Up to full strength and a step back, then the empty frame: one flash.
    const double levels[] = {0.4, 0.75, 1.0, 0.65};
    for (int i = 0; i < 4; ++i) {
        const double level = levels[i];
        const std::string frame = std::to_string(i + 1) + ".png";
        addPicture({"sb-light-red-" + frame, kLampSize, kLampSize, kLightAtlas,
            [=](cairo_t* cr) { drawLampGlow(cr, palette::kRed, level); }});
        addPicture({"sb-light-green-" + frame, kLampSize, kLampSize, kLightAtlas,
            [=](cairo_t* cr) { drawLampGlow(cr, palette::kGreen, level); }});
    }
}

} // namespace

ASSETGEN_REGISTER(registerScoreboardArt)

} // namespace assetgen::figures
