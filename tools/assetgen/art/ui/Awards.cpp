// Medals, ribbons, the cup and the rating star.
//
// Sizes (points):
// - "gold.png", "silver.png", "bronze.png" 40 × 40: the medal table's medals, shown at 1.4 s
//   under their ribbons; their faces stay plain because the counts are written on them.
// - "band.png" 30 × 30: the ribbon each of those medals hangs from (shown at s).
// - "gold(1).png", "silver(1).png", "bronze(1).png" 36 × 36 and "ribbon.png" 24 × 30: the medal
//   won on the bracket's medal plate (72 points high), with the ribbon tails below it: a laurel
//   and the place won on its face, so it never reads as one of the coins.
// - "cup.png" 60 × 72 in light greys: every screen tints it gold, silver or bronze.
// - "star.png" 40 × 40: the rating dialog's five stars.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

struct MedalPicture {
    const char* name;
    Metal (*metal)();
    double size;
    int place; // 1–3 for a medal won on the bracket, 0 for the medal table's plain ones
};

// A laurel wreath of leaves along both sides of the face, open at the top.
void laurel(cairo_t* cr, double cx, double cy, double radius, const Metal& metal)
{
    for (int side = -1; side <= 1; side += 2) {
        for (int leaf = 0; leaf < 5; ++leaf) {
            double angle = M_PI / 2 + side * (0.45 + leaf * 0.48);
            double x = cx + std::cos(angle) * radius;
            double y = cy + std::sin(angle) * radius;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle + side * 1.2);
            cairo_scale(cr, radius * 0.26, radius * 0.12);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, metal.dark);
            cairo_fill(cr);
        }
    }
}

void drawMedal(cairo_t* cr, const MedalPicture& medal)
{
    double c = medal.size / 2;
    if (medal.place == 0) {
        medalDisc(cr, c, c, c - 1.5, medal.metal(), medal.size * 0.05, false);
        return;
    }
    // A medal, not a coin: the loop it hangs by, a laurel round the face and the place won.
    const Metal metal = medal.metal();
    const double radius = c - 4;
    const double cy = c + 2.5;
    cairo_arc(cr, c, cy - radius - 0.5, 3, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.4);
    setColor(cr, palette::kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, metal.base);
    cairo_stroke(cr);
    medalDisc(cr, c, cy, radius, metal, medal.size * 0.05, false);
    laurel(cr, c, cy, radius * 0.58, metal);
    const char digit[] = {static_cast<char>('0' + medal.place), 0};
    match::textPath(cr, digit, radius * 0.95, c, cy + 0.5, false);
    cairo_path_t* number = cairo_copy_path(cr);
    setColor(cr, metal.dark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_append_path(cr, number);
    setColor(cr, metal.light);
    cairo_fill(cr);
    cairo_path_destroy(number);
}

// Stripes of the ribbons: red, white and blue, as the game's colours.
void stripedStrap(cairo_t* cr, const std::vector<std::pair<double, double>>& outline, double x, double w)
{
    cairo_save(cr);
    polygonPath(cr, outline);
    cairo_clip_preserve(cr);
    cairo_rectangle(cr, x, 0, w, 100);
    setColor(cr, palette::kRed);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.36, 0, w * 0.28, 100);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.44, 0, w * 0.12, 100);
    setColor(cr, palette::kBlueLight);
    cairo_fill(cr);
    cairo_restore(cr);
    polygonPath(cr, outline);
    strokeOutline(cr, 1.5);
}

void drawBand(cairo_t* cr)
{
    // Two straps crossing into a V, the medal hangs from the point.
    stripedStrap(cr, {{2, 2}, {13, 2}, {19, 28}, {11, 28}}, -2, 22);
    stripedStrap(cr, {{17, 2}, {28, 2}, {19, 28}, {11, 28}}, 11, 22);
    cairo_rectangle(cr, 9, 22, 12, 5.5);
    setColor(cr, palette::kGoldDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
}

void drawRibbonTails(cairo_t* cr)
{
    const Rgb tails[] = {palette::kRed, palette::kBlueLight};
    for (int side = 0; side < 2; ++side) {
        double dir = side == 0 ? -1 : 1;
        double x = 12;
        polygonPath(cr, {{x, 2}, {x + dir * 8.5, 2}, {x + dir * 9.5, 27}, {x + dir * 5.5, 23}, {x + dir * 1, 27}});
        fillLit(cr, tails[side], 2, 27, true);
    }
}

void drawCup(cairo_t* cr)
{
    trophyCup(cr, 2, 2, 56, 68, neutralMetal(), 2.2);
}

void drawStar(cairo_t* cr)
{
    starPath(cr, 20, 21.5, 18.5, 8, 5);
    fillMetal(cr, goldMetal(), 3, 38);
    strokeOutline(cr, 2.2);
    // Highlight on the upper left arm.
    starPath(cr, 17.5, 18.5, 8, 3.5, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

} // namespace

static void registerAwardArt()
{
    static const MedalPicture kMedals[] = {
        {"gold.png", goldMetal, 40, 0},
        {"silver.png", silverMetal, 40, 0},
        {"bronze.png", bronzeMetal, 40, 0},
        {"gold(1).png", goldMetal, 36, 1},
        {"silver(1).png", silverMetal, 36, 2},
        {"bronze(1).png", bronzeMetal, 36, 3},
    };
    for (const MedalPicture& medal : kMedals) {
        addPicture({medal.name, medal.size, medal.size, "", [&medal](cairo_t* cr) { drawMedal(cr, medal); }});
    }
    addPicture({"band.png", 30, 30, "", drawBand});
    addPicture({"ribbon.png", 24, 30, "", drawRibbonTails});
    addPicture({"cup.png", 60, 72, "", drawCup});
    addPicture({"star.png", 40, 40, "", drawStar});
}
ASSETGEN_REGISTER(registerAwardArt)

} // namespace assetgen::ui
