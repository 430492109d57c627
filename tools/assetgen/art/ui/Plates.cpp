// The plates, bands and panels that carry the screens' texts.
//
// Sizes (points), chosen for the 720 × 480 layouts that place them:
// - "redblue.png" 720 × 130: the team band, stretched sx across; red half for the user's side on
//   the left, blue half on the right (codes and the big totals sit on it in white).
// - "hint-blue-bg.png" 400 × 80: stretched to the hint strip (about 420–520 × 74–99) and to the
//   medal table's title plate (324 × 79), so it is drawn near those proportions.
// - "header.png" 220 × 40: three of them plus four 15-point gaps fill the 720 width of the
//   bracket; dark grey titles sit on it, so it is light.
// - "grid_red.png", "grid_blue.png" 200 × 36: eight rows with 5-point gaps fit under a header
//   between y 430 and 107 of the qualification tables; white codes.
// - "grid.png" 200 × 72: bracket plates whose tops are 85 points apart; two white rows.
// - "grid_connect_v.png" 6 × 16 and "grid_connect_h.png" 16 × 6: bracket bars, stretched along
//   their length only, so their profile runs across.
// - "vs_bg.png" 340 × 60 and "vs.png" 60 × 60: the coming-match panel at the bottom edge; "VS" is
//   dark grey on the light badge, the codes white on the panel.
// - "prematch.png" 400 × 150: the before-match card, flags on its side edges, codes 50 points
//   either side of the middle, where the card shows its own VS mark.
// - "bluebackground.png" 460 × 50: the round-name band, centred under the card; it ends (at 590
//   of the 720) before the continue arrow's corner, which takes the last 120 points.
// - "gradientDarkAll(1).png" 600 × 180: the period table; a light head row for the dark column
//   heads (35 points below its top), two dark rows for the white names and numbers (88 and 147
//   points below its top).
// - "staticsbackround.png" 440 × 250: the light statistics card of the after-match screen.
// - "line.png" 200 × 8: the rule on that card, stretched across and shown at 0.4 height.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

