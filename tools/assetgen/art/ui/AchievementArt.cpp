// The achievements' badges, their toast and the list they are shown in.
//
// Sizes (points):
// - "achievement-goals-100.png" … "achievement-bronze.png" 64 × 64: one round badge per
//   achievement, its rim in the metal of its step (the ladders climb bronze, silver, gold), an
//   emblem on a blue face (a flying puck for goals, a goalie's mask for shutouts, the cup and the
//   medals), and the ladders' number on a red ribbon across the bottom.
// - "achievement-toast.png" 340 × 72: the toast's plate; the badge sits on its gold left end
//   (0.55 of its height in), the name and its line right of it.
// - "achievement-panel.png" 640 × 420: the list's panel, a blue title band 52 high on top
//   (the title in its middle, the count and the close button at its right end).
// - "achievement-card.png" 196 × 110: one achievement on the panel: the badge in its upper half,
//   the name and the line below it, a status mark in the top right corner.
// - "achievement-check.png", "achievement-lock.png" 26 × 26: the status marks, unlocked and not.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/Glyphs.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>
#include <string>

namespace assetgen::ui {

namespace {

constexpr double kBadge = 64;

enum class Emblem { kPuck, kMask, kCup, kMedal };

struct Badge {
    const char* name;
    Metal (*metal)();
    Emblem emblem;
    const char* number; // the ribbon's text, or null
};

// The badge's ground: a rim of the metal round a blue face.
void badgeBase(cairo_t* cr, const Metal& metal)
{
    const double c = kBadge / 2;
    cairo_arc(cr, c, c, c - 2.5, 0, 2 * M_PI);
    fillMetal(cr, metal, 2, kBadge - 2);
    strokeOutline(cr, 2.2);
    cairo_arc(cr, c, c, c - 8, 0, 2 * M_PI);
    cairo_pattern_t* face = cairo_pattern_create_radial(c - 8, c - 10, 2, c, c, c - 8);
    cairo_pattern_add_color_stop_rgb(face, 0, palette::kBlueLight.r, palette::kBlueLight.g, palette::kBlueLight.b);
    cairo_pattern_add_color_stop_rgb(face, 1, palette::kBlue.r, palette::kBlue.g, palette::kBlue.b);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    setColor(cr, metal.dark);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A glint on the rim, as on the medals.
    cairo_arc(cr, c, c, c - 5, M_PI * 1.1, M_PI * 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A puck flying up to the right, its speed streaks behind it.
void puckEmblem(cairo_t* cr, double cy)
{
    const double cx = 35;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double y = cy - 3 + i * 4.5;
        cairo_move_to(cr, 13 + i * 2.5, y + 3);
        cairo_line_to(cr, 24 + i * 1.5, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85 - i * 0.2);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    const double rx = 11, ry = 4.5, thickness = 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.25);
    // The side: down from the top face's rim to the lower half of the bottom face.
    cairo_new_path(cr);
    cairo_move_to(cr, rx, 0);
    cairo_line_to(cr, -rx, 0);
    cairo_save(cr);
    cairo_translate(cr, 0, thickness);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    setColor(cr, palette::kBlack);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, shade(palette::kBlack, 0.25));
    cairo_fill_preserve(cr);
    setColor(cr, palette::kWhite, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A goalie's mask seen from the front: the shell, the eye holes and the cage.
void maskEmblem(cairo_t* cr, double cy)
{
    const double cx = 32;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 13);
    cairo_curve_to(cr, cx + 11, cy - 13, cx + 12, cy - 2, cx + 9, cy + 6);
    cairo_curve_to(cr, cx + 7, cy + 12, cx + 3, cy + 14, cx, cy + 14);
    cairo_curve_to(cr, cx - 3, cy + 14, cx - 7, cy + 12, cx - 9, cy + 6);
    cairo_curve_to(cr, cx - 12, cy - 2, cx - 11, cy - 13, cx, cy - 13);
    cairo_close_path(cr);
    fillLit(cr, palette::kWhite, cy - 13, cy + 14, true);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 4.5, cy - 3);
        cairo_scale(cr, 3, 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, palette::kOutline);
        cairo_fill(cr);
    }
    // The cage over the mouth.
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 1.3);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 3.5, cy + 1);
        cairo_line_to(cr, cx + i * 2.5, cy + 12);
    }
    cairo_move_to(cr, cx - 7, cy + 4);
    cairo_line_to(cr, cx + 7, cy + 4);
    cairo_move_to(cr, cx - 5, cy + 8.5);
    cairo_line_to(cr, cx + 5, cy + 8.5);
    cairo_stroke(cr);
}

// A medal's face: a laurel round the place won.
void medalEmblem(cairo_t* cr, const Metal& metal, const char* place)
{
    const double c = kBadge / 2;
    for (int side = -1; side <= 1; side += 2) {
        for (int leaf = 0; leaf < 5; ++leaf) {
            const double angle = M_PI / 2 + side * (0.5 + leaf * 0.46);
            cairo_save(cr);
            cairo_translate(cr, c + std::cos(angle) * 17, c + std::sin(angle) * 17);
            cairo_rotate(cr, angle + side * 1.2);
            cairo_scale(cr, 4.6, 2.1);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, metal.light);
            cairo_fill(cr);
        }
    }
    textPath(cr, place, 26, c, c + 1);
    fillMetal(cr, metal, c - 12, c + 12);
    strokeOutline(cr, 1.6);
}

