// The goalie's equipment, the same for every nation, each its own PNG in the goalie's grid (y up
// from the lower left, the grid of the game's hit polygons), sizes in points: "pantL.png"
// 140 × 140 (both legs), "skateL.png" and "skateR.png" 124 × 64, "padLeft.png" 222 × 282,
// "padRight.png" 202 × 272, "propadLeft.png" 228 × 292, "propadRight.png" 210 × 294,
// "stick.png" 440 × 480, "face.png" 84 × 80, "helmet.png" (the mask) 90 × 150, "blocker.png"
// 106 × 164 and "glove.png" 152 × 176. Each part covers its hit polygon (the legs cover both
// leg polygons, since both legs share the picture). The match shows the goalie at 0.25 × s.
// Neutral gear in white, greys and black, which sits with every kit; the professional pads are
// gold.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/GoalieParts.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace assetgen::match {

namespace {

// Room kept clear round every part, so no outline is cut by the canvas.
constexpr double kPartMargin = 1.5;

// The interval [from, to] of one axis mapped into [margin, size − margin] where it overflows;
// a side that already lies inside stays where it is.
std::pair<double, double> squeezed(double from, double to, double size)
{
    return {std::max(from, kPartMargin), std::min(to, size - kPartMargin)};
}

} // namespace

PictureSpec goaliePartPicture(const char* name, PartSize size, std::function<void(cairo_t*)> draw)
{
    return {name, size.width, size.height, "", [size, draw = std::move(draw)](cairo_t* cr) {
                // The parts cover hit polygons that reach their canvas edges, and their grown
                // outlines reach past them. The drawing is recorded, and where its ink overflows
                // the canvas it is squeezed back inside: the part keeps its outline all round and
                // still lies on its polygon.
                cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
                cairo_t* record = cairo_create(recording);
                flipToYUp(record, size.height);
                draw(record);
                cairo_destroy(record);
                double x, y, w, h;
                cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
                if (w > 0 && h > 0) {
                    auto [left, right] = squeezed(x, x + w, size.width);
                    auto [top, bottom] = squeezed(y, y + h, size.height);
                    cairo_save(cr);
                    cairo_translate(cr, left, top);
                    cairo_scale(cr, (right - left) / w, (bottom - top) / h);
                    cairo_set_source_surface(cr, recording, -x, -y);
                    cairo_paint(cr);
                    cairo_restore(cr);
                }
                cairo_surface_destroy(recording);
            }};
}

