// The rink "ice-720x480.png" (720 × 480 points, the whole reference frame, scaled sx × sy) seen
// from behind the skater towards the opponent's end: the crowd and the glass at the top, the end
// boards whose foot is where a wide shot stops (295 of the layout's 480 from the bottom, 185 from
// the top), the corners curving towards the player, and the end zone's markings laid out round
// the goal (goal line at the goal's foot, 210 from the top; crease, face-off circles, blue line).
// The puck "puck.png" (26 × 16) is seen from above and behind, shown at scale s.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <algorithm>
#include <cmath>

namespace assetgen::match {

namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 480;
constexpr double kBoardsFoot = 185;
constexpr double kGoalLine = 210;
constexpr double kBlueLine = 432;
constexpr Rgb kLineRed = rgb255(206, 40, 44);
constexpr Rgb kLineBlue = rgb255(36, 96, 186);

// The foot of the boards at x: straight along the end, curving down in the corners.
double boardsFoot(double x)
{
    double out = std::max(0.0, std::fabs(x - kWidth / 2) - 210) / 150;
    return kBoardsFoot + out * out * 70;
}

// Boards look taller where they come nearer.
double boardsHeight(double x)
{
    return 34 + (boardsFoot(x) - kBoardsFoot) * 0.3;
}

void boardsFootPath(cairo_t* cr, double lift)
{
    for (double x = -4; x <= kWidth + 4; x += 4) {
        double y = boardsFoot(x) - lift * boardsHeight(x);
        if (x == -4) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
}

void drawCrowd(cairo_t* cr)
{
    cairo_pattern_t* dark = cairo_pattern_create_linear(0, 0, 0, 130);
    cairo_pattern_add_color_stop_rgb(dark, 0, 0.04, 0.07, 0.14);
    cairo_pattern_add_color_stop_rgb(dark, 1, 0.12, 0.20, 0.34);
    // The stands reach down behind the glass and the corners, so no part of the picture is see-through.
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_set_source(cr, dark);
    cairo_fill(cr);
    cairo_pattern_destroy(dark);

    static const Rgb kShirts[] = {palette::kRed, palette::kBlueLight, palette::kIce, palette::kGold, palette::kRedLight,
        palette::kBlue, palette::kWhite};
    Sequence random(20240611u);
    // Rows of fans, smaller and dimmer towards the back.
    for (int row = 0; row < 9; ++row) {
        double y = 10 + row * 11.5;
        double size = 3.4 + row * 0.35;
        double light = 0.35 + row * 0.06;
        for (double x = -4 + (row % 2) * size; x < kWidth + 8; x += size * 2.4) {
            double px = x + (random.next() - 0.5) * size * 0.8;
            double py = y + (random.next() - 0.5) * 2.5;
            const Rgb& shirt = kShirts[static_cast<int>(random.next() * 7) % 7];
            cairo_arc(cr, px, py + size * 1.3, size * 1.05, M_PI, 2 * M_PI);
            setColor(cr, shade(shirt, light - 1));
            cairo_fill(cr);
            cairo_arc(cr, px, py, size * 0.6, 0, 2 * M_PI);
            setColor(cr, shade(palette::kSkin, light - 1));
            cairo_fill(cr);
            if (random.next() < 0.06) {
                // A raised scarf here and there.
                cairo_rectangle(cr, px - size * 1.4, py - size * 2.2, size * 2.8, size * 0.9);
                setColor(cr, shade(kShirts[static_cast<int>(random.next() * 7) % 7], light - 0.9));
                cairo_fill(cr);
            }
        }
    }
    // Camera flashes.
    for (int i = 0; i < 18; ++i) {
        double px = random.next() * kWidth;
        double py = 8 + random.next() * 90;
        cairo_pattern_t* flash = cairo_pattern_create_radial(px, py, 0, px, py, 6);
        cairo_pattern_add_color_stop_rgba(flash, 0, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(flash, 1, 1, 1, 1, 0);
        cairo_arc(cr, px, py, 6, 0, 2 * M_PI);
        cairo_set_source(cr, flash);
        cairo_fill(cr);
        cairo_pattern_destroy(flash);
    }
}

void drawGlassAndBoards(cairo_t* cr)
{
    // The glass above the boards, with its posts and a few reflections.
    boardsFootPath(cr, 1);
    cairo_line_to(cr, kWidth + 4, 92);
    cairo_line_to(cr, -4, 92);
    cairo_close_path(cr);
    setColor(cr, palette::kIceLight, 0.16);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 90, kWidth, 4);
    fillFlat(cr, palette::kIceShadow, 0.7);
    for (double x = 30; x < kWidth; x += 66) {
        double top = 92;
        double bottom = boardsFoot(x) - boardsHeight(x);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, bottom);
    }
    strokeColor(cr, palette::kIceLight, 2.5, 0.45);
    for (double x = 60; x < kWidth; x += 140) {
        cairo_move_to(cr, x, 100);
        cairo_line_to(cr, x + 30, 100);
        cairo_line_to(cr, x - 10, 146);
        cairo_line_to(cr, x - 40, 146);
        cairo_close_path(cr);
    }
    fillFlat(cr, palette::kWhite, 0.1);

    // The boards: white panels, the game's advertising and a yellow kick plate at the foot.
    boardsFootPath(cr, 0);
    cairo_line_to(cr, kWidth + 4, 0);
    cairo_line_to(cr, -4, 0);
    cairo_close_path(cr);
    boardsFootPath(cr, 1);
    cairo_line_to(cr, kWidth + 4, 0);
    cairo_line_to(cr, -4, 0);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, kBoardsFoot - 36, 0, kBoardsFoot + 40);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.99, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.80, 0.87, 0.94);
    cairo_set_source(cr, wall);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    const Rgb adColors[] = {palette::kBlue, palette::kRed, palette::kBlueLight};
    // Only along the straight end boards; the corners carry no panels.
    for (int i = 0; i < 4; ++i) {
        double x = 144 + i * 112;
        double foot = boardsFoot(x + 45);
        double height = boardsHeight(x + 45);
        roundedRectPath(cr, x, foot - height * 0.82, 90, height * 0.5, 3);
        fillFlat(cr, adColors[i % 3], 0.85);
        textPath(cr, i % 2 == 0 ? "BRIMFROST" : "ICE CUP", height * 0.3, x + 45, foot - height * 0.57, false);
        fillFlat(cr, palette::kWhite, 0.95);
    }
    boardsFootPath(cr, 0.2);
    strokeColor(cr, palette::kGold, 6);
    boardsFootPath(cr, 1);
    strokeColor(cr, palette::kOutline, 4);
    boardsFootPath(cr, 0);
    strokeColor(cr, palette::kOutline, 2, 0.6);
}

