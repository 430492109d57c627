// The full-screen backdrops: the menus' arena "111.png" and the before-match stadium
// "stadio.png", both 720 × 480 points (the reference frame, scaled sx × sy by the screens), and the
// top strip "stadio_dim.png" (720 × 60) that darkens the stadium behind the HUD.
//
// Both arenas are one drawing with a few switches: the menus need a calm backdrop under plates and
// buttons, the stadium a brighter match-night view with the video cube over the ice.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>
#include <cstdint>

namespace assetgen::ui {

namespace {

// Several drawings below use 360 as the horizontal centre and fixed lamp positions, so changing
// the width alone would leave them off centre.
constexpr double kWidth = 720;
constexpr double kHeight = 480;

// A small fixed pseudo-random sequence, so every run draws the same crowd and snow.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : mState(seed) {}
    double next()
    {
        // A linear congruential step; the unsigned arithmetic wraps modulo 2^32, which is part of
        // the method.
        mState = mState * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat soonest in such a generator, and divides the
        // remaining 24 bits by 2^24, so 1.0 is never reached. Seed 11 gives a first state of
        // 1032213998, then 4032085 after the shift, and so about 0.2403.
        return (mState >> 8) / 16777216.0;
    }

private:
    std::uint32_t mState;
};

// The two styles at the end of the file fill this by position, so a new or moved field must be
// matched there.
struct ArenaStyle {
    double standsTop;   // where the crowd begins
    double boardsTop;   // top of the boards round the ice
    double lightBeams;  // strength of the spotlight beams
    bool videoCube;     // the scoreboard cube hanging over the ice
    double snow;        // how many snowflakes drift over the picture (0..1)
    std::uint32_t seed;
};

void drawRoof(cairo_t* cr, const ArenaStyle& style)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, style.boardsTop);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.03, 0.07, 0.15);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.08, 0.19, 0.33);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.16, 0.32, 0.50);
    // Runs 2 points past the top of the boards, which are painted over it later, so no bare line
    // can show at the join.
    cairo_rectangle(cr, 0, 0, kWidth, style.boardsTop + 2);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so ours can be released right
    // after use. The same pairing follows each pattern below.
    cairo_pattern_destroy(sky);

    // Roof girders as faint diagonal lattice.
    cairo_set_source_rgba(cr, 0.55, 0.70, 0.90, 0.07);
    cairo_set_line_width(cr, 2);
    // Each pass adds one cross 60 wide at a step of 48, so neighbours overlap by 12. Starting at
    // -6 and ending at 19 carries the lattice past both sides of the picture. One stroke for the
    // whole path keeps the crossings from becoming brighter than the single lines.
    for (int i = -6; i < 20; ++i) {
        cairo_move_to(cr, i * 48, 0);
        cairo_line_to(cr, i * 48 + 60, 46);
        cairo_move_to(cr, i * 48 + 60, 0);
        cairo_line_to(cr, i * 48, 46);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 46);
    cairo_line_to(cr, kWidth, 46);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawBeamsAndLamps(cairo_t* cr, const ArenaStyle& style)
{
    // The lamp reflections in drawBoardsAndIce use the same four positions; move a lamp in both
    // places.
    const double lamps[] = {90, 250, 470, 630};
    for (double x : lamps) {
        // The gradient reaches zero 20 points above the lower edge of the beam shape, so the beam
        // has no hard end. The boards and ice are painted later and hide everything below
        // boardsTop.
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 40, 0, style.boardsTop + 120);
        cairo_pattern_add_color_stop_rgba(beam, 0, 0.9, 0.96, 1, 0.16 * style.lightBeams);
        cairo_pattern_add_color_stop_rgba(beam, 1, 0.9, 0.96, 1, 0);
        cairo_move_to(cr, x - 8, 44);
        cairo_line_to(cr, x + 8, 44);
        // The foot is 180 wide and leans away from the centre by a fifth of the lamp's distance
        // from it. The lamp at 90 shifts by -54, so its beam lands between -54 and 126.
        cairo_line_to(cr, x + 90 + (x - 360) * 0.2, style.boardsTop + 140);
        cairo_line_to(cr, x - 90 + (x - 360) * 0.2, style.boardsTop + 140);
        cairo_close_path(cr);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);

        cairo_pattern_t* glow = cairo_pattern_create_radial(x, 44, 1, x, 44, 26);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 0.25, 0.85, 0.93, 1, 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 1, 0.85, 0.93, 1, 0);
        cairo_arc(cr, x, 44, 26, 0, 2 * M_PI);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
}