namespace {

constexpr PartSize kGoalieLegSize{140, 140};
constexpr PartSize kGoalieSkateSize{124, 64};
constexpr PartSize kGoaliePadLeftSize{222, 282};
constexpr PartSize kGoaliePadRightSize{202, 272};
constexpr PartSize kGoalieProPadLeftSize{228, 292};
constexpr PartSize kGoalieProPadRightSize{210, 294};
constexpr PartSize kGoalieStickSize{440, 480};
constexpr PartSize kGoalieFaceSize{84, 80};
constexpr PartSize kGoalieMaskSize{90, 150};
constexpr PartSize kGoalieBlockerSize{106, 164};
constexpr PartSize kGoalieGloveSize{152, 176};

// Every team wears the same gear beside its own jersey, so it stays neutral: white, greys and
// black, which sit with any kit.
constexpr Rgb kGear{0.95, 0.95, 0.95};
constexpr Rgb kGearGrey{0.68, 0.69, 0.70};
constexpr Rgb kGearDark{0.28, 0.29, 0.31};

const Points kLegHull = {{43, 3}, {98, 2}, {136, 46}, {136, 90}, {95, 135}, {44, 136}, {2, 91}, {2, 44}};

const Points kPadLeft = {{16, 60}, {124, 278}, {216, 234}, {106, 22}};
const Points kPadRight = {{108, 12}, {6, 230}, {90, 268}, {196, 64}};
const Points kProPadLeft = {{8, 60}, {114, 288}, {224, 250}, {118, 20}};
const Points kProPadRight = {{98, 10}, {-10, 240}, {96, 290}, {206, 60}};

const Points kStickBlade = {{305, 5}, {315, 35}, {430, 42}, {435, 15}};
const Points kStickHeel = {{305, 5}, {170, 200}, {210, 200}, {315, 35}};
const Points kStickShaft = {{177, 200}, {5, 470}, {20, 475}, {186, 200}};

const Points kGlove = {{74, 6}, {4, 144}, {70, 170}, {146, 26}};

void drawGoalieLeg(cairo_t* cr)
{
    grownPolygonPath(cr, kLegHull, 3);
    fillOutlined(cr, palette::kBlack, 140, 0, 0);
    cairo_save(cr);
    grownPolygonPath(cr, kLegHull, 3);
    cairo_clip(cr);
    // A thick thigh roll across the middle and the hem stripes near the knee.
    cairo_rectangle(cr, 0, 28, 140, 16);
    fillFlat(cr, palette::kWhite);
    cairo_rectangle(cr, 0, 33, 140, 6);
    fillFlat(cr, kGearGrey);
    cairo_move_to(cr, 20, 100);
    cairo_curve_to(cr, 50, 112, 90, 112, 120, 100);
    strokeColor(cr, kGearDark, 5, 0.8);
    cairo_move_to(cr, 70, 48);
    cairo_line_to(cr, 70, 130);
    strokeColor(cr, palette::kBlack, 4, 0.35);
    cairo_restore(cr);
    grownPolygonPath(cr, kLegHull, 3);
    strokeOutline(cr, kGoalieOutline);
}

void drawGoalieSkate(cairo_t* cr, bool left)
{
    cairo_save(cr);
    if (!left) {
        cairo_translate(cr, kGoalieSkateSize.width, 0);
        cairo_scale(cr, -1, 1);
    }
    // Steel blade, then the white holder, then the boot with its toe cap.
    roundedRectPath(cr, 10, 3, 104, 9, 4);
    fillOutlined(cr, palette::kSilver, 12, 3, 4);
    polygonPath(cr, {{16, 10}, {26, 22}, {100, 22}, {108, 10}});
    fillOutlined(cr, kGear, 22, 10, 5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 112, 20);
    cairo_line_to(cr, 110, 58);
    cairo_curve_to(cr, 96, 62, 84, 60, 76, 52);
    cairo_curve_to(cr, 60, 44, 34, 42, 20, 38);
    cairo_curve_to(cr, 8, 35, 6, 22, 14, 20);
    cairo_close_path(cr);
    fillOutlined(cr, palette::kBlack, 62, 20, 5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 40, 21);
    cairo_curve_to(cr, 34, 32, 30, 38, 20, 37);
    cairo_curve_to(cr, 8, 34, 6, 22, 14, 21);
    cairo_close_path(cr);
    fillOutlined(cr, kGearGrey, 38, 20, 4);
    cairo_move_to(cr, 100, 50);
    cairo_line_to(cr, 104, 26);
    strokeColor(cr, palette::kWhite, 3, 0.5);
    cairo_restore(cr);
}

void drawPad(cairo_t* cr, const Points& pad, double height, bool professional)
{
    const Rgb face = professional ? palette::kGold : kGear;
    const Rgb panel = professional ? palette::kBlueDark : kGearGrey;
    grownPolygonPath(cr, pad, 6);
    fillOutlined(cr, face, height, 0, 0);

    cairo_save(cr);
    grownPolygonPath(cr, pad, 6);
    cairo_clip(cr);
    // The toe bridge, the long channels of the pad's face and its centre panel.
    quadPatchPath(cr, pad, -0.1, 1.1, -0.1, 0.08);
    fillFlat(cr, shade(face, -0.25));
    quadPatchPath(cr, pad, 0.38, 0.62, 0.1, 0.7);
    fillFlat(cr, panel);
    quadPatchPath(cr, pad, 0.18, 0.24, 0.1, 0.7);
    quadPatchPath(cr, pad, 0.76, 0.82, 0.1, 0.7);
    fillFlat(cr, professional ? palette::kRed : kGearDark);
    for (double v : {0.28, 0.5}) {
        quadLinePath(cr, pad, 0.04, v, 0.96, v);
    }
    strokeColor(cr, shade(face, -0.35), 3);
    // The knee roll, rounded and lit.
    quadPatchPath(cr, pad, -0.1, 1.1, 0.74, 0.9);
    fillFlat(cr, shade(face, -0.12));
    quadLinePath(cr, pad, 0, 0.74, 1, 0.74);
    quadLinePath(cr, pad, 0, 0.9, 1, 0.9);
    strokeColor(cr, palette::kOutline, 4);
    quadLinePath(cr, pad, 0.08, 0.86, 0.92, 0.86);
    strokeColor(cr, palette::kWhite, 4, 0.6);
    // Light down the left edge.
    quadLinePath(cr, pad, 0.06, 0.12, 0.06, 0.96);
    strokeColor(cr, palette::kWhite, 6, 0.45);
    if (professional) {
        auto knee = quadPoint(pad, 0.5, 0.82);
        starPath(cr, knee.first, knee.second, 16, 7, 5);
        setColor(cr, palette::kWhite);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 3);
        auto middle = quadPoint(pad, 0.5, 0.4);
        starPath(cr, middle.first, middle.second, 13, 6, 5);
        fillFlat(cr, palette::kGold);
    }
    cairo_restore(cr);