void drawTeamBand(cairo_t* cr)
{
    const double w = 720;
    const double h = 130;
    // Red to the left of a slanted split, blue to the right.
    polygonPath(cr, {{0, 8}, {372, 8}, {348, h - 8}, {0, h - 8}});
    fillLit(cr, palette::kRed, 8, h - 8, false);
    polygonPath(cr, {{372, 8}, {w, 8}, {w, h - 8}, {348, h - 8}});
    fillLit(cr, palette::kBlueLight, 8, h - 8, false);
    // Gloss over the upper half.
    cairo_rectangle(cr, 0, 8, w, (h - 16) * 0.45);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, 8, 0, 8 + (h - 16) * 0.45);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.03);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    // The white split with a navy edge.
    polygonPath(cr, {{366, 8}, {380, 8}, {356, h - 8}, {342, h - 8}});
    setColor(cr, palette::kIceLight);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // Ice trims with navy edges along the top and bottom.
    for (double y : {0.0, h - 10}) {
        cairo_rectangle(cr, -2, y + 1, w + 4, 9);
        setColor(cr, palette::kIce);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    // Faint stripes give the band some fabric.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 10, w, h - 20);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_set_line_width(cr, 10);
    for (int i = -4; i < 40; ++i) {
        cairo_move_to(cr, i * 26, h);
        cairo_line_to(cr, i * 26 + 60, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawHintPlate(cairo_t* cr)
{
    glossyPlate(cr, 3, 3, 394, 72, 18, palette::kBlueLight, 3);
}

void drawHeader(cairo_t* cr)
{
    panelPlate(cr, 1, 1, 218, 38, 9, palette::kIceLight, 2);
    // A red accent under the title.
    roundedRectPath(cr, 60, 33, 100, 3, 1.5);
    setColor(cr, palette::kRed, 0.8);
    cairo_fill(cr);
}

void drawTableRow(cairo_t* cr, const Rgb& base)
{
    glossyPlate(cr, 1, 1, 198, 34, 8, base, 2);
}

void drawBracketPlate(cairo_t* cr)
{
    const double w = 200;
    const double h = 72;
    panelPlate(cr, 1, 1, w - 2, h - 2, 10, palette::kBlueDark, 2, 0.9);
    // The two team rows: a lighter upper row and a divider.
    roundedRectPath(cr, 4, 4, w - 8, h / 2 - 5, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    cairo_move_to(cr, 8, h / 2);
    cairo_line_to(cr, w - 8, h / 2);
    setColor(cr, palette::kIce, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A thin ice edge on the left, where the bracket joins.
    roundedRectPath(cr, 2.5, 8, 3, h - 16, 1.5);
    setColor(cr, palette::kIce, 0.8);
    cairo_fill(cr);
}

void drawConnector(cairo_t* cr, bool vertical)
{
    const double length = 16;
    const double thickness = 6;
    cairo_pattern_t* profile = vertical ? cairo_pattern_create_linear(0, 0, thickness, 0)
                                        : cairo_pattern_create_linear(0, 0, 0, thickness);
    cairo_pattern_add_color_stop_rgb(profile, 0, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b);
    cairo_pattern_add_color_stop_rgb(profile, 0.25, palette::kIceLight.r, palette::kIceLight.g, palette::kIceLight.b);
    cairo_pattern_add_color_stop_rgb(profile, 0.7, palette::kIce.r, palette::kIce.g, palette::kIce.b);
    cairo_pattern_add_color_stop_rgb(profile, 1, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b);
    cairo_rectangle(cr, 0, 0, vertical ? thickness : length, vertical ? length : thickness);
    cairo_set_source(cr, profile);
    cairo_fill(cr);
    cairo_pattern_destroy(profile);
}

void drawVersusPanel(cairo_t* cr)
{
    const double w = 340;
    const double h = 60;
    cairo_save(cr);
    roundedRectPath(cr, 2, 4, w - 4, h - 8, (h - 8) / 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w / 2, h);
    fillLit(cr, palette::kRed, 4, h - 4, false);
    cairo_rectangle(cr, w / 2, 0, w / 2, h);
    fillLit(cr, palette::kBlueLight, 4, h - 4, false);
    cairo_rectangle(cr, 0, 4, w, (h - 8) * 0.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRectPath(cr, 2, 4, w - 4, h - 8, (h - 8) / 2);
    strokeOutline(cr, 3);
}

void drawVersusBadge(cairo_t* cr)
{
    cairo_arc(cr, 30, 30, 28, 0, 2 * M_PI);
    fillMetal(cr, goldMetal(), 2, 58);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, 30, 30, 22, 0, 2 * M_PI);
    fillMetal(cr, {palette::kWhite, palette::kIceLight, palette::kIce}, 8, 52);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawMatchCard(cairo_t* cr)
{
    const double w = 400;
    const double h = 150;
    softShadow(cr, 8, 8, w - 16, h - 16, 22, 6);
    cairo_save(cr);
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 22);
    cairo_clip(cr);
    polygonPath(cr, {{0, 0}, {w / 2 + 20, 0}, {w / 2 - 20, h}, {0, h}});
    fillLit(cr, palette::kRedDark, 4, h - 4, false);
    polygonPath(cr, {{w / 2 + 20, 0}, {w, 0}, {w, h}, {w / 2 - 20, h}});
    fillLit(cr, palette::kBlueDark, 4, h - 4, false);
    // A glassy sheen and ice sparkles.
    cairo_rectangle(cr, 0, 0, w, h * 0.42);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, 0, 0, h * 0.42);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.02);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    for (int i = 0; i < 6; ++i) {
        snowflake(cr, 40 + i * 64, 22 + (i % 3) * 48, 6 + (i % 2) * 3, 0.14);
    }
    cairo_restore(cr);
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 22);
    strokeOutline(cr, 3);
    roundedRectPath(cr, 9, 9, w - 18, h - 18, 17);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The VS mark in the middle, within the 50 points either side that the codes leave free.
    double cx = w / 2;
    double cy = h / 2;
    cairo_arc(cr, cx, cy, 38, 0, 2 * M_PI);
    fillMetal(cr, goldMetal(), cy - 38, cy + 38);
    strokeOutline(cr, 3);
    cairo_arc(cr, cx, cy, 31, 0, 2 * M_PI);
    fillMetal(cr, {palette::kWhite, palette::kIceLight, palette::kIce}, cy - 31, cy + 31);
    cairo_new_path(cr);
    textPath(cr, "VS", 30, cx, cy);
    setColor(cr, palette::kRed);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
}

void drawRoundBand(cairo_t* cr)
{
    const double w = 460;
    const double h = 50;
    // Folded tails behind the band's ends.
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? 0 : w;
        double dir = side == 0 ? 1 : -1;
        polygonPath(cr, {{x, 12}, {x + dir * 52, 12}, {x + dir * 52, h - 2}, {x, h - 2}, {x + dir * 14, (12 + h - 2) / 2}});
        fillLit(cr, palette::kBlueDark, 12, h - 2, true);
    }
    polygonPath(cr, {{36, 2}, {w - 36, 2}, {w - 36, h - 10}, {36, h - 10}});
    fillLit(cr, palette::kBlueLight, 2, h - 10, true);
    cairo_rectangle(cr, 38, 4, w - 76, (h - 14) * 0.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
}

void drawPeriodTable(cairo_t* cr)
{
    const double w = 600;
    const double h = 180;
    const double head = 62;
    softShadow(cr, 4, 4, w - 8, h - 8, 16, 5);
    cairo_save(cr);
    roundedRectPath(cr, 2, 2, w - 4, h - 4, 16);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, head);
    fillLit(cr, palette::kIceLight, 0, head, false);
    cairo_rectangle(cr, 0, head, w, h - head);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, head, 0, h);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.10, 0.20, 0.33, 0.92);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.04, 0.09, 0.17, 0.92);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The user's row is a little lighter; the total column stands out.
    cairo_rectangle(cr, 0, head, w, 56);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_fill(cr);
    cairo_rectangle(cr, 540, head, 60, h - head);
    setColor(cr, palette::kRed, 0.35);
    cairo_fill(cr);
    cairo_rectangle(cr, 540, 0, 60, head);
    setColor(cr, palette::kRed, 0.15);
    cairo_fill(cr);
    cairo_move_to(cr, 12, head + 57);
    cairo_line_to(cr, w - 12, head + 57);
    setColor(cr, palette::kIce, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, head - 2, w, 4);
    setColor(cr, palette::kRed);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRectPath(cr, 2, 2, w - 4, h - 4, 16);
    strokeOutline(cr, 3);
}