// One spectator as a soft dot in a team colour with a head, dimmed so the crowd stays behind
// the interface.
void drawFan(cairo_t* cr, double x, double y, double size, double dim, Sequence& random)
{
    static const Rgb kShirts[] = {palette::kRed, palette::kBlueLight, palette::kIce, palette::kGold,
        palette::kRedDark, palette::kBlue};
    // The draw is below 1, so the index runs from 0 to 5. The generator comes in by reference: a
    // copy would give each fan the same numbers again.
    const Rgb& shirt = kShirts[static_cast<int>(random.next() * 6) % 6];
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle, and the fill
    // closes it into a pair of shoulders. The head comes afterwards so that it lies on top.
    cairo_arc(cr, x, y + size * 1.1, size * 0.95, M_PI, 2 * M_PI);
    cairo_set_source_rgb(cr, shirt.r * dim, shirt.g * dim, shirt.b * dim + 0.05);
    cairo_fill(cr);
    cairo_arc(cr, x, y, size * 0.55, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, palette::kSkin.r * dim, palette::kSkin.g * dim, palette::kSkin.b * dim);
    cairo_fill(cr);
}

void drawCrowd(cairo_t* cr, const ArenaStyle& style)
{
    // The crowd takes three numbers per fan (x, y, shirt), and the flashes continue the same
    // sequence. An extra draw or a different spacing therefore moves all that follows, though each
    // run still gives the same picture.
    Sequence random(style.seed);
    double top = style.standsTop;
    double bottom = style.boardsTop;
    // Tiers of seats, darker towards the back.
    const int tiers = 5;
    for (int t = 0; t < tiers; ++t) {
        // The multiplication by the double comes first, so dividing by the integer tier count
        // loses nothing. The menu arena's 150–300 splits into five tiers of 30.
        double y0 = top + (bottom - top) * t / tiers;
        double y1 = top + (bottom - top) * (t + 1) / tiers;
        cairo_rectangle(cr, 0, y0, kWidth, y1 - y0);
        double lightness = 0.10 + 0.035 * t;
        cairo_set_source_rgb(cr, lightness * 0.8, lightness * 1.2, lightness * 2.0);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y1 - 2, kWidth, 2);
        cairo_set_source_rgba(cr, 0.6, 0.75, 0.95, 0.12);
        cairo_fill(cr);

        // Heads and shoulders in two rows per tier, the back row first.
        double size = 3.0 + t * 0.7;
        double dim = 0.28 + 0.08 * t;
        // Counts down so that the front row is painted last and overlaps the back row, which is
        // also 15% dimmer.
        for (int row = 1; row >= 0; --row) {
            // The back row starts one size further right, which puts its heads roughly in the gaps
            // of the front row. In the first tier, with size 3, the front starts at 3 and 9.9, the
            // back at 6 and 12.9.
            for (double x = size * (1 + row); x < kWidth; x += size * 2.3) {
                double px = x + (random.next() - 0.5) * size;
                // Measured up from the foot of the tier: 1.3 sizes for the front row and 3.7 for
                // the back, plus up to 2 points of jitter.
                double py = y1 - size * (1.3 + row * 2.4) - random.next() * 2;
                drawFan(cr, px, py, size, dim * (1 - 0.15 * row), random);
            }
        }
    }
    // Camera flashes here and there.
    for (int i = 0; i < 14; ++i) {
        double px = random.next() * kWidth;
        double py = top + random.next() * (bottom - top);
        cairo_pattern_t* flash = cairo_pattern_create_radial(px, py, 0, px, py, 5);
        // The light fades to nothing at radius 5, the same as the arc below, so the flash shows no
        // rim.
        cairo_pattern_add_color_stop_rgba(flash, 0, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(flash, 1, 1, 1, 1, 0);
        cairo_arc(cr, px, py, 5, 0, 2 * M_PI);
        cairo_set_source(cr, flash);
        cairo_fill(cr);
        cairo_pattern_destroy(flash);
    }
}