    grownPolygonPath(cr, pad, 6);
    strokeOutline(cr, kGoalieOutline);
}

void drawGoaliePad(cairo_t* cr, bool left, bool professional)
{
    if (professional) {
        drawPad(cr, left ? kProPadLeft : kProPadRight,
            left ? kGoalieProPadLeftSize.height : kGoalieProPadRightSize.height, true);
    } else {
        drawPad(cr, left ? kPadLeft : kPadRight, left ? kGoaliePadLeftSize.height : kGoaliePadRightSize.height,
            false);
    }
}

void drawGoalieStick(cairo_t* cr)
{
    auto stickPath = [cr] {
        grownPolygonPath(cr, kStickShaft, 3);
        grownPolygonPath(cr, kStickHeel, 3);
        grownPolygonPath(cr, kStickBlade, 3);
    };
    // Outline first, at twice the width, so the parts' fill hides the seams between them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    stickPath();
    strokeColor(cr, palette::kOutline, 12);
    stickPath();
    fillFlat(cr, palette::kBlack);

    cairo_save(cr);
    stickPath();
    cairo_clip(cr);
    // A red flash down the paddle, white tape on the blade and the knob.
    polygonPath(cr, {{300, 14}, {185, 196}, {196, 196}, {309, 22}});
    fillFlat(cr, kGearDark);
    grownPolygonPath(cr, kStickBlade, 3);
    fillFlat(cr, palette::kWhite);
    for (double x = 322; x < 436; x += 12) {
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x - 4, 46);
    }
    strokeColor(cr, kGearGrey, 2.5);
    polygonPath(cr, {{0, 440}, {0, 480}, {40, 480}, {40, 440}});
    fillFlat(cr, palette::kWhite);
    cairo_move_to(cr, 120, 300);
    cairo_line_to(cr, 30, 440);
    strokeColor(cr, kGearGrey, 3, 0.7);
    cairo_restore(cr);
}

void drawGoalieFace(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 42, 40);
    cairo_scale(cr, 40, 38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, palette::kSkin, 78, 2, 3);
    // The eyes sit where the mask's cage leaves a gap between its bars, so they show through it.
    for (double x : {36.0, 48.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 35);
        cairo_scale(cr, 5, 4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fillFlat(cr, palette::kWhite);
        cairo_arc(cr, x + 0.8, 35, 2.6, 0, 2 * M_PI);
        fillFlat(cr, palette::kBlack);
        cairo_move_to(cr, x - 5, 42);
        cairo_line_to(cr, x + 5, 43);
        strokeColor(cr, shade(palette::kSkin, -0.55), 2.5);
    }
    cairo_move_to(cr, 36, 20);
    cairo_curve_to(cr, 40, 16, 46, 16, 50, 20);
    strokeColor(cr, shade(palette::kSkin, -0.4), 2.5);
}

void maskPath(cairo_t* cr)
{
    smoothPolygonPath(cr, {{45, 4}, {66, 8}, {80, 58}, {90, 118}, {84, 148}, {45, 152}, {6, 148}, {0, 118}, {10, 58},
                              {24, 8}});
}

void cageWindowPath(cairo_t* cr)
{
    roundedRectPath(cr, 22, 50, 46, 50, 12);
}

/// The mask's paint: the dome and the two bands of flames.
struct MaskPaint {
    Rgb dome;
    Rgb flames;
    Rgb flamesLow;
};

constexpr MaskPaint kNeutralMask{kGear, kGearGrey, kGearDark};

