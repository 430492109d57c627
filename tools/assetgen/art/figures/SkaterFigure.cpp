#include "tools/assetgen/art/figures/SkaterFigure.h"

#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>
#include <initializer_list>

namespace assetgen::figures {

namespace {

constexpr double kDegrees = M_PI / 180.0;

// Limb thickness (radius) in figure units.
constexpr double kThigh = 12;
constexpr double kShin = 7.5;
constexpr double kUpperArm = 7;
constexpr double kForearm = 6.5;
constexpr double kGlove = 7.5;
constexpr double kHead = 13.5;

const Rgb kSkateBoot = palette::kBlack;
const Rgb kStickShaft = shade(palette::kGold, 0.7); // pale wood
const Rgb kTape = palette::kBlack;

double luminance(const Rgb& c)
{
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// The first of the candidates that stands out on `background`, else navy.
Rgb contrasting(const Rgb& background, std::initializer_list<Rgb> candidates)
{
    for (const Rgb& candidate : candidates) {
        if (std::fabs(luminance(candidate) - luminance(background)) > 0.3) {
            return candidate;
        }
    }
    return palette::kOutline;
}

Point lerp(Point a, Point b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void drawSkate(cairo_t* cr, Point ankle, double angle, double outline)
{
    cairo_save(cr);
    cairo_translate(cr, ankle.x, ankle.y);
    cairo_rotate(cr, angle * kDegrees);
    // Blade holder and steel first, the boot sits on them.
    paintPart(cr, [&] { polygonPath(cr, {{-9, 3}, {13, 3}, {12, 7}, {-8, 7}}); }, palette::kNeutralLight, outline);
    paintPart(cr, [&] { roundedRectPath(cr, -12, 6.5, 28, 3.2, 1.6); }, palette::kSilver, outline);
    paintPart(cr, [&] { polygonPath(cr, {{-9, -9}, {3, -9}, {5, -3}, {14, 0}, {15, 4}, {-10, 4}}); }, kSkateBoot,
        outline, [&] {
            // Laces and the light rim along the sole.
            cairo_move_to(cr, -1, -6);
            cairo_line_to(cr, 8, -1);
            match::strokeColor(cr, palette::kNeutralLight, 1.2, 0.8);
            cairo_move_to(cr, -10, 2.5);
            cairo_line_to(cr, 15, 2.5);
            match::strokeColor(cr, palette::kNeutralDark, 1.4);
        });
    cairo_restore(cr);
}

void drawLeg(cairo_t* cr, const match::SkaterKit& kit, Point hip, Point knee, Point ankle, double skateAngle,
    double depth, double outline)
{
    const Rgb socks = shade(kit.legs, depth);
    const Rgb pants = shade(kit.pants, depth);
    // The socks as the match skater wears them: the top band below the knee, two bands lower down.
    paintLimb(cr, knee, ankle, kShin, socks, outline, [&] {
        bandAcross(cr, knee, ankle, 0.12, 8, shade(kit.upper, depth));
        bandAcross(cr, knee, ankle, 0.45, 3, shade(kit.legBands, depth));
        bandAcross(cr, knee, ankle, 0.6, 3, shade(kit.legBands, depth));
    });
    drawSkate(cr, ankle, skateAngle, outline);
    paintLimb(cr, hip, lerp(hip, knee, 0.85), kThigh, pants, outline);
}

// A padded glove closed round the shaft at `hand`, its cuff along the forearm from `elbow`.
void drawGlove(cairo_t* cr, Point elbow, Point hand, const Rgb& color, double outline)
{
    const double angle = std::atan2(hand.y - elbow.y, hand.x - elbow.x);
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, angle);
    // Cuff, then the fist with its finger rolls.
    paintPart(cr, [&] { roundedRectPath(cr, -kGlove * 1.9, -kGlove * 0.9, kGlove * 1.4, kGlove * 1.8, 3); },
        shade(color, -0.12), outline);
    paintPart(cr, [&] { roundedRectPath(cr, -kGlove * 0.8, -kGlove, kGlove * 1.9, kGlove * 2, kGlove * 0.7); }, color,
        outline, [&] {
            for (double y : {-0.35, 0.3}) {
                cairo_move_to(cr, kGlove * 0.25, y * kGlove);
                cairo_line_to(cr, kGlove * 1.1, y * kGlove);
            }
            match::strokeColor(cr, palette::kOutline, outline * 0.7, 0.5);
            cairo_arc(cr, -kGlove * 0.1, -kGlove * 0.45, kGlove * 0.4, 0, 2 * M_PI);
            setColor(cr, palette::kWhite, 0.25);
            cairo_fill(cr);
        });
    cairo_restore(cr);
}

void drawArm(cairo_t* cr, const match::SkaterKit& kit, Point shoulder, Point elbow, Point hand, double depth,
    double outline)
{
    const Rgb sleeve = shade(kit.jersey, depth);
    // The sleeve as the match skater's: two bands on the forearm and the cuff in the edge colour.
    paintLimb(cr, shoulder, elbow, kUpperArm, sleeve, outline);
    paintLimb(cr, elbow, hand, kForearm, sleeve, outline, [&] {
        bandAcross(cr, elbow, hand, 0.25, 3, shade(kit.bands1, depth));
        bandAcross(cr, elbow, hand, 0.45, 3, shade(kit.bands1, depth));
        bandAcross(cr, elbow, hand, 0.8, 4, shade(kit.edge, depth));
    });
    drawGlove(cr, elbow, hand, shade(kit.edge, depth), outline);
}

void drawTorso(cairo_t* cr, const match::TeamKit& team, const SkaterPose& pose, double outline)
{
    const match::SkaterKit& kit = team.skater;
    const Point neck = pose.neck;
    const Point hip = pose.hip;
    // Broad shoulders tapering to the waist, rounded off like a padded jersey.
    const match::Points shape = {{neck.x - 13, neck.y + 2}, {neck.x + 10, neck.y + 5}, {hip.x + 12, hip.y + 3},
        {hip.x - 12, hip.y - 1}};
    // The jersey's axis runs from the collar to the hem, slightly past the hip.
    const Point collar = {neck.x - 1, neck.y - 2};
    const Point hem = lerp(neck, hip, 1.12);
    paintPart(cr, [&] { match::grownPolygonPath(cr, shape, 7); }, kit.jersey, outline, [&] {
        // The chest stripes and the hem, where the match skater has them.
        bandAcross(cr, collar, hem, 0.74, 6, kit.bands2);
        bandAcross(cr, collar, hem, 0.84, 3.5, kit.bands2);
        bandAcross(cr, collar, hem, 0.97, 6, kit.edge);
        // A soft shade down the back gives the body its roundness.
        cairo_move_to(cr, neck.x - 18, neck.y);
        cairo_line_to(cr, hip.x - 20, hip.y);
        match::strokeColor(cr, palette::kOutline, 9, 0.12);
    });
    // Collar and the nation's crest on the chest.
    cairo_move_to(cr, neck.x - 7, neck.y + 1);
    cairo_curve_to(cr, neck.x - 2, neck.y + 8, neck.x + 4, neck.y + 8, neck.x + 8, neck.y + 3);
    match::strokeColor(cr, kit.edge, 3.5);
    const Point crest = lerp(neck, hip, 0.38);
    const double cx = crest.x - 5;
    const double cy = crest.y;
    paintPart(cr, [&] { cairo_arc(cr, cx, cy, 6.5, 0, 2 * M_PI); }, team.trim, outline * 0.7);
    match::starPath(cr, cx, cy, 4.6, 1.9, 5);
    match::fillFlat(cr, contrasting(team.trim, {palette::kWhite, kit.bands1, kit.jersey}));
}

void drawHead(cairo_t* cr, const match::SkaterKit& kit, Point head, double outline)
{
    paintPart(cr, [&] { cairo_arc(cr, head.x, head.y, kHead, 0, 2 * M_PI); }, palette::kSkin, outline);
    // Face: eye with a glint, a brow set for the game, a grin.
    cairo_arc(cr, head.x + 6.5, head.y + 0.5, 2.1, 0, 2 * M_PI);
    match::fillFlat(cr, palette::kOutline);
    cairo_arc(cr, head.x + 7.1, head.y - 0.2, 0.7, 0, 2 * M_PI);
    match::fillFlat(cr, palette::kWhite);
    cairo_move_to(cr, head.x + 3, head.y - 3.5);
    cairo_line_to(cr, head.x + 10, head.y - 2.5);
    match::strokeColor(cr, palette::kOutline, 1.6);
    cairo_move_to(cr, head.x + 4, head.y + 7);
    cairo_curve_to(cr, head.x + 7, head.y + 9.5, head.x + 10, head.y + 8.5, head.x + 11.5, head.y + 6);
    match::strokeColor(cr, palette::kOutline, 1.4);
    cairo_arc(cr, head.x + 1, head.y + 8, 2.2, 0, 2 * M_PI);
    match::fillFlat(cr, palette::kRedLight, 0.35);

    // Helmet dome with the visor over the eyes and the ear guard.
    paintPart(cr,
        [&] {
            cairo_arc(cr, head.x - 1, head.y - 1, kHead + 2.5, 0.9 * M_PI, 1.98 * M_PI);
            cairo_line_to(cr, head.x + 13, head.y - 4);
            cairo_line_to(cr, head.x - 14, head.y + 3);
            cairo_close_path(cr);
        },
        kit.helmet, outline, [&] {
            cairo_arc(cr, head.x - 4, head.y - 10, 6, 0, 2 * M_PI);
            setColor(cr, palette::kWhite, 0.3);
            cairo_fill(cr);
            cairo_move_to(cr, head.x - 6, head.y - 16);
            cairo_line_to(cr, head.x - 6, head.y + 6);
            match::strokeColor(cr, kit.edge, 2.5, 0.8);
        });
    paintPart(cr, [&] { polygonPath(cr, {{head.x + 5, head.y - 5}, {head.x + 15, head.y - 4}, {head.x + 14, head.y + 1},
                                        {head.x + 4, head.y}}); },
        palette::kBlueLight, outline * 0.7, [&] {
            cairo_move_to(cr, head.x + 6, head.y - 3.5);
            cairo_line_to(cr, head.x + 13, head.y - 3);
            match::strokeColor(cr, palette::kWhite, 1.2, 0.7);
        });
    paintPart(cr, [&] { cairo_arc(cr, head.x - 3, head.y + 2, 4.2, 0, 2 * M_PI); }, shade(kit.helmet, -0.1),
        outline * 0.8);
}

void drawStick(cairo_t* cr, const SkaterPose& pose, double outline)
{
    paintLimb(cr, pose.stickTop, pose.stickHeel, 2.4, kStickShaft, outline, [&] {
        bandAcross(cr, pose.stickTop, pose.stickHeel, 0.03, 8, kTape);
        bandAcross(cr, pose.stickTop, pose.stickHeel, 0.55, 10, shade(kStickShaft, -0.25));
    });
    // The blade curves a little at the toe and is taped black.
    const Point heel = pose.stickHeel;
    const Point toe = pose.bladeToe;
    const double dx = toe.x - heel.x;
    const double dy = toe.y - heel.y;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length * 3.2;
    const double ny = dx / length * 3.2;
    paintPart(cr,
        [&] {
            cairo_move_to(cr, heel.x - nx, heel.y - ny);
            cairo_curve_to(cr, heel.x + dx * 0.6 - nx, heel.y + dy * 0.6 - ny, toe.x - nx * 1.6, toe.y - ny * 1.6,
                toe.x - nx * 1.8, toe.y - ny * 1.8);
            cairo_line_to(cr, toe.x + nx, toe.y + ny);
            cairo_line_to(cr, heel.x + nx * 1.4, heel.y + ny * 1.4);
            cairo_close_path(cr);
        },
        kTape, outline);
}

} // namespace

const SkaterPose& stridePose()
{
    static const SkaterPose pose = [] {
        SkaterPose p;
        p.hip = {-8, -64};
        p.neck = {8, -106};
        p.head = {17, -120};
        p.frontKnee = {16, -38};
        p.frontAnkle = {8, -11};
        p.frontSkateAngle = -4;
        p.backKnee = {-26, -38};
        p.backAnkle = {-50, -20};
        p.backSkateAngle = 28;
        p.backShoulder = {-2, -102};
        p.backElbow = {10, -86};
        p.backHand = {20, -84};
        p.frontShoulder = {10, -98};
        p.frontElbow = {24, -76};
        p.frontHand = {31, -62};
        p.stickTop = {16, -94};
        p.stickHeel = {56, -4};
        p.bladeToe = {76, -2};
        return p;
    }();
    return pose;
}

const SkaterPose& windUpPose()
{
    static const SkaterPose pose = [] {
        SkaterPose p;
        p.hip = {-6, -64};
        p.neck = {6, -107};
        p.head = {14, -121};
        p.frontKnee = {18, -38};
        p.frontAnkle = {14, -11};
        p.frontSkateAngle = 0;
        p.backKnee = {-22, -36};
        p.backAnkle = {-36, -11};
        p.backSkateAngle = 6;
        p.backShoulder = {-2, -103};
        p.backElbow = {-12, -88};
        p.backHand = {14, -74};
        p.frontShoulder = {10, -100};
        p.frontElbow = {-6, -94};
        p.frontHand = {-10, -112};
        p.stickTop = {20, -66};
        p.stickHeel = {-44, -150};
        p.bladeToe = {-62, -140};
        return p;
    }();
    return pose;
}

const SkaterPose& readyPose()
{
    static const SkaterPose pose = [] {
        SkaterPose p;
        p.hip = {-4, -66};
        p.neck = {4, -110};
        p.head = {11, -124};
        p.frontKnee = {16, -38};
        p.frontAnkle = {12, -11};
        p.frontSkateAngle = 0;
        p.backKnee = {-16, -36};
        p.backAnkle = {-22, -11};
        p.backSkateAngle = 0;
        p.backShoulder = {-4, -106};
        p.backElbow = {6, -88};
        p.backHand = {18, -82};
        p.frontShoulder = {8, -102};
        p.frontElbow = {22, -80};
        p.frontHand = {30, -60};
        p.stickTop = {14, -92};
        p.stickHeel = {50, -4};
        p.bladeToe = {70, -2};
        return p;
    }();
    return pose;
}

void drawSkater(cairo_t* cr, const match::TeamKit& team, const SkaterPose& pose, double outline)
{
    const match::SkaterKit& kit = team.skater;
    // Far side a shade darker, so the two legs and arms read apart.
    const double far = -0.18;
    drawArm(cr, kit, pose.backShoulder, pose.backElbow, pose.backHand, far, outline);
    drawLeg(cr, kit, pose.hip, pose.backKnee, pose.backAnkle, pose.backSkateAngle, far, outline);
    drawLeg(cr, kit, pose.hip, pose.frontKnee, pose.frontAnkle, pose.frontSkateAngle, 0, outline);
    // The jersey hangs over the top of the pants.
    drawTorso(cr, team, pose, outline);
    drawStick(cr, pose, outline);
    drawHead(cr, kit, pose.head, outline);
    drawArm(cr, kit, pose.frontShoulder, pose.frontElbow, pose.frontHand, 0, outline);
    // The far glove grips the shaft in front of the body.
    drawGlove(cr, pose.backElbow, pose.backHand, shade(kit.edge, far), outline);
}

} // namespace assetgen::figures
