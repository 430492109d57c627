// The online leaderboard's pieces.
//
// Sizes (points): the three header pieces are 712 wide, the width the overlay scales them to on
// the 720-point reference screen (its width less 8 points). "lb-header-top.png" is 64 high (the
// 64-point close button and the cups at 0.7 sit on its centre line), "lb-header-bottom.png" 60
// (the tab labels and check boxes), "lb-header-user.png" 50 (the player's own row, dark text).
// "lb-bars-scores.png" 56 × 48 heads the score column at 0.7. "pre-match-linesmall-brim.png"
// 200 × 4 is the rule under each row, stretched to the screen's width. "2x2-white.png" is the
// 2 × 2 white the overlay stretches and tints for its panel and strips.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

constexpr double kHeaderWidth = 712;

// The outline of a bar with rounded corners only on the side that faces away from the list.
void headerPath(cairo_t* cr, double h, bool roundTop)
{
    const double r = 16;
    const double w = kHeaderWidth;
    const double o = 1.5;
    cairo_new_path(cr);
    if (roundTop) {
        cairo_move_to(cr, o, h - o);
        cairo_line_to(cr, o, r);
        cairo_arc(cr, r, r, r - o, M_PI, 3 * M_PI / 2);
        cairo_arc(cr, w - r, r, r - o, 3 * M_PI / 2, 2 * M_PI);
        cairo_line_to(cr, w - o, h - o);
    } else {
        cairo_move_to(cr, o, o);
        cairo_line_to(cr, w - o, o);
        cairo_arc(cr, w - r, h - r, r - o, 0, M_PI / 2);
        cairo_arc(cr, r, h - r, r - o, M_PI / 2, M_PI);
    }
    cairo_close_path(cr);
}

void headerBar(cairo_t* cr, double h, bool roundTop)
{
    headerPath(cr, h, roundTop);
    fillLit(cr, palette::kBlue, 0, h, true);
    cairo_save(cr);
    headerPath(cr, h, roundTop);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 3, kHeaderWidth, h * 0.42);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, 3, 0, 3 + h * 0.42);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.02);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void drawTopHeader(cairo_t* cr)
{
    headerBar(cr, 64, true);
}

void drawBottomHeader(cairo_t* cr)
{
    headerBar(cr, 60, false);
}

void drawUserBar(cairo_t* cr)
{
    const double w = kHeaderWidth;
    const double h = 50;
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.97, 0.82);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.98, 0.86, 0.52);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    strokeOutline(cr, 2);
    // A gold star at each end marks the player's own row.
    for (double x : {18.0, w - 18}) {
        starPath(cr, x, h / 2, 10, 4.2, 5);
        fillMetal(cr, goldMetal(), h / 2 - 10, h / 2 + 10);
        strokeOutline(cr, 1.5);
    }
}

void drawScoreBars(cairo_t* cr)
{
    const struct {
        double x, height;
        Rgb color;
    } bars[] = {{6, 22, palette::kBlueLight}, {21, 38, palette::kRed}, {36, 30, palette::kGold}};
    for (const auto& bar : bars) {
        roundedRectPath(cr, bar.x, 44 - bar.height, 13, bar.height, 2.5);
        fillLit(cr, bar.color, 44 - bar.height, 44, true);
    }
    roundedRectPath(cr, 2, 43, 52, 4, 2);
    setColor(cr, palette::kOutline);
    cairo_fill(cr);
}

void drawRowRule(cairo_t* cr)
{
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 200, 0);
    const Rgb& c = palette::kIceShadow;
    cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, 0.2);
    cairo_pattern_add_color_stop_rgba(fade, 0.1, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.9, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0.2);
    cairo_rectangle(cr, 0, 1, 200, 2);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

void drawWhite(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, 2, 2);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
}

} // namespace

static void registerLeaderboardArt()
{
    addPicture({"lb-header-top.png", kHeaderWidth, 64, "", drawTopHeader});
    addPicture({"lb-header-bottom.png", kHeaderWidth, 60, "", drawBottomHeader});
    addPicture({"lb-header-user.png", kHeaderWidth, 50, "", drawUserBar});
    addPicture({"lb-bars-scores.png", 56, 48, "", drawScoreBars});
    addPicture({"pre-match-linesmall-brim.png", 200, 4, "", drawRowRule});
    addPicture({"2x2-white.png", 2, 2, "", drawWhite});
}
ASSETGEN_REGISTER(registerLeaderboardArt)

} // namespace assetgen::ui