void drawStatisticsCard(cairo_t* cr)
{
    const double w = 440;
    const double h = 250;
    softShadow(cr, 6, 6, w - 12, h - 12, 20, 6);
    panelPlate(cr, 3, 3, w - 6, h - 6, 20, palette::kIceLight, 3);
    // A frosted band behind the title row.
    cairo_save(cr);
    roundedRectPath(cr, 6, 6, w - 12, h - 12, 17);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, 48);
    setColor(cr, palette::kIce, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawRule(cairo_t* cr)
{
    const double w = 200;
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgb& c = palette::kBlue;
    cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.12, c.r, c.g, c.b, 0.9);
    cairo_pattern_add_color_stop_rgba(fade, 0.88, c.r, c.g, c.b, 0.9);
    cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
    cairo_rectangle(cr, 0, 1, w, 6);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

} // namespace

static void registerPlateArt()
{
    addPicture({"redblue.png", 720, 130, "", drawTeamBand});
    addPicture({"hint-blue-bg.png", 400, 80, "", drawHintPlate});
    addPicture({"header.png", 220, 40, "", drawHeader});
    addPicture({"grid_red.png", 200, 36, "", [](cairo_t* cr) { drawTableRow(cr, palette::kRed); }});
    addPicture({"grid_blue.png", 200, 36, "", [](cairo_t* cr) { drawTableRow(cr, palette::kBlue); }});
    addPicture({"grid.png", 200, 72, "", drawBracketPlate});
    addPicture({"grid_connect_v.png", 6, 16, "", [](cairo_t* cr) { drawConnector(cr, true); }});
    addPicture({"grid_connect_h.png", 16, 6, "", [](cairo_t* cr) { drawConnector(cr, false); }});
    addPicture({"vs_bg.png", 340, 60, "", drawVersusPanel});
    addPicture({"vs.png", 60, 60, "", drawVersusBadge});
    addPicture({"prematch.png", 400, 150, "", drawMatchCard});
    addPicture({"bluebackground.png", 460, 50, "", drawRoundBand});
    addPicture({"gradientDarkAll(1).png", 600, 180, "", drawPeriodTable});
    addPicture({"staticsbackround.png", 440, 250, "", drawStatisticsCard});
    addPicture({"line.png", 200, 8, "", drawRule});
}
ASSETGEN_REGISTER(registerPlateArt)

} // namespace assetgen::ui