// Stacks its bands from boardsTop: glass in the 26 points above it, the wall in the 34 below, then
// ice to the bottom edge. That puts the ice at 334 in the menu arena and 354 in the stadium.
void drawBoardsAndIce(cairo_t* cr, const ArenaStyle& style)
{
    double boards = style.boardsTop;
    // Glass above the boards.
    cairo_rectangle(cr, 0, boards - 26, kWidth, 26);
    cairo_set_source_rgba(cr, 0.75, 0.88, 1.0, 0.12);
    cairo_fill(cr);
    // Thirteen posts, 60 apart and centred on their positions, so the first and last are half
    // outside the picture.
    for (int i = 0; i <= 12; ++i) {
        cairo_rectangle(cr, i * 60 - 1, boards - 26, 2, 26);
    }
    cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.25);
    cairo_fill(cr);

    // Boards: white with a red kick strip and a navy cap.
    cairo_rectangle(cr, 0, boards, kWidth, 34);
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, boards, 0, boards + 34);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.98, 0.99, 1.0);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.80, 0.86, 0.93);
    cairo_set_source(cr, wall);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);
    // Covers the join between glass and wall, from 3 points above to 2 below, so it has to follow
    // both.
    cairo_rectangle(cr, 0, boards - 3, kWidth, 5);
    setColor(cr, palette::kOutline);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, boards + 26, kWidth, 8);
    setColor(cr, palette::kRed);
    cairo_fill(cr);
    // Advertising panels in the game's colours.
    for (int i = 0; i < 6; ++i) {
        // Panels 84 wide at a step of 120 leave gaps of 36 and a margin of 18 at both sides: the
        // last one runs from 618 to 702.
        double x = 18 + i * 120;
        roundedRectPath(cr, x, boards + 6, 84, 16, 4);
        setColor(cr, i % 2 == 0 ? palette::kBlueLight : palette::kIceShadow, 0.55);
        cairo_fill(cr);
    }

    // Ice.
    double iceTop = boards + 34;
    cairo_pattern_t* ice = cairo_pattern_create_linear(0, iceTop, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(ice, 0, 0.78, 0.88, 0.96);
    cairo_pattern_add_color_stop_rgb(ice, 0.35, 0.90, 0.95, 0.99);
    cairo_pattern_add_color_stop_rgb(ice, 1, 0.97, 0.99, 1.0);
    cairo_rectangle(cr, 0, iceTop, kWidth, kHeight - iceTop);
    cairo_set_source(cr, ice);
    cairo_fill(cr);
    cairo_pattern_destroy(ice);

    // Reflections of the lamps on the ice.
    const double lamps[] = {90, 250, 470, 630};
    for (double x : lamps) {
        // A soft ellipse stretched downwards, brightest where it meets the boards.
        cairo_save(cr);
        // The reflection moves outwards by a tenth of the lamp's distance from the centre, so the
        // lamp at 90 shines at 63.
        cairo_translate(cr, x + (x - 360) * 0.1, iceTop);
        // Pattern and path are both set up under this scale, so the glow stretches with its shape.
        // The lower half circle of radius 26 becomes 130 points tall.
        cairo_scale(cr, 1, 5);
        cairo_pattern_t* streak = cairo_pattern_create_radial(0, 0, 0, 0, 0, 26);
        // The strength multiplies the alpha: 0.48 for the menu arena and 0.72 for the stadium.
        // Cairo limits alpha to 1, so a lightBeams above about 1.67 would change nothing more
        // here.
        cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, 0.6 * style.lightBeams);
        cairo_pattern_add_color_stop_rgba(streak, 1, 1, 1, 1, 0);
        cairo_arc(cr, 0, 0, 26, 0, M_PI);
        cairo_set_source(cr, streak);
        cairo_fill(cr);
        cairo_pattern_destroy(streak);
        cairo_restore(cr);
    }

    // Markings seen at a low angle: blue lines, the centre line and the centre circle.
    double depth = kHeight - iceTop;
    cairo_set_line_width(cr, 5);
    setColor(cr, palette::kBlueLight, 0.55);
    // Both lines run outwards towards the viewer, from 250 points off the centre at the boards to
    // 340 at the bottom edge, mirrored about 360.
    cairo_move_to(cr, 110, iceTop);
    cairo_line_to(cr, 20, kHeight);
    cairo_move_to(cr, 610, iceTop);
    cairo_line_to(cr, 700, kHeight);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 6);
    setColor(cr, palette::kRed, 0.5);
    cairo_move_to(cr, 360, iceTop);
    cairo_line_to(cr, 360, kHeight);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 360, iceTop + depth * 0.55);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 150, 0, 2 * M_PI);
    // Restored before the stroke: the path keeps its flattened shape, 150 by 42, while the pen is
    // round again. Stroking under the scale would make the line thinner at the top and bottom than
    // at the sides.
    cairo_restore(cr);
    setColor(cr, palette::kBlueLight, 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 360, iceTop + depth * 0.55);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, palette::kBlueLight, 0.6);
    cairo_fill(cr);

    // The boards' shadow on the ice.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, iceTop, 0, iceTop + 18);
    // Painted after the markings, so the shadow also darkens the ends of the lines where they meet
    // the boards.
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.1, 0.2, 0.35, 0.35);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.1, 0.2, 0.35, 0);
    cairo_rectangle(cr, 0, iceTop, kWidth, 18);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
}

