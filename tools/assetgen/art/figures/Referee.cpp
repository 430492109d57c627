// "refereecorner.png" 230 × 330: the referee who announces the change of sides. The overlay sets
// it at scale s with its bottom-left corner on the screen's (0, 0), beside the speech bubble at
// the centre, so he rises from the corner, whistle in his mouth, pointing up at the bubble.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/figures/FigureDraw.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>

namespace assetgen::figures {

namespace {

constexpr double kWidth = 230;
constexpr double kHeight = 330;
constexpr double kOutline = 2.2;

const Rgb kArmband = palette::kRedLight;

// Black and white stripes over whatever path is the clip, slanted a little with the body.
void stripes(cairo_t* cr)
{
    for (double x = -60; x < kWidth + 60; x += 30) {
        cairo_move_to(cr, x, kHeight + 20);
        cairo_line_to(cr, x + 30, 0);
    }
    match::strokeColor(cr, palette::kBlack, 14);
}

void drawArm(cairo_t* cr, Point shoulder, Point elbow, Point hand, double handAngle)
{
    paintLimb(cr, shoulder, elbow, 17, palette::kWhite, kOutline, [&] {
        stripes(cr);
        bandAcross(cr, shoulder, elbow, 0.55, 12, kArmband);
    });
    paintLimb(cr, elbow, hand, 14, palette::kWhite, kOutline, [&] { stripes(cr); });
    // The hand, with the index finger pointing on along the forearm.
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, handAngle);
    paintPart(cr, [&] { match::capsulePath(cr, 6, 0, 30, 0, 5); }, palette::kSkin, kOutline);
    paintPart(cr, [&] { cairo_arc(cr, 4, 2, 12, 0, 2 * M_PI); }, palette::kSkin, kOutline);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 8, -4);
    match::strokeColor(cr, palette::kOutline, 1.4, 0.6);
    cairo_restore(cr);
}

void drawReferee(cairo_t* cr)
{
    const Point shoulderFront = {150, 196};
    const Point elbowFront = {186, 142};
    const Point handFront = {202, 84};

    // Torso, cut by the bottom edge of the screen.
    const match::Points body = {{14, kHeight + 20}, {176, kHeight + 20}, {164, 200}, {38, 188}};
    paintPart(cr, [&] { match::grownPolygonPath(cr, body, 18); }, palette::kWhite, kOutline, [&] {
        stripes(cr);
        // The body's roundness: a shade down the far side.
        cairo_move_to(cr, 22, 200);
        cairo_line_to(cr, 10, kHeight);
        match::strokeColor(cr, palette::kOutline, 24, 0.15);
    });
    // Black collar.
    cairo_move_to(cr, 70, 184);
    cairo_line_to(cr, 100, 222);
    cairo_line_to(cr, 130, 188);
    match::strokeColor(cr, palette::kBlack, 9);

    // The far arm hangs down behind the belly.
    paintLimb(cr, {40, 204}, {24, 300}, 16, shade(palette::kWhite, -0.15), kOutline, [&] {
        stripes(cr);
        bandAcross(cr, {40, 204}, {24, 300}, 0.35, 12, shade(kArmband, -0.15));
    });

    // Neck, head and helmet.
    paintLimb(cr, {98, 150}, {100, 190}, 18, shade(palette::kSkin, -0.08), kOutline);
    const double hx = 100;
    const double hy = 122;
    paintPart(cr, [&] { cairo_arc(cr, hx, hy, 42, 0, 2 * M_PI); }, palette::kSkin, kOutline);
    // Ears.
    for (double side : {-1.0, 1.0}) {
        paintPart(cr, [&] { cairo_arc(cr, hx + side * 42, hy + 6, 8, 0, 2 * M_PI); }, palette::kSkin, kOutline);
    }
    paintPart(cr, [&] { cairo_arc(cr, hx, hy, 42, 0, 2 * M_PI); }, palette::kSkin, 0);
    paintPart(cr,
        [&] {
            cairo_arc(cr, hx, hy - 6, 45, M_PI * 1.02, M_PI * 1.98);
            cairo_curve_to(cr, hx + 40, hy - 10, hx - 40, hy - 10, hx - 45, hy - 8);
            cairo_close_path(cr);
        },
        palette::kBlack, kOutline, [&] {
            cairo_arc(cr, hx - 14, hy - 34, 12, 0, 2 * M_PI);
            setColor(cr, palette::kWhite, 0.25);
            cairo_fill(cr);
        });
    // Stern eyes and brows: he means it.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, hx + side * 15, hy + 4, 4.5, 0, 2 * M_PI);
        match::fillFlat(cr, palette::kOutline);
        cairo_arc(cr, hx + side * 15 + 1.5, hy + 2.5, 1.4, 0, 2 * M_PI);
        match::fillFlat(cr, palette::kWhite);
        cairo_move_to(cr, hx + side * 6, hy - 6);
        cairo_line_to(cr, hx + side * 24, hy - 10);
        match::strokeColor(cr, palette::kOutline, 3.2);
    }
    // Cheeks puffed round the whistle.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, hx + side * 24, hy + 20, 7, 0, 2 * M_PI);
        match::fillFlat(cr, palette::kRedLight, 0.3);
    }
    // Whistle with its cord running down to the collar.
    cairo_move_to(cr, hx + 4, hy + 32);
    cairo_curve_to(cr, hx + 30, hy + 50, hx + 24, hy + 62, hx + 6, hy + 68);
    match::strokeColor(cr, kArmband, 2.5);
    paintPart(cr, [&] { roundedRectPath(cr, hx - 6, hy + 24, 26, 13, 5); }, palette::kSilver, kOutline);
    paintPart(cr, [&] { cairo_arc(cr, hx + 16, hy + 36, 8, 0, 2 * M_PI); }, palette::kSilver, kOutline);
    // Motion lines of the blast.
    for (int i = 0; i < 3; ++i) {
        const double a = -0.5 + i * 0.45;
        cairo_move_to(cr, hx + 30 + std::cos(a) * 12, hy + 30 + std::sin(a) * 12);
        cairo_line_to(cr, hx + 30 + std::cos(a) * 26, hy + 30 + std::sin(a) * 26);
    }
    match::strokeColor(cr, palette::kOutline, 3);

    drawArm(cr, shoulderFront, elbowFront, handFront, std::atan2(handFront.y - elbowFront.y, handFront.x - elbowFront.x));
}

void registerReferee()
{
    addPicture({"refereecorner.png", kWidth, kHeight, "", drawReferee});
}

} // namespace

ASSETGEN_REGISTER(registerReferee)

} // namespace assetgen::figures
