// The frames of the atlas "howto.plist", the pictures of the how-to-play strips (all at scale s):
// - "howto_skate_left.png", "howto_skate_right.png" 110 × 100: the game's skater striding left or
//   right with speed lines, at the left end of the first two strips;
// - "howto_hand.png" 110 × 100: a hand tapping, at the left end of the third strip;
// - "phone.png" 176 × 100: a phone held sideways at the right end of every strip; the strips are
//   1.1 times as tall as the phone, so three of them fit above the back button;
// - "arrow.png" 44 × 64: the tilt mark on the phone's screen, pointing down, so that the strips'
//   rotation by 90° (clockwise) points it left and by −90° points it right;
// - "ring-2.png" 60 × 60: the tap mark, rings round a touch point;
// - "keyboard.png" 176 × 100: the phone's place where the player has keys only: a keyboard seen
//   from above, its middle left free for the key a strip explains;
// - "key-arrow.png" 56 × 56: an arrow key pointing down, turned by the strips as the tilt mark;
// - "key-space.png" 112 × 40: the space bar.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/figures/SkaterFigure.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>

namespace assetgen::figures {

namespace {

constexpr const char* kAtlas = "howto.plist";
constexpr double kIconWidth = 110;
constexpr double kIconHeight = 100;
constexpr double kPhoneWidth = 176;
constexpr double kPhoneHeight = 100;
constexpr double kFigureScale = 0.68;

void drawSkating(cairo_t* cr, bool left)
{
    cairo_save(cr);
    if (left) {
        cairo_translate(cr, kIconWidth, 0);
        cairo_scale(cr, -1, 1);
    }
    // Speed lines trailing behind the skater.
    const double lines[][3] = {{30, 10, 26}, {46, 4, 30}, {62, 12, 22}};
    for (const auto& line : lines) {
        cairo_move_to(cr, line[1], line[0]);
        cairo_line_to(cr, line[1] + line[2], line[0]);
    }
    match::strokeColor(cr, palette::kBlueLight, 3.5, 0.7);
    const double feetX = 54;
    const double feetY = kIconHeight - 5;
    iceShadow(cr, feetX + 6 * kFigureScale, feetY - 1, 74 * kFigureScale, 4);
    iceSpray(cr, feetX - 50 * kFigureScale, feetY - 3, -16, 12, 11u);
    placeFigure(cr, feetX, feetY, kFigureScale, false);
    drawSkater(cr, match::brandKit(), stridePose(), 2.0 / kFigureScale);
    cairo_restore(cr);
}

void drawHand(cairo_t* cr)
{
    const double tipX = 40;
    const double tipY = 86;
    // Ripples round the touch point.
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, tipX, tipY + 2);
        cairo_scale(cr, 1, 0.38);
        cairo_arc(cr, 0, 0, 14 + i * 10, 0, 2 * M_PI);
        cairo_restore(cr);
        match::strokeColor(cr, palette::kGold, 3, 0.9 - i * 0.35);
    }
    // The sleeve's cuff above the wrist.
    const Point wrist = {74, 34};
    paintLimb(cr, {92, 17}, wrist, 15, palette::kBlueLight, 2, [&] {
        bandAcross(cr, {92, 17}, wrist, 0.6, 8, palette::kRed);
    });
    // The fist, the pointing finger and the thumb along it.
    paintPart(cr, [&] { match::grownPolygonPath(cr, {{50, 36}, {72, 30}, {80, 52}, {58, 62}}, 9); }, palette::kSkin, 2);
    paintPart(cr, [&] { match::capsulePath(cr, 52, 54, tipX, tipY - 5, 6.5); }, palette::kSkin, 2, [&] {
        cairo_move_to(cr, 43, tipY - 11);
        cairo_line_to(cr, 50, tipY - 10);
        match::strokeColor(cr, palette::kOutline, 1.2, 0.5);
    });
    for (int i = 0; i < 3; ++i) {
        const double x = 62 + i * 7;
        const double y = 58 - i * 3;
        paintPart(cr, [&] { match::capsulePath(cr, x, y - 6, x - 2, y + 2, 5); }, shade(palette::kSkin, -0.05), 2);
    }
    paintPart(cr, [&] { match::capsulePath(cr, 58, 40, 44, 52, 5.5); }, shade(palette::kSkin, 0.05), 2);
}