// One screen of the cube: a lit panel in a team's colour with an LED score, a pixel grid and a
// glass sheen.
void drawCubeScreen(cairo_t* cr, double x, double y, double w, double h, const Rgb& tone, const char* number)
{
    roundedRectPath(cr, x, y, w, h, 3);
    cairo_pattern_t* panel = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(panel, 0, tone.r * 0.55, tone.g * 0.55, tone.b * 0.55);
    cairo_pattern_add_color_stop_rgb(panel, 1, tone.r * 0.22, tone.g * 0.22, tone.b * 0.25);
    cairo_set_source(cr, panel);
    cairo_fill(cr);
    cairo_pattern_destroy(panel);
    // The score glows through the LEDs: a soft halo, then the bright digit.
    for (int ring = 3; ring >= 1; --ring) {
        textPath(cr, number, h * 0.72, x + w / 2, y + h / 2);
        cairo_set_source_rgba(cr, 1.0, 0.86, 0.55, 0.10);
        cairo_set_line_width(cr, ring * 2.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    textPath(cr, number, h * 0.72, x + w / 2, y + h / 2);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.76);
    cairo_fill(cr);
    // The LED matrix: a fine grid of dark lines.
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, 3);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_set_line_width(cr, 0.8);
    for (double gx = x + 2; gx < x + w; gx += 3) {
        cairo_move_to(cr, gx, y);
        cairo_line_to(cr, gx, y + h);
    }
    for (double gy = y + 2; gy < y + h; gy += 3) {
        cairo_move_to(cr, x, gy);
        cairo_line_to(cr, x + w, gy);
    }
    cairo_stroke(cr);
    // Glass: a diagonal sheen over the upper left.
    polygonPath(cr, {{x, y}, {x + w * 0.62, y}, {x + w * 0.25, y + h}, {x, y + h}});
    cairo_pattern_t* sheen = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    roundedRectPath(cr, x, y, w, h, 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A ring of the cube (its crown and its skirt): brushed metal with a row of small lamps.
void drawCubeRing(cairo_t* cr, double x, double y, double w, double h)
{
    roundedRectPath(cr, x, y, w, h, h / 2);
    fillMetal(cr, {{0.78, 0.84, 0.92}, {0.45, 0.52, 0.62}, {0.20, 0.25, 0.33}}, y, y + h);
    strokeOutline(cr, 1.5);
    for (double lx = x + 10; lx < x + w - 6; lx += 12) {
        cairo_arc(cr, lx, y + h / 2, 1.6, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1.0, 0.97, 0.85, 0.95);
        cairo_fill(cr);
    }
}

void drawVideoCube(cairo_t* cr)
{
    const double left = 272;
    const double right = 448;
    const double top = 44;
    const double bottom = 130;
    // Four cables to the roof.
    cairo_set_source_rgba(cr, 0.55, 0.65, 0.80, 0.55);
    cairo_set_line_width(cr, 1.6);
    for (double x : {296.0, 336.0, 384.0, 424.0}) {
        cairo_move_to(cr, x + (x < 360 ? 12 : -12), 0);
        cairo_line_to(cr, x, top - 8);
    }
    cairo_stroke(cr);
    // A glow the screens throw into the dark roof.
    cairo_pattern_t* glow = cairo_pattern_create_radial(360, 88, 40, 360, 88, 150);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.45, 0.65, 1.0, 0.22);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.45, 0.65, 1.0, 0.0);
    cairo_rectangle(cr, 200, 0, 320, 190);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    // The cube's side faces, seen at an angle, then its front.
    for (int side = 0; side < 2; ++side) {
        const double edge = side == 0 ? left : right;
        const double outer = side == 0 ? left - 16 : right + 16;
        polygonPath(cr, {{edge, top}, {outer, top + 6}, {outer, bottom - 6}, {edge, bottom}});
        fillLit(cr, {0.10, 0.16, 0.26}, top, bottom, true);
        // The side screen's edge catches a little light.
        polygonPath(cr, {{edge + (side == 0 ? -3 : 3), top + 9}, {outer + (side == 0 ? 3 : -3), top + 13},
                         {outer + (side == 0 ? 3 : -3), bottom - 17}, {edge + (side == 0 ? -3 : 3), bottom - 15}});
        setColor(cr, side == 0 ? palette::kRed : palette::kBlueLight, 0.45);
        cairo_fill(cr);
    }
    roundedRectPath(cr, left, top, right - left, bottom - top, 5);
    fillMetal(cr, {{0.24, 0.31, 0.42}, {0.12, 0.17, 0.25}, {0.06, 0.09, 0.14}}, top, bottom);
    strokeOutline(cr, 2);

    // Home and away: 0 and 0 before the face-off, in the card's red and blue.
    drawCubeScreen(cr, left + 7, top + 7, 78, 56, palette::kRed, "0");
    drawCubeScreen(cr, right - 85, top + 7, 78, 56, palette::kBlueLight, "0");
    // The clock between the periods' marks, in amber LEDs on a black strip.
    roundedRectPath(cr, left + 30, top + 67, right - left - 60, 14, 3);
    setColor(cr, palette::kBlack);
    cairo_fill(cr);
    textPath(cr, "20:00", 11, 360, top + 74);
    cairo_set_source_rgb(cr, 1.0, 0.72, 0.20);
    cairo_fill(cr);
    for (int dot = 0; dot < 3; ++dot) {
        for (int side = 0; side < 2; ++side) {
            double x = side == 0 ? left + 40 + dot * 7 : right - 40 - dot * 7;
            cairo_arc(cr, x, top + 74, 2, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1.0, 0.30, 0.22, 0.9);
            cairo_fill(cr);
        }
    }
    drawCubeRing(cr, left - 6, top - 9, right - left + 12, 9);
    drawCubeRing(cr, left - 6, bottom - 1, right - left + 12, 9);
}

