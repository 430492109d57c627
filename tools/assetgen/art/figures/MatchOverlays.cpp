// The match's overlay pictures:
// - "playercorner.png" 200 × 260: the game's skater standing in the bottom-left corner beside the
//   pause menu; the menu scales it to reach from the left edge to just inside the statistics
//   panel (about 0.92 s), so the blade of his stick rests on the panel's edge.
// - "control_left.png" 96 × 150: the on-screen left arrow at the left screen edge (scale s,
//   opacity 153); its bounding box is the touch area, so it is big enough for a thumb. The flat
//   side lies on the screen edge; the right arrow is the same picture flipped.
// - "overlayBlack.png" 16 × 16: plain black, stretched over the whole screen at half opacity.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/figures/SkaterFigure.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>

namespace assetgen::figures {

namespace {

constexpr double kCornerWidth = 200;
constexpr double kCornerHeight = 260;
constexpr double kCornerScale = 1.7;

constexpr double kArrowWidth = 96;
constexpr double kArrowHeight = 150;

void drawPlayerCorner(cairo_t* cr)
{
    const double feetX = 34 * kCornerScale;
    const double feetY = kCornerHeight - 10;
    iceShadow(cr, feetX + 18 * kCornerScale, feetY - 2, 62 * kCornerScale, 10);
    cairo_save(cr);
    placeFigure(cr, feetX, feetY, kCornerScale, false);
    drawSkater(cr, match::brandKit(), readyPose(), 2.0 / kCornerScale);
    cairo_restore(cr);
}

void drawControlLeft(cairo_t* cr)
{
    constexpr double r = 26;
    constexpr double top = 2;
    constexpr double bottom = kArrowHeight - 2;
    constexpr double right = kArrowWidth - 2;
    // A tab against the screen edge: flat and open on the left, rounded on the right.
    auto tab = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -2, top);
        cairo_line_to(cr, right - r, top);
        cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
        cairo_line_to(cr, right, bottom - r);
        cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
        cairo_line_to(cr, -2, bottom);
        cairo_close_path(cr);
    };
    tab();
    fillLit(cr, palette::kBlueLight, top, bottom, false);
    tab();
    match::strokeOutline(cr, 2.5);
    cairo_save(cr);
    tab();
    cairo_clip(cr);
    gloss(cr, 0, top, right, bottom - top, r);
    cairo_restore(cr);

    // The arrow: a bold chevron head on a short shaft, pointing at the screen edge.
    const double cy = kArrowHeight / 2;
    const match::Points arrow = {{14, cy}, {50, cy - 36}, {50, cy - 16}, {80, cy - 16}, {80, cy + 16},
        {50, cy + 16}, {50, cy + 36}};
    polygonPath(cr, arrow);
    fillLit(cr, palette::kWhite, cy - 36, cy + 36, false);
    polygonPath(cr, arrow);
    match::strokeOutline(cr, 3);
}

void registerMatchOverlays()
{
    addPicture({"playercorner.png", kCornerWidth, kCornerHeight, "", drawPlayerCorner});
    addPicture({"control_left.png", kArrowWidth, kArrowHeight, "", drawControlLeft});
    addPicture({"overlayBlack.png", 16, 16, "", [](cairo_t* cr) {
                    setColor(cr, palette::kBlack);
                    cairo_paint(cr);
                }});
}

} // namespace

ASSETGEN_REGISTER(registerMatchOverlays)

} // namespace assetgen::figures
