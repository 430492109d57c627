// Medals, ribbons, the cup and the rating star.
//
// Sizes (points):
// - "gold.png", "silver.png", "bronze.png" 40 × 40: the medal table's medals, shown at 1.4 s
//   under their ribbons; their faces stay plain because the counts are written on them.
// - "band.png" 30 × 30: the ribbon each of those medals hangs from (shown at s).
// - "gold(1).png", "silver(1).png", "bronze(1).png" 36 × 36 and "ribbon.png" 24 × 30: the medal
//   won on the bracket's medal plate (72 points high), with the ribbon tails below it.
// - "cup.png" 60 × 72 in light greys: every screen tints it gold, silver or bronze.
// - "star.png" 40 × 40: the rating dialog's five stars.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

struct MedalPicture {
    const char* name;
    Metal (*metal)();
    double size;
    bool emblem;
};

void drawMedal(cairo_t* cr, const MedalPicture& medal)
{
    double c = medal.size / 2;
    medalDisc(cr, c, c, c - 1.5, medal.metal(), medal.size * 0.05, medal.emblem);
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
    stripedStrap(cr, {{2, 1}, {13, 1}, {19, 29}, {11, 29}}, -2, 22);
    stripedStrap(cr, {{17, 1}, {28, 1}, {19, 29}, {11, 29}}, 11, 22);
    cairo_rectangle(cr, 9, 23, 12, 6);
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
        polygonPath(cr, {{x, 2}, {x + dir * 9, 2}, {x + dir * 11, 29}, {x + dir * 6, 24}, {x + dir * 1, 29}});
        fillLit(cr, tails[side], 2, 29, true);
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
        {"gold.png", goldMetal, 40, false},
        {"silver.png", silverMetal, 40, false},
        {"bronze.png", bronzeMetal, 40, false},
        {"gold(1).png", goldMetal, 36, true},
        {"silver(1).png", silverMetal, 36, true},
        {"bronze(1).png", bronzeMetal, 36, true},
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