void drawIce(cairo_t* cr)
{
    boardsFootPath(cr, 0);
    cairo_line_to(cr, kWidth + 4, kHeight + 4);
    cairo_line_to(cr, -4, kHeight + 4);
    cairo_close_path(cr);
    cairo_pattern_t* ice = cairo_pattern_create_linear(0, kBoardsFoot, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(ice, 0, 0.80, 0.89, 0.96);
    cairo_pattern_add_color_stop_rgb(ice, 0.3, 0.91, 0.96, 0.99);
    cairo_pattern_add_color_stop_rgb(ice, 1, 0.98, 0.99, 1.0);
    cairo_set_source(cr, ice);
    cairo_fill(cr);
    cairo_pattern_destroy(ice);

    // The boards' reflection and the lights of the roof on the ice.
    cairo_pattern_t* reflection = cairo_pattern_create_linear(0, kBoardsFoot, 0, kBoardsFoot + 30);
    cairo_pattern_add_color_stop_rgba(reflection, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(reflection, 1, 1, 1, 1, 0);
    boardsFootPath(cr, 0);
    cairo_line_to(cr, kWidth + 4, kBoardsFoot + 30);
    cairo_line_to(cr, -4, kBoardsFoot + 30);
    cairo_close_path(cr);
    cairo_set_source(cr, reflection);
    cairo_fill(cr);
    cairo_pattern_destroy(reflection);
    for (double x : {140.0, 360.0, 580.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 330);
        cairo_scale(cr, 90, 26);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_restore(cr);
    }

    // Skate marks.
    Sequence random(7u);
    for (int i = 0; i < 60; ++i) {
        double x = random.next() * kWidth;
        double y = kBoardsFoot + 20 + random.next() * (kHeight - kBoardsFoot - 20);
        double length = 20 + random.next() * 60;
        double bend = (random.next() - 0.5) * 30;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + length / 3, y + bend, x + length * 2 / 3, y + bend, x + length, y + bend * 0.3);
        strokeColor(cr, palette::kIceShadow, 0.8, 0.35);
    }
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void drawMarkings(cairo_t* cr)
{
    cairo_save(cr);
    boardsFootPath(cr, 0);
    cairo_line_to(cr, kWidth + 4, kHeight + 4);
    cairo_line_to(cr, -4, kHeight + 4);
    cairo_close_path(cr);
    cairo_clip(cr);

    // The goal line and the goalkeeper's trapezoid behind the net.
    cairo_rectangle(cr, 0, kGoalLine - 1.5, kWidth, 3);
    fillFlat(cr, kLineRed, 0.9);
    cairo_move_to(cr, 268, kGoalLine);
    cairo_line_to(cr, 230, kBoardsFoot);
    cairo_move_to(cr, 452, kGoalLine);
    cairo_line_to(cr, 490, kBoardsFoot);
    strokeColor(cr, kLineRed, 1.6, 0.85);

    // The crease in front of the goal.
    cairo_save(cr);
    cairo_rectangle(cr, 0, kGoalLine + 1.5, kWidth, kHeight);
    cairo_clip(cr);
    ellipsePath(cr, 360, kGoalLine, 88, 40);
    fillFlat(cr, palette::kBlueLight, 0.45);
    ellipsePath(cr, 360, kGoalLine, 88, 40);
    strokeColor(cr, kLineRed, 2.2, 0.9);
    cairo_restore(cr);

    // Face-off circles of the end zone with their spots and hash marks.
    for (double cx : {128.0, 592.0}) {
        const double cy = 300;
        ellipsePath(cr, cx, cy, 104, 40);
        strokeColor(cr, kLineRed, 2.6, 0.85);
        ellipsePath(cr, cx, cy, 9, 4.5);
        fillFlat(cr, kLineRed, 0.9);
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + side * 18, cy - 38);
            cairo_line_to(cr, cx + side * 18, cy - 48);
            cairo_move_to(cr, cx + side * 18, cy + 38);
            cairo_line_to(cr, cx + side * 18, cy + 50);
        }
        strokeColor(cr, kLineRed, 2.2, 0.85);
    }

    // The blue line near the player.
    cairo_rectangle(cr, 0, kBlueLine, kWidth, 14);
    fillFlat(cr, kLineBlue, 0.8);
    cairo_rectangle(cr, 0, kBlueLine + 2, kWidth, 3);
    fillFlat(cr, palette::kWhite, 0.25);
    cairo_restore(cr);
}

void drawRink(cairo_t* cr)
{
    drawCrowd(cr);
    drawIce(cr);
    drawMarkings(cr);
    drawGlassAndBoards(cr);
}

void drawPuck(cairo_t* cr)
{
    // Side of the puck, then its top face with a soft highlight.
    ellipsePath(cr, 13, 9.5, 12, 5.5);
    cairo_rectangle(cr, 1, 6, 24, 3.5);
    fillFlat(cr, palette::kBlack);
    ellipsePath(cr, 13, 6, 12, 5);
    fillOutlined(cr, shade(palette::kBlack, 0.12), 1, 11, 0);
    ellipsePath(cr, 13, 9.5, 12, 5.5);
    strokeColor(cr, palette::kOutline, 1.2);
    ellipsePath(cr, 11, 5, 6, 2);
    fillFlat(cr, palette::kWhite, 0.28);
}

void registerRinkArt()
{
    addPicture({"ice-720x480.png", kWidth, kHeight, "", drawRink});
    addPicture({"puck.png", 26, 16, "", drawPuck});
}

} // namespace

ASSETGEN_REGISTER(registerRinkArt)

} // namespace assetgen::match
