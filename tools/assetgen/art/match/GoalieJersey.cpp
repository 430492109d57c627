// The goalie's jersey pieces. National pictures, one set per team in its colours:
// "<CODE>_body.png" (210 × 210), "<CODE>_handL.png" (114 × 146) and "<CODE>_handR.png"
// (124 × 148), the jersey with the code on its crest and the two upper arms with the nation's
// stripes. The outer arm pieces "CAN_handL(1).png" (92 × 82) and "CAN_handR(1).png" (84 × 82)
// are shared by every team and tinted by the game, so they are drawn in light neutral tones.
// All in the goalie's y-up grid; each covers its hit polygon.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/GoalieParts.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <cmath>
#include <string>

namespace assetgen::match {

namespace {

constexpr PartSize kGoalieArmLeftSize{114, 146};
constexpr PartSize kGoalieArmRightSize{124, 148};
constexpr PartSize kGoalieOuterArmLeftSize{92, 82};
constexpr PartSize kGoalieOuterArmRightSize{84, 82};
constexpr PartSize kGoalieBodySize{210, 210};

const Points kArmLeft = {{2, 48}, {80, 140}, {110, 36}, {60, 4}};
const Points kArmRight = {{10, 70}, {45, 144}, {119, 35}, {62, 3}};
const Points kOuterArmLeft = {{2, 4}, {34, 76}, {88, 34}, {72, 4}};
const Points kOuterArmRight = {{23, 2}, {5, 42}, {60, 78}, {79, 25}};

// A white kit drawn at full white would glare next to the tinted neutral pieces.
Rgb kitBase(const Rgb& color)
{
    return {color.r * palette::kNeutralLight.r, color.g * palette::kNeutralLight.g, color.b * palette::kNeutralLight.b};
}

// A band across a part, square to the line from `from` (t = 0) to `to` (t = 1).
void bandPath(cairo_t* cr, std::pair<double, double> from, std::pair<double, double> to, double t0, double t1)
{
    double dx = to.first - from.first;
    double dy = to.second - from.second;
    double length = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, from.first, from.second);
    cairo_rotate(cr, std::atan2(dy, dx));
    cairo_rectangle(cr, t0 * length, -400, (t1 - t0) * length, 800);
    cairo_restore(cr);
}

void drawSleeve(cairo_t* cr, const Points& polygon, std::pair<double, double> elbow, std::pair<double, double> shoulder,
    const GoalieKit& kit, double height)
{
    grownPolygonPath(cr, polygon, 4);
    fillOutlined(cr, kitBase(kit.main), height, 0, 0);
    cairo_save(cr);
    grownPolygonPath(cr, polygon, 4);
    cairo_clip(cr);
    // The cuff takes the outer arm piece's colour, so sleeve and forearm read as one arm.
    bandPath(cr, elbow, shoulder, -1.0, 0.14);
    fillFlat(cr, kitBase(kit.armEnd));
    bandPath(cr, elbow, shoulder, 0.62, 2.0);
    fillFlat(cr, kitBase(kit.yoke));
    bandPath(cr, elbow, shoulder, 0.22, 0.5);
    fillFlat(cr, kitBase(kit.trim));
    bandPath(cr, elbow, shoulder, 0.27, 0.45);
    fillFlat(cr, kitBase(kit.stripe));
    // Shade on the side away from the light.
    bandPath(cr, elbow, shoulder, 0.0, 0.12);
    fillFlat(cr, palette::kBlack, 0.12);
    cairo_restore(cr);
    grownPolygonPath(cr, polygon, 4);
    strokeOutline(cr, kGoalieOutline);
}

void bodyPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, 9, 160);
    cairo_curve_to(cr, 12, 196, 22, 207, 44, 208);
    cairo_line_to(cr, 166, 208);
    cairo_curve_to(cr, 188, 207, 198, 196, 201, 160);
    cairo_line_to(cr, 209, 0);
    cairo_close_path(cr);
}

void drawGoalieOuterArm(cairo_t* cr, bool left, const Rgb& base)
{
    const Points& polygon = left ? kOuterArmLeft : kOuterArmRight;
    grownPolygonPath(cr, polygon, 4);
    fillOutlined(cr, base, 82, 0, 0);
    cairo_save(cr);
    grownPolygonPath(cr, polygon, 4);
    cairo_clip(cr);
    // The elbow pad's seam and the shadow where the glove meets the sleeve.
    auto a = quadPoint(polygon, 0.15, 0.75);
    auto b = quadPoint(polygon, 0.85, 0.75);
    cairo_move_to(cr, a.first, a.second);
    cairo_line_to(cr, b.first, b.second);
    strokeColor(cr, shade(base, -0.35), 4);
    quadPatchPath(cr, polygon, -0.3, 1.3, -0.3, 0.2);
    fillFlat(cr, palette::kBlack, 0.15);
    cairo_restore(cr);
    grownPolygonPath(cr, polygon, 4);
    strokeOutline(cr, kGoalieOutline);
}