void drawGoalieMask(cairo_t* cr, const MaskPaint& paint)
{
    maskPath(cr);
    fillOutlined(cr, paint.dome, 150, 0, 0);
    cairo_save(cr);
    maskPath(cr);
    cairo_clip(cr);
    // Painted flames on the dome.
    cairo_move_to(cr, 0, 112);
    cairo_curve_to(cr, 20, 124, 30, 104, 45, 120);
    cairo_curve_to(cr, 60, 104, 70, 124, 90, 112);
    cairo_line_to(cr, 90, 160);
    cairo_line_to(cr, 0, 160);
    cairo_close_path(cr);
    fillFlat(cr, paint.flames);
    cairo_move_to(cr, 0, 128);
    cairo_curve_to(cr, 20, 138, 30, 122, 45, 136);
    cairo_curve_to(cr, 60, 122, 70, 138, 90, 128);
    cairo_line_to(cr, 90, 160);
    cairo_line_to(cr, 0, 160);
    cairo_close_path(cr);
    fillFlat(cr, paint.flamesLow);
    cairo_move_to(cr, 45, 144);
    cairo_line_to(cr, 45, 104);
    strokeColor(cr, palette::kWhite, 4, 0.8);
    cairo_restore(cr);

    // The face shows through the cage: cut the window, then lay the bars over it.
    cairo_save(cr);
    cageWindowPath(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    cageWindowPath(cr);
    strokeColor(cr, palette::kOutline, 7);
    for (double x : {30.0, 60.0}) {
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x, 100);
    }
    for (double y : {60.0, 88.0}) {
        cairo_move_to(cr, 22, y);
        cairo_line_to(cr, 68, y);
    }
    cairo_path_t* bars = cairo_copy_path(cr);
    strokeColor(cr, palette::kOutline, 7);
    cairo_append_path(cr, bars);
    strokeColor(cr, palette::kSilver, 3.5);
    cairo_path_destroy(bars);
    cageWindowPath(cr);
    strokeColor(cr, palette::kSilver, 3.5);

    maskPath(cr);
    strokeOutline(cr, kGoalieOutline);
    // A shine on the dome.
    cairo_move_to(cr, 20, 138);
    cairo_curve_to(cr, 30, 146, 46, 147, 58, 144);
    strokeColor(cr, palette::kWhite, 5, 0.8);
}

void drawGoalieBlocker(cairo_t* cr)
{
    // The hand's cuff shows at the board's lower edge.
    roundedRectPath(cr, 26, 0, 56, 30, 10);
    fillOutlined(cr, kGearDark, 30, 0, 6);
    roundedRectPath(cr, 2, 6, 102, 156, 14);
    fillOutlined(cr, kGear, 162, 6, 0);
    cairo_save(cr);
    roundedRectPath(cr, 2, 6, 102, 156, 14);
    cairo_clip(cr);
    roundedRectPath(cr, 18, 26, 70, 116, 10);
    fillOutlined(cr, kGearGrey, 142, 26, 4);
    cairo_rectangle(cr, 0, 74, 106, 16);
    fillFlat(cr, kGearDark);
    cairo_rectangle(cr, 0, 78, 106, 4);
    fillFlat(cr, palette::kWhite);
    cairo_move_to(cr, 10, 150);
    cairo_line_to(cr, 96, 150);
    strokeColor(cr, palette::kWhite, 5, 0.7);
    cairo_restore(cr);
    roundedRectPath(cr, 2, 6, 102, 156, 14);
    strokeOutline(cr, kGoalieOutline);
}

// The catching glove, drawn in its own frame along the hit polygon: x across the glove from
// its first corner towards the fourth, y up from the cuff to the finger tips.
void gloveFrame(cairo_t* cr)
{
    const auto [x0, y0] = kGlove[0];
    const double ax = kGlove[3].first - x0, ay = kGlove[3].second - y0;
    const double bx = kGlove[1].first - x0, by = kGlove[1].second - y0;
    const double across = std::hypot(ax, ay);
    const double along = std::hypot(bx, by);
    cairo_matrix_t frame;
    cairo_matrix_init(&frame, ax / across, ay / across, bx / along, by / along, x0, y0);
    cairo_transform(cr, &frame);
}

void mittPath(cairo_t* cr)
{
    // The thumb bulges out on the left, the finger stall rounds off at the top right.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 2, 24);
    cairo_curve_to(cr, -10, 60, -12, 100, -4, 126);
    cairo_curve_to(cr, 0, 138, 14, 140, 20, 130);
    cairo_line_to(cr, 26, 140);
    cairo_curve_to(cr, 34, 162, 70, 166, 80, 148);
    cairo_curve_to(cr, 86, 120, 84, 70, 76, 24);
    cairo_close_path(cr);
}