void drawPhone(cairo_t* cr)
{
    roundedRectPath(cr, 2, 2, kPhoneWidth - 4, kPhoneHeight - 4, 16);
    fillLit(cr, palette::kBlueDark, 2, kPhoneHeight - 2);
    roundedRectPath(cr, 5, 5, kPhoneWidth - 10, kPhoneHeight - 10, 13);
    match::strokeColor(cr, palette::kBlueLight, 1.2, 0.5);
    // The screen shows a bit of ice with its lines, so the gesture marks sit on the game.
    const double sx = 20;
    const double sy = 10;
    const double sw = kPhoneWidth - 40;
    const double sh = kPhoneHeight - 20;
    cairo_save(cr);
    roundedRectPath(cr, sx, sy, sw, sh, 4);
    cairo_clip_preserve(cr);
    fillLit(cr, palette::kIce, sy, sy + sh, false);
    cairo_move_to(cr, sx + sw / 2, sy);
    cairo_line_to(cr, sx + sw / 2, sy + sh);
    match::strokeColor(cr, palette::kRed, 2.5, 0.4);
    cairo_arc(cr, sx + sw / 2, sy + sh / 2, 22, 0, 2 * M_PI);
    match::strokeColor(cr, palette::kBlueLight, 2, 0.4);
    cairo_move_to(cr, sx + sw * 0.55, sy - 2);
    cairo_line_to(cr, sx + sw * 0.2, sy + sh + 2);
    cairo_line_to(cr, sx + sw * 0.32, sy + sh + 2);
    cairo_line_to(cr, sx + sw * 0.67, sy - 2);
    cairo_close_path(cr);
    setColor(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRectPath(cr, sx, sy, sw, sh, 4);
    match::strokeOutline(cr, 1.5);
    // Camera and home button on the short sides.
    cairo_arc(cr, 11, kPhoneHeight / 2, 2.5, 0, 2 * M_PI);
    match::fillFlat(cr, palette::kBlueLight, 0.8);
    cairo_arc(cr, kPhoneWidth - 10.5, kPhoneHeight / 2, 5, 0, 2 * M_PI);
    match::strokeColor(cr, palette::kBlueLight, 1.5, 0.8);
}

void drawArrow(cairo_t* cr)
{
    constexpr double cx = 22;
    const match::Points arrow = {{cx - 9, 4}, {cx + 9, 4}, {cx + 9, 32}, {cx + 19, 32}, {cx, 60}, {cx - 19, 32},
        {cx - 9, 32}};
    polygonPath(cr, arrow);
    fillLit(cr, palette::kGold, 4, 60, false);
    polygonPath(cr, arrow);
    match::strokeOutline(cr, 2.5);
    cairo_move_to(cr, cx - 4, 9);
    cairo_line_to(cr, cx - 4, 30);
    match::strokeColor(cr, palette::kWhite, 2, 0.6);
}

void drawRing(cairo_t* cr)
{
    constexpr double c = 30;
    for (int i = 0; i < 2; ++i) {
        const double r = 26 - i * 9;
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        match::strokeColor(cr, palette::kOutline, 6.5, 0.9 - i * 0.1);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        match::strokeColor(cr, palette::kGold, 3.5, 1 - i * 0.1);
    }
    paintPart(cr, [&] { cairo_arc(cr, c, c, 6, 0, 2 * M_PI); }, palette::kGold, 2);
}

// A light key cap: its sides in shadow, its top lit, a navy outline.
void keyCap(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    roundedRectPath(cr, x, y + 2, w, h - 2, radius);
    fillLit(cr, palette::kIceShadow, y + 2, y + h, false);
    roundedRectPath(cr, x, y + 2, w, h - 2, radius);
    match::strokeOutline(cr, 2);
    roundedRectPath(cr, x + 4, y + 4, w - 8, h - 11, radius * 0.7);
    fillLit(cr, palette::kWhite, y + 4, y + h - 7, false);
}

void drawKeyboard(cairo_t* cr)
{
    roundedRectPath(cr, 2, 6, kPhoneWidth - 4, kPhoneHeight - 12, 12);
    fillLit(cr, palette::kBlueDark, 6, kPhoneHeight - 6);
    // Rows of dim keys round the middle, where the strip's own key stands.
    const double key = 15;
    const double gap = 3;
    for (int row = 0; row < 5; ++row) {
        const double y = 12 + row * (key + gap);
        for (int column = 0; column < 10; ++column) {
            const double x = 9 + column * (key + gap) + (row % 2) * 5;
            if (x + key > kPhoneWidth - 8 || (x + key > 48 && x < 128 && y + key > 22 && y < 78)) {
                continue;
            }
            roundedRectPath(cr, x, y, key, key, 3);
            setColor(cr, palette::kBlueLight, 0.35);
            cairo_fill(cr);
        }
    }
}

void drawArrowKey(cairo_t* cr)
{
    keyCap(cr, 2, 2, 52, 52, 9);
    constexpr double cx = 28;
    const match::Points arrow = {{cx - 5, 13}, {cx + 5, 13}, {cx + 5, 27}, {cx + 12, 27}, {cx, 41}, {cx - 12, 27},
        {cx - 5, 27}};
    polygonPath(cr, arrow);
    fillLit(cr, palette::kGold, 13, 41, false);
    polygonPath(cr, arrow);
    match::strokeOutline(cr, 2);
}

void drawSpaceKey(cairo_t* cr)
{
    keyCap(cr, 2, 2, 108, 36, 9);
    // A gold bar marks it as the key of the strip, as the arrow marks the arrow keys.
    roundedRectPath(cr, 30, 17, 52, 6, 3);
    fillLit(cr, palette::kGold, 17, 23, false);
    roundedRectPath(cr, 30, 17, 52, 6, 3);
    match::strokeOutline(cr, 1.5);
}

void registerHowtoArt()
{
    addPicture({"howto_skate_left.png", kIconWidth, kIconHeight, kAtlas, [](cairo_t* cr) { drawSkating(cr, true); }});
    addPicture({"howto_skate_right.png", kIconWidth, kIconHeight, kAtlas, [](cairo_t* cr) { drawSkating(cr, false); }});
    addPicture({"howto_hand.png", kIconWidth, kIconHeight, kAtlas, drawHand});
    addPicture({"phone.png", kPhoneWidth, kPhoneHeight, kAtlas, drawPhone});
    addPicture({"arrow.png", 44, 64, kAtlas, drawArrow});
    addPicture({"ring-2.png", 60, 60, kAtlas, drawRing});
    addPicture({"keyboard.png", kPhoneWidth, kPhoneHeight, kAtlas, drawKeyboard});
    addPicture({"key-arrow.png", 56, 56, kAtlas, drawArrowKey});
    addPicture({"key-space.png", 112, 40, kAtlas, drawSpaceKey});
}

} // namespace

ASSETGEN_REGISTER(registerHowtoArt)

} // namespace assetgen::figures