void drawGoalieArm(cairo_t* cr, bool left, const GoalieKit& kit)
{
    if (left) {
        drawSleeve(cr, kArmLeft, {30, 26}, {90, 110}, kit, kGoalieArmLeftSize.height);
    } else {
        drawSleeve(cr, kArmRight, {90, 19}, {30, 110}, kit, kGoalieArmRightSize.height);
    }
}

void drawGoalieBody(cairo_t* cr, const GoalieKit& kit, const char* code)
{
    bodyPath(cr);
    fillOutlined(cr, kitBase(kit.main), 208, 0, 0);
    cairo_save(cr);
    bodyPath(cr);
    cairo_clip(cr);
    // The chest above the crest, the hem stripes and the shoulder band in the nation's colours.
    // The jersey's own colour stays the largest.
    cairo_rectangle(cr, 0, 128, 210, 44);
    fillFlat(cr, kitBase(kit.yoke));
    cairo_rectangle(cr, 0, 16, 210, 34);
    fillFlat(cr, kitBase(kit.trim));
    cairo_rectangle(cr, 0, 24, 210, 18);
    fillFlat(cr, kitBase(kit.stripe));
    cairo_rectangle(cr, 0, 172, 210, 6);
    fillFlat(cr, kitBase(kit.trim));
    cairo_rectangle(cr, 0, 178, 210, 12);
    fillFlat(cr, kitBase(kit.stripe));
    // The collar.
    polygonPath(cr, {{74, 212}, {105, 176}, {136, 212}});
    fillFlat(cr, kitBase(kit.trim));
    polygonPath(cr, {{74, 212}, {105, 176}, {136, 212}});
    strokeOutline(cr, 4);
    // Folds of the cloth and the shade of the sides.
    cairo_rectangle(cr, 0, 0, 22, 210);
    cairo_rectangle(cr, 188, 0, 22, 210);
    fillFlat(cr, palette::kBlack, 0.12);
    cairo_move_to(cr, 60, 60);
    cairo_curve_to(cr, 64, 90, 62, 120, 56, 150);
    cairo_move_to(cr, 150, 60);
    cairo_curve_to(cr, 146, 90, 148, 120, 154, 150);
    strokeColor(cr, palette::kBlack, 4, 0.12);
    cairo_restore(cr);

    // The crest: a round badge with the nation's code.
    cairo_arc(cr, 105, 110, 34, 0, 2 * M_PI);
    fillOutlined(cr, kitBase(kit.trim), 144, 76, 4);
    cairo_arc(cr, 105, 110, 27, 0, 2 * M_PI);
    fillOutlined(cr, kitBase(kit.stripe), 137, 83, 0);
    textPath(cr, code, 22, 105, 110, true);
    cairo_path_t* text = cairo_copy_path(cr);
    strokeColor(cr, palette::kOutline, 4);
    cairo_append_path(cr, text);
    fillFlat(cr, kitBase(kit.main));
    cairo_path_destroy(text);

    bodyPath(cr);
    strokeOutline(cr, kGoalieOutline);
}

void registerGoalieJersey()
{
    // Each nation's own jersey ("FIN_body.png") and its alternate ("FIN_body_alt.png").
    for (int team = 0; team < kTeamCount; ++team) {
        const std::string code = teamCode(team);
        for (bool alternate : {false, true}) {
            const GoalieKit kit = goalieKit(team, alternate);
            const std::string suffix = alternate ? "_alt.png" : ".png";
            addPicture(goaliePartPicture((code + "_body" + suffix).c_str(), kGoalieBodySize,
                [kit, code](cairo_t* cr) { drawGoalieBody(cr, kit, code.c_str()); }));
            addPicture(goaliePartPicture((code + "_handL" + suffix).c_str(), kGoalieArmLeftSize,
                [kit](cairo_t* cr) { drawGoalieArm(cr, true, kit); }));
            addPicture(goaliePartPicture((code + "_handR" + suffix).c_str(), kGoalieArmRightSize,
                [kit](cairo_t* cr) { drawGoalieArm(cr, false, kit); }));
        }
    }
    addPicture(goaliePartPicture("CAN_handL(1).png", kGoalieOuterArmLeftSize,
        [](cairo_t* cr) { drawGoalieOuterArm(cr, true, palette::kNeutralLight); }));
    addPicture(goaliePartPicture("CAN_handR(1).png", kGoalieOuterArmRightSize,
        [](cairo_t* cr) { drawGoalieOuterArm(cr, false, palette::kNeutralLight); }));
}

} // namespace

ASSETGEN_REGISTER(registerGoalieJersey)

} // namespace assetgen::match