void drawGoalieGlove(cairo_t* cr)
{
    cairo_save(cr);
    gloveFrame(cr);
    // The laced web between the thumb and the finger stall, behind the mitt.
    polygonPath(cr, {{-2, 118}, {8, 156}, {36, 158}, {32, 120}});
    fillOutlined(cr, kGearGrey, 158, 118, 4);
    cairo_save(cr);
    polygonPath(cr, {{-2, 118}, {8, 156}, {36, 158}, {32, 120}});
    cairo_clip(cr);
    for (double x = 0; x < 40; x += 8) {
        cairo_move_to(cr, x, 116);
        cairo_line_to(cr, x + 6, 160);
    }
    for (double y = 126; y < 160; y += 10) {
        cairo_move_to(cr, -4, y);
        cairo_line_to(cr, 40, y + 2);
    }
    strokeColor(cr, kGearDark, 3);
    cairo_restore(cr);

    mittPath(cr);
    fillOutlined(cr, kGear, 166, 24, 0);
    cairo_save(cr);
    mittPath(cr);
    cairo_clip(cr);
    // The deep pocket, the finger seams and the shade on the far side.
    cairo_save(cr);
    cairo_translate(cr, 40, 82);
    cairo_scale(cr, 24, 32);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, kGearGrey, 114, 50, 4);
    for (double x : {44.0, 58.0, 70.0}) {
        cairo_move_to(cr, x, 158);
        cairo_line_to(cr, x + 2, 122);
    }
    strokeColor(cr, palette::kOutline, 3, 0.7);
    cairo_rectangle(cr, 70, 0, 30, 170);
    fillFlat(cr, palette::kBlack, 0.1);
    cairo_move_to(cr, 2, 40);
    cairo_curve_to(cr, -4, 70, -4, 100, 2, 120);
    strokeColor(cr, palette::kWhite, 5, 0.6);
    cairo_restore(cr);
    mittPath(cr);
    strokeOutline(cr, kGoalieOutline);

    // The cuff at the wrist.
    roundedRectPath(cr, -4, -6, 86, 34, 12);
    fillOutlined(cr, kGearDark, 28, -6, kGoalieOutline);
    cairo_move_to(cr, 4, 12);
    cairo_line_to(cr, 74, 12);
    strokeColor(cr, kGearGrey, 3);
    cairo_restore(cr);
}

void registerGoalieGear()
{
    addPicture(goaliePartPicture("pantL.png", kGoalieLegSize, drawGoalieLeg));
    addPicture(goaliePartPicture("skateL.png", kGoalieSkateSize, [](cairo_t* cr) { drawGoalieSkate(cr, true); }));
    addPicture(goaliePartPicture("skateR.png", kGoalieSkateSize, [](cairo_t* cr) { drawGoalieSkate(cr, false); }));
    addPicture(goaliePartPicture("padLeft.png", kGoaliePadLeftSize, [](cairo_t* cr) { drawGoaliePad(cr, true, false); }));
    addPicture(
        goaliePartPicture("padRight.png", kGoaliePadRightSize, [](cairo_t* cr) { drawGoaliePad(cr, false, false); }));
    addPicture(
        goaliePartPicture("propadLeft.png", kGoalieProPadLeftSize, [](cairo_t* cr) { drawGoaliePad(cr, true, true); }));
    addPicture(
        goaliePartPicture("propadRight.png", kGoalieProPadRightSize, [](cairo_t* cr) { drawGoaliePad(cr, false, true); }));
    addPicture(goaliePartPicture("stick.png", kGoalieStickSize, drawGoalieStick));
    addPicture(goaliePartPicture("face.png", kGoalieFaceSize, drawGoalieFace));
    // The neutral mask the goalie is built with, and each nation's painted in its kit's colours
    // ("FIN_helmet.png", "FIN_helmet_alt.png"): the dome in the jersey's colour, flames of its trims.
    addPicture(goaliePartPicture("helmet.png", kGoalieMaskSize, [](cairo_t* cr) { drawGoalieMask(cr, kNeutralMask); }));
    for (int team = 0; team < kTeamCount; ++team) {
        for (bool alternate : {false, true}) {
            const GoalieKit kit = goalieKit(team, alternate);
            const MaskPaint paint{kit.main, kit.stripe, kit.trim};
            const std::string name = std::string(teamCode(team)) + (alternate ? "_helmet_alt.png" : "_helmet.png");
            addPicture(goaliePartPicture(name.c_str(), kGoalieMaskSize, [paint](cairo_t* cr) { drawGoalieMask(cr, paint); }));
        }
    }
    addPicture(goaliePartPicture("blocker.png", kGoalieBlockerSize, drawGoalieBlocker));
    addPicture(goaliePartPicture("glove.png", kGoalieGloveSize, drawGoalieGlove));
}

} // namespace

ASSETGEN_REGISTER(registerGoalieGear)

} // namespace assetgen::match