// The ladder's number on a red ribbon across the badge's lower rim.
void numberRibbon(cairo_t* cr, const char* number)
{
    const double w = 14 + 7.5 * std::string(number).size();
    const double x = (kBadge - w) / 2;
    const double y = 44;
    const double h = 15;
    polygonPath(cr, {{x - 5, y + 2}, {x + 1, y + 2}, {x + 1, y + h + 2}, {x - 5, y + h + 2}, {x - 2, y + h / 2 + 2}});
    fillLit(cr, palette::kRedDark, y, y + h + 2, true);
    polygonPath(cr, {{x + w + 5, y + 2}, {x + w - 1, y + 2}, {x + w - 1, y + h + 2}, {x + w + 5, y + h + 2},
                     {x + w + 2, y + h / 2 + 2}});
    fillLit(cr, palette::kRedDark, y, y + h + 2, true);
    roundedRectPath(cr, x, y, w, h, 2.5);
    fillLit(cr, palette::kRed, y, y + h, true);
    textPath(cr, number, 11.5, kBadge / 2, y + h / 2);
    fillGlyph(cr, 1.2);
}

void drawBadge(cairo_t* cr, const Badge& badge)
{
    const Metal metal = badge.metal();
    badgeBase(cr, metal);
    const double emblemY = badge.number ? 27 : 32;
    switch (badge.emblem) {
    case Emblem::kPuck:
        puckEmblem(cr, emblemY);
        break;
    case Emblem::kMask:
        maskEmblem(cr, emblemY);
        break;
    case Emblem::kCup:
        trophyCup(cr, 18, 14, 28, 35, metal, 1.6);
        break;
    case Emblem::kMedal:
        medalEmblem(cr, metal, badge.number);
        return;
    }
    if (badge.number) {
        numberRibbon(cr, badge.number);
    }
}

void drawToast(cairo_t* cr)
{
    const double w = 340, h = 72;
    softShadow(cr, 3, 5, w - 6, h - 6, 16, 4);
    panelPlate(cr, 2, 2, w - 4, h - 6, 16, palette::kIceLight, 2.5);
    // The badge's end: a gold strip behind it, clipped to the plate's round left corners.
    cairo_save(cr);
    roundedRectPath(cr, 3.5, 3.5, w - 7, h - 9, 14.5);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, h * 1.1, h);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, h * 1.1, 0);
    cairo_pattern_add_color_stop_rgba(gold, 0, palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.9);
    cairo_pattern_add_color_stop_rgba(gold, 1, palette::kGold.r, palette::kGold.g, palette::kGold.b, 0);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawPanel(cairo_t* cr)
{
    const double w = 640, h = 420, band = 52, r = 26;
    softShadow(cr, 4, 6, w - 8, h - 8, r, 6);
    panelPlate(cr, 2, 2, w - 4, h - 6, r, palette::kIceLight, 3.5);
    // The title band: the panel's top, clipped to its corners.
    cairo_save(cr);
    roundedRectPath(cr, 4, 4, w - 8, h - 10, r - 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, band);
    fillLit(cr, palette::kBlue, 0, band, false);
    // One snowflake on the left: the count and the close button take the right end.
    snowflake(cr, 34, band / 2, 12, 0.35);
    cairo_restore(cr);
    cairo_move_to(cr, 4, band);
    cairo_line_to(cr, w - 4, band);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawCard(cairo_t* cr)
{
    panelPlate(cr, 1, 1, 194, 108, 14, palette::kWhite, 2);
    // A soft ice dish under the badge.
    cairo_save(cr);
    cairo_translate(cr, 98, 40);
    cairo_scale(cr, 40, 34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, palette::kIce, 0.6);
    cairo_fill(cr);
}

void drawCheck(cairo_t* cr)
{
    glossyDisc(cr, 13, 13, 11.5, palette::kGreen);
    glyphCheck(cr, 13, 13.5, 11, 1.4);
}

void drawLock(cairo_t* cr)
{
    cairo_arc(cr, 13, 13, 11.5, 0, 2 * M_PI);
    fillLit(cr, palette::kNeutralDark, 1.5, 24.5, true);
    // The shackle, then the body.
    cairo_arc(cr, 13, 11, 4, M_PI, 2 * M_PI);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 4.2);
    cairo_stroke(cr);
    cairo_arc(cr, 13, 11, 4, M_PI, 2 * M_PI);
    setColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRectPath(cr, 7.5, 11, 11, 8.5, 1.5);
    fillGlyph(cr, 1.3);
}

} // namespace

static void registerAchievementArt()
{
    static const Badge kBadges[] = {
        {"achievement-goals-100.png", bronzeMetal, Emblem::kPuck, "100"},
        {"achievement-goals-500.png", silverMetal, Emblem::kPuck, "500"},
        {"achievement-goals-1000.png", goldMetal, Emblem::kPuck, "1000"},
        {"achievement-shutouts-1.png", bronzeMetal, Emblem::kMask, "1"},
        {"achievement-shutouts-10.png", silverMetal, Emblem::kMask, "10"},
        {"achievement-shutouts-30.png", goldMetal, Emblem::kMask, "30"},
        {"achievement-world-cup.png", goldMetal, Emblem::kCup, nullptr},
        {"achievement-silver.png", silverMetal, Emblem::kMedal, "2"},
        {"achievement-bronze.png", bronzeMetal, Emblem::kMedal, "3"},
    };
    for (const Badge& badge : kBadges) {
        addPicture({badge.name, kBadge, kBadge, "", [&badge](cairo_t* cr) { drawBadge(cr, badge); }});
    }
    addPicture({"achievement-toast.png", 340, 72, "", drawToast});
    addPicture({"achievement-panel.png", 640, 420, "", drawPanel});
    addPicture({"achievement-card.png", 196, 110, "", drawCard});
    addPicture({"achievement-check.png", 26, 26, "", drawCheck});
    addPicture({"achievement-lock.png", 26, 26, "", drawLock});
}
ASSETGEN_REGISTER(registerAchievementArt)

} // namespace assetgen::ui
