// The game's logo "lllogo3.png": the Brimfrost wordmark in frosted ice with icicles, over two
// crossed sticks and a puck, with a red "ICE HOCKEY" ribbon. 480 × 240 points, shown at k in the
// middle of the splash screen, where it fills two thirds of the width.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

constexpr double kWidth = 480;
constexpr double kHeight = 240;
constexpr double kWordY = 104;
constexpr const char* kWord = "Brimfrost";

// The wordmark's size: as large as fits the picture with room for its outline.
double wordSize(cairo_t* cr)
{
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, kWord, &extents);
    return 100 * (kWidth - 44) / extents.width;
}

void drawSticksAndPuck(cairo_t* cr)
{
    // Crossed behind the word: grips in the upper corners, blades out below the ribbon.
    hockeyStick(cr, 60, 4, 270, 196, {palette::kRed, palette::kBlueDark}, 4, true);
    hockeyStick(cr, 150, 4, 270, 196, {palette::kIceLight, palette::kBlack}, 4, false);
    // The puck, seen a little from above.
    double cx = 240;
    double cy = 208;
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 6);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, palette::kBlack);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_rectangle(cr, cx - 30, cy - 4, 60, 10);
    setColor(cr, palette::kBlack);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 4);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.22, 0.24, 0.28);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_move_to(cr, cx - 30, cy - 4);
    cairo_line_to(cr, cx - 30, cy + 6);
    cairo_move_to(cr, cx + 30, cy - 4);
    cairo_line_to(cr, cx + 30, cy + 6);
    strokeOutline(cr, 3);
}

void drawRibbon(cairo_t* cr)
{
    double y = 150;
    // Folded ends behind the ribbon.
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? 118 : kWidth - 118;
        double dir = side == 0 ? -1 : 1;
        polygonPath(cr, {{x, y + 6}, {x + dir * 44, y + 6}, {x + dir * 30, y + 22}, {x + dir * 44, y + 38}, {x, y + 38}});
        fillLit(cr, palette::kRedDark, y + 6, y + 38, true);
    }
    polygonPath(cr, {{128, y}, {kWidth - 128, y}, {kWidth - 118, y + 32}, {118, y + 32}});
    fillLit(cr, palette::kRed, y, y + 32, true);
    cairo_new_path(cr);
    textPath(cr, "ICE HOCKEY", 21, kWidth / 2, y + 16);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
}

void drawWordmark(cairo_t* cr)
{
    double size = wordSize(cr);
    // A deep navy extrusion gives the letters body.
    for (int i = 7; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 0, i);
        textPath(cr, kWord, size, kWidth / 2, kWordY);
        cairo_set_line_width(cr, 12);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, shade(palette::kOutline, -0.2));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    textPath(cr, kWord, size, kWidth / 2, kWordY);
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::kOutline);
    cairo_stroke_preserve(cr);
    // Ice-blue rim between the outline and the fill.
    cairo_set_line_width(cr, 5);
    setColor(cr, palette::kBlueLight);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* ice = cairo_pattern_create_linear(0, kWordY - size * 0.4, 0, kWordY + size * 0.4);
    cairo_pattern_add_color_stop_rgb(ice, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(ice, 0.5, palette::kIce.r, palette::kIce.g, palette::kIce.b);
    cairo_pattern_add_color_stop_rgb(ice, 1, 0.55, 0.75, 0.93);
    cairo_set_source(cr, ice);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ice);

    // Frost: a glossy top half and a few cracks of light, inside the letters only.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, kWordY - size * 0.5, kWidth, size * 0.42);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 9; ++i) {
        double x = 40 + i * 48;
        cairo_move_to(cr, x, kWordY - size * 0.1);
        cairo_line_to(cr, x + 10, kWordY + size * 0.05);
        cairo_line_to(cr, x + 4, kWordY + size * 0.2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    // Icicles hanging from the letters' feet.
    double foot = kWordY + size * 0.36;
    const double icicles[][2] = {{62, 16}, {84, 10}, {150, 20}, {196, 12}, {262, 18}, {300, 11}, {352, 16}, {410, 13}};
    for (const auto& icicle : icicles) {
        double x = icicle[0];
        double length = icicle[1];
        polygonPath(cr, {{x - 5, foot - 4}, {x + 5, foot - 4}, {x, foot + length}});
        cairo_pattern_t* drip = cairo_pattern_create_linear(0, foot, 0, foot + length);
        cairo_pattern_add_color_stop_rgb(drip, 0, 0.75, 0.88, 0.98);
        cairo_pattern_add_color_stop_rgb(drip, 1, 1, 1, 1);
        cairo_set_source(cr, drip);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(drip);
        strokeOutline(cr, 2);
    }
}

void drawSparkles(cairo_t* cr)
{
    const double sparkles[][3] = {{34, 40, 9}, {452, 36, 11}, {420, 150, 7}, {70, 160, 6}, {250, 22, 7}};
    for (const auto& sparkle : sparkles) {
        starPath(cr, sparkle[0], sparkle[1], sparkle[2], sparkle[2] * 0.28, 4);
        setColor(cr, palette::kWhite);
        cairo_fill(cr);
    }
    snowflake(cr, 448, 100, 12, 0.9);
    snowflake(cr, 30, 100, 10, 0.8);
}

void drawLogo(cairo_t* cr)
{
    drawSticksAndPuck(cr);
    drawRibbon(cr);
    drawWordmark(cr);
    drawSparkles(cr);
}

} // namespace

static void registerLogoArt()
{
    addPicture({"lllogo3.png", kWidth, kHeight, "", drawLogo});
}
ASSETGEN_REGISTER(registerLogoArt)

} // namespace assetgen::ui
