// The marks of the after-match shot map, one shape per judgement so that they read apart
// without their colour: a disc for a goal, a square for a goalie's save, a triangle for a post
// or the crossbar, a cross for a shot wide. Each is 16 × 16 points, drawn white with the navy
// outline: the game tints them with the shooting side's colour.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/Draw.h"

#include <cmath>

namespace assetgen::ui {

namespace {

constexpr double kSize = 16;
constexpr double kMid = kSize / 2;

void fillMark(cairo_t* cr)
{
    setColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawGoalMark(cairo_t* cr)
{
    cairo_arc(cr, kMid, kMid, 6.2, 0, 2 * M_PI);
    fillMark(cr);
}

void drawSaveMark(cairo_t* cr)
{
    cairo_rectangle(cr, 2.6, 2.6, kSize - 5.2, kSize - 5.2);
    fillMark(cr);
}

void drawFrameMark(cairo_t* cr)
{
    polygonPath(cr, {{kMid, 1.6}, {kSize - 1.4, kSize - 2.4}, {1.4, kSize - 2.4}});
    fillMark(cr);
}

void drawWideMark(cairo_t* cr)
{
    // A cross of two bars, outlined as one shape.
    const double a = 2.4;
    const double b = 5.2;
    polygonPath(cr, {{a, a + b - a}, {a + b - a, a}, {kMid, kMid - (b - a)}, {kSize - b, a}, {kSize - a, b},
                     {kMid + (b - a), kMid}, {kSize - a, kSize - b}, {kSize - b, kSize - a}, {kMid, kMid + (b - a)},
                     {b, kSize - a}, {a, kSize - b}, {kMid - (b - a), kMid}});
    fillMark(cr);
}

} // namespace

static void registerShotMarkArt()
{
    addPicture({"shotmap-goal.png", kSize, kSize, "", drawGoalMark});
    addPicture({"shotmap-save.png", kSize, kSize, "", drawSaveMark});
    addPicture({"shotmap-frame.png", kSize, kSize, "", drawFrameMark});
    addPicture({"shotmap-wide.png", kSize, kSize, "", drawWideMark});
}
ASSETGEN_REGISTER(registerShotMarkArt)

} // namespace assetgen::ui