void drawSnow(cairo_t* cr, const ArenaStyle& style)
{
    // A sequence of its own, with a seed derived from the style's (80 for the menu arena, 206 for
    // the stadium), so changes to the crowd leave the snow where it is.
    Sequence random(style.seed * 7 + 3);
    // The fraction is cut off; the two styles give 60 and 21 flakes.
    int flakes = static_cast<int>(60 * style.snow);
    for (int i = 0; i < flakes; ++i) {
        double x = random.next() * kWidth;
        double y = random.next() * kHeight;
        double r = 1.5 + random.next() * 5;
        double alpha = 0.12 + random.next() * 0.3;
        // Sizes run from 1.5 up to 6.5, so roughly two in five are large enough for a drawn flake;
        // the rest become plain dots. All four numbers are taken before this choice, so the shape
        // of one flake does not move the next.
        if (r > 4.5) {
            snowflake(cr, x, y, r, alpha);
        } else {
            cairo_arc(cr, x, y, r * 0.45, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, alpha);
            cairo_fill(cr);
        }
    }
}

void drawVignette(cairo_t* cr)
{
    // Clear within 200 points of the centre and darkening outwards. The outer radius of 520 lies
    // beyond the corners, about 433 away, so they reach an alpha near 0.33 rather than the full
    // 0.45.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(360, 240, 200, 360, 240, 520);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0.05, 0.45);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

// Paints from back to front, and the order matters. Roof and crowd are opaque and must precede the
// beams that shine over them; the boards and ice then cut off the beams' lower ends. The cube
// hangs in front of the beams, the snow drifts over everything, and the vignette comes last so
// that it darkens the whole picture evenly.
void drawArena(cairo_t* cr, const ArenaStyle& style)
{
    drawRoof(cr, style);
    drawCrowd(cr, style);
    drawBeamsAndLamps(cr, style);
    drawBoardsAndIce(cr, style);
    if (style.videoCube) {
        drawVideoCube(cr);
    }
    drawSnow(cr, style);
    drawVignette(cr);
}

void drawTopStrip(cairo_t* cr)
{
    cairo_pattern_t* dim = cairo_pattern_create_linear(0, 0, 0, 60);
    cairo_pattern_add_color_stop_rgba(dim, 0, 0.03, 0.06, 0.13, 0.85);
    // The stop at 0.8 is 48 points down, where the slow fade turns into a quick one that ends
    // fully transparent at 60. The thin line below, from 47 to 49, sits on that turn.
    cairo_pattern_add_color_stop_rgba(dim, 0.8, 0.03, 0.06, 0.13, 0.55);
    cairo_pattern_add_color_stop_rgba(dim, 1, 0.03, 0.06, 0.13, 0.0);
    cairo_rectangle(cr, 0, 0, kWidth, 60);
    cairo_set_source(cr, dim);
    cairo_fill(cr);
    cairo_pattern_destroy(dim);
    cairo_rectangle(cr, 0, 47, kWidth, 2);
    setColor(cr, palette::kIce, 0.35);
    cairo_fill(cr);
}

} // namespace

static void registerBackgroundArt()
{
    // Static, so the drawing functions below can use the styles without capturing them, and the
    // styles still exist if a picture is drawn after this function has returned.
    static const ArenaStyle kMenuArena{150, 300, 0.8, false, 1.0, 11};
    static const ArenaStyle kStadium{165, 320, 1.2, true, 0.35, 29};
    addPicture({"111.png", kWidth, kHeight, "", [](cairo_t* cr) { drawArena(cr, kMenuArena); }});
    addPicture({"stadio.png", kWidth, kHeight, "", [](cairo_t* cr) { drawArena(cr, kStadium); }});
    // The height must stay equal to the 60 points that drawTopStrip fades over; a shorter picture
    // would cut the fade off before it is transparent.
    addPicture({"stadio_dim.png", kWidth, 60, "", drawTopStrip});
}
ASSETGEN_REGISTER(registerBackgroundArt)

} // namespace assetgen::ui
