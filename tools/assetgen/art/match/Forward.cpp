// The skater's atlas "ForwardList(2).plist": fourteen layers of seven frames each ("helmet1.png"
// … "skates7.png", the basic stick "stick1-1.png" … and the professional "stick2-1.png" …) and
// the placeholder "empty.png" (4 × 4, clear). Each layer's picture has its lower left at the
// layer's offset in the forward, and the seven frames of a layer share one size (points):
// helmet 80 × 66, face 80 × 40, jersey, bands and edge 262 × 162, pants 212 × 90, hands
// 150 × 130, legs, leg bands and upper 170 × 100, skates 210 × 60; each stick frame is cut to
// the stick's place in it (up to 242 × 296). The forward is shown at scale s, so outlines are
// 2.5 points. Tinted layers are light neutral so the team tint gives the true colour; face,
// hands, skates and sticks keep their own colours.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace assetgen::match {

namespace {

// The layers, each drawn in the forward's own units (y up, origin at the node's lower left),
// the same for every layer, so the layers line up however they are cut.
enum class ForwardLayer {
    kHelmet,
    kFace,
    kJersey,
    kBands1,
    kBands2,
    kEdge,
    kPants,
    kHands,
    kLegs,
    kLegBands,
    kUpper,
    kSkates,
    kStick,
    kProStick,
};

// The frames of the shot: 0 ready with the blade on the ice, 1–5 the stick rising to the slap
// shot's wind-up, 6 the follow-through.
constexpr int kForwardFrameCount = 7;

constexpr double kOutline = 2.5;
constexpr Rgb kCloth = palette::kNeutralLight;
const char* const kAtlas = "ForwardList(2).plist";

struct Vec {
    double x;
    double y;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k)
{
    return {a.x * k, a.y * k};
}
double length(Vec a)
{
    return std::hypot(a.x, a.y);
}
Vec direction(double degrees)
{
    return {std::cos(degrees * M_PI / 180), std::sin(degrees * M_PI / 180)};
}

// The stick's pose in one frame: the bottom hand's grip, the shaft's direction from the knob to
// the heel, and how long it looks (a stick pointing at the goal is foreshortened).
struct Pose {
    Vec grip;
    double angle;
    double length;
};

Pose poseOf(int frame)
{
    // The blade rests on the ice just inside the bottom of the stick's frame.
    const Pose ready{{142, 193}, -84, 1.0};
    const Pose raised{{190, 246}, 12, 0.92};
    // The follow-through: both gloves on the shaft at the right of the chest, the blade high in front.
    const Pose followThrough{{180, 234}, 58, 0.55};
    if (frame >= 6) {
        return followThrough;
    }
    double t = frame / 5.0;
    t = t * t * (3 - 2 * t);
    return {ready.grip + (raised.grip - ready.grip) * t, ready.angle + (raised.angle - ready.angle) * t,
        ready.length + (raised.length - ready.length) * t};
}

struct StickGeometry {
    Vec knob;
    Vec topHand;
    Vec grip;
    Vec heel;
    Vec toe;
    Vec shaft;
    Vec blade;
};

StickGeometry stickOf(int frame)
{
    Pose pose = poseOf(frame);
    Vec shaft = direction(pose.angle);
    Vec blade = direction(pose.angle + 80);
    StickGeometry stick;
    stick.shaft = shaft;
    stick.blade = blade;
    stick.grip = pose.grip;
    stick.heel = pose.grip + shaft * (118 * pose.length);
    stick.knob = pose.grip - shaft * (44 * pose.length);
    stick.topHand = pose.grip - shaft * (34 * pose.length);
    stick.toe = stick.heel + blade * (76 * (0.6 + 0.4 * pose.length));
    return stick;
}

const Vec kLeftShoulder{48, 246};
const Vec kRightShoulder{152, 246};
constexpr double kUpperArm = 52;
constexpr double kForearm = 52;

// The elbow of an arm reaching from the shoulder to the wrist, bent to the side `bend` (+1 to
// the right of the reach, −1 to the left).
Vec elbowOf(Vec shoulder, Vec wrist, double bend)
{
    Vec reach = wrist - shoulder;
    double d = length(reach);
    Vec unit = reach * (1 / std::max(d, 1e-6));
    double along = std::min(d / 2, kUpperArm);
    double side = std::sqrt(std::max(0.0, kUpperArm * kUpperArm - along * along));
    Vec perpendicular{unit.y * bend, -unit.x * bend};
    return shoulder + unit * along + perpendicular * side;
}

struct Arm {
    Vec shoulder;
    Vec elbow;
    Vec wrist;
    Vec hand;
};

// The sleeve ends a little short of the glove, so the glove shows at the cuff.
Arm armOf(Vec shoulder, Vec hand, double bend)
{
    Vec elbow = elbowOf(shoulder, hand, bend);
    Vec forearm = hand - elbow;
    Vec wrist = hand - forearm * (12 / std::max(length(forearm), 1e-6));
    return {shoulder, elbow, wrist, hand};
}

Arm rightArm(int frame)
{
    return armOf(kRightShoulder, stickOf(frame).grip, -1);
}

Arm leftArm(int frame)
{
    return armOf(kLeftShoulder, stickOf(frame).topHand, 1);
}

void torsoPath(cairo_t* cr)
{
    smoothPolygonPath(cr, {{44, 160}, {100, 158}, {156, 160}, {162, 200}, {170, 236}, {166, 262}, {136, 274},
                              {100, 282}, {64, 274}, {34, 262}, {30, 236}, {38, 200}});
}

void sleevePath(cairo_t* cr, const Arm& arm)
{
    capsulePath(cr, arm.shoulder.x, arm.shoulder.y, arm.elbow.x, arm.elbow.y, 17);
    capsulePath(cr, arm.elbow.x, arm.elbow.y, arm.wrist.x, arm.wrist.y, 14);
}

// Fills a shape made of overlapping pieces with one outline round the whole: the outline is
// stroked at twice its width first and the fill then covers its inner half.
void fillMerged(cairo_t* cr, const std::function<void()>& path, const Rgb& base, double top, double bottom)
{
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    path();
    strokeColor(cr, palette::kOutline, kOutline * 2);
    path();
    fillLit(cr, base, top, bottom, false);
}

void clearPath(cairo_t* cr, const std::function<void()>& path)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    path();
    cairo_fill(cr);
    cairo_restore(cr);
}

// A band across the sleeve's forearm, square to it, at a share of the way from elbow to wrist.
void forearmBandPath(cairo_t* cr, const Arm& arm, double from, double to)
{
    Vec a = arm.elbow + (arm.wrist - arm.elbow) * from;
    Vec b = arm.elbow + (arm.wrist - arm.elbow) * to;
    Vec along = b - a;
    Vec normal = Vec{-along.y, along.x} * (16 / std::max(length(along), 1e-6));
    polygonPath(cr, {{a.x + normal.x, a.y + normal.y}, {b.x + normal.x, b.y + normal.y},
                        {b.x - normal.x, b.y - normal.y}, {a.x - normal.x, a.y - normal.y}});
}

void drawJersey(cairo_t* cr, int frame)
{
    Arm left = leftArm(frame);
    Arm right = rightArm(frame);
    for (const Arm* arm : {&left, &right}) {
        fillMerged(cr, [&] { sleevePath(cr, *arm); }, kCloth, arm->shoulder.y + 20, arm->wrist.y - 20);
    }
    torsoPath(cr);
    fillOutlined(cr, kCloth, 282, 156, kOutline);
    cairo_save(cr);
    torsoPath(cr);
    cairo_clip(cr);
    // Folds of the cloth and the shoulder blades.
    cairo_move_to(cr, 70, 170);
    cairo_curve_to(cr, 74, 200, 72, 230, 62, 258);
    cairo_move_to(cr, 130, 170);
    cairo_curve_to(cr, 126, 200, 128, 230, 138, 258);
    strokeColor(cr, palette::kBlack, 2.5, 0.12);
    cairo_rectangle(cr, 150, 150, 30, 140);
    fillFlat(cr, palette::kBlack, 0.08);
    cairo_restore(cr);
}

// The details on the sleeves sit behind the torso, so each band layer clears the torso's area
// before it draws what lies on the torso itself.
void drawSleeveDetail(cairo_t* cr, int frame, const std::function<void(const Arm&)>& detail)
{
    Arm left = leftArm(frame);
    Arm right = rightArm(frame);
    for (const Arm* arm : {&left, &right}) {
        cairo_save(cr);
        sleevePath(cr, *arm);
        cairo_clip(cr);
        detail(*arm);
        cairo_restore(cr);
    }
    clearPath(cr, [cr] { torsoPath(cr); });
}

void drawBands1(cairo_t* cr, int frame)
{
    drawSleeveDetail(cr, frame, [cr](const Arm& arm) {
        forearmBandPath(cr, arm, 0.22, 0.3);
        forearmBandPath(cr, arm, 0.42, 0.5);
        fillFlat(cr, kCloth);
        forearmBandPath(cr, arm, 0.22, 0.3);
        forearmBandPath(cr, arm, 0.42, 0.5);
        strokeColor(cr, palette::kOutline, 1.5, 0.6);
    });
}

void drawBands2(cairo_t* cr, int frame)
{
    (void)frame;
    cairo_save(cr);
    torsoPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 168, 220, 12);
    cairo_rectangle(cr, 0, 186, 220, 7);
    fillOutlined(cr, kCloth, 194, 168, 1.5);
    cairo_restore(cr);
}

void drawEdge(cairo_t* cr, int frame)
{
    drawSleeveDetail(cr, frame, [cr](const Arm& arm) {
        forearmBandPath(cr, arm, 0.94, 1.2);
        fillFlat(cr, kCloth);
    });
    cairo_save(cr);
    torsoPath(cr);
    cairo_clip(cr);
    // The hem, the collar and the number on the back.
    cairo_rectangle(cr, 0, 150, 220, 12);
    fillFlat(cr, kCloth);
    cairo_move_to(cr, 68, 284);
    cairo_curve_to(cr, 84, 268, 116, 268, 132, 284);
    strokeColor(cr, kCloth, 9);
    cairo_move_to(cr, 68, 284);
    cairo_curve_to(cr, 84, 268, 116, 268, 132, 284);
    strokeColor(cr, palette::kOutline, 1.5, 0.5);
    textPath(cr, "17", 50, 100, 222, true);
    cairo_path_t* number = cairo_copy_path(cr);
    strokeColor(cr, palette::kOutline, 4);
    cairo_append_path(cr, number);
    fillLit(cr, kCloth, 245, 200, false);
    cairo_path_destroy(number);
    cairo_restore(cr);
}

void pantsPath(cairo_t* cr)
{
    smoothPolygonPath(cr, {{40, 196}, {36, 150}, {40, 116}, {98, 114}, {100, 140}, {104, 114}, {160, 116},
                              {164, 150}, {160, 196}});
}

void drawPants(cairo_t* cr)
{
    pantsPath(cr);
    fillOutlined(cr, kCloth, 196, 114, kOutline);
    cairo_save(cr);
    pantsPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 30, 118, 140, 10);
    fillFlat(cr, palette::kBlack, 0.12);
    cairo_move_to(cr, 100, 150);
    cairo_line_to(cr, 101, 196);
    cairo_move_to(cr, 68, 120);
    cairo_line_to(cr, 66, 170);
    cairo_move_to(cr, 134, 120);
    cairo_line_to(cr, 136, 170);
    strokeColor(cr, palette::kBlack, 2, 0.18);
    cairo_restore(cr);
}

const Points kLeftShin = {{48, 46}, {46, 132}, {84, 132}, {78, 46}};
const Points kRightShin = {{114, 46}, {110, 132}, {148, 132}, {144, 46}};

void shinsPath(cairo_t* cr)
{
    grownPolygonPath(cr, kLeftShin, 2);
    grownPolygonPath(cr, kRightShin, 2);
}

void drawLegs(cairo_t* cr)
{
    for (const Points* shin : {&kLeftShin, &kRightShin}) {
        grownPolygonPath(cr, *shin, 2);
        fillOutlined(cr, kCloth, 132, 46, kOutline);
    }
    cairo_save(cr);
    shinsPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 46, 200, 8);
    fillFlat(cr, palette::kBlack, 0.15);
    cairo_restore(cr);
}

void drawShinBands(cairo_t* cr, const std::vector<std::pair<double, double>>& bands)
{
    cairo_save(cr);
    shinsPath(cr);
    cairo_clip(cr);
    for (const auto& band : bands) {
        cairo_rectangle(cr, 0, band.first, 200, band.second - band.first);
    }
    fillOutlined(cr, kCloth, 132, 46, 1.5);
    cairo_restore(cr);
}

void drawHelmet(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 104.5, 281);
    cairo_scale(cr, 29, 29);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, kCloth, 310, 252, kOutline);
    // Vents and the rim at the back of the helmet.
    for (double x : {92.0, 104.0, 116.0}) {
        roundedRectPath(cr, x - 3, 288, 6, 16, 3);
        fillFlat(cr, palette::kBlack, 0.45);
    }
    cairo_move_to(cr, 76, 268);
    cairo_curve_to(cr, 90, 260, 118, 260, 132, 268);
    strokeColor(cr, palette::kOutline, 2, 0.6);
    cairo_move_to(cr, 84, 300);
    cairo_curve_to(cr, 92, 307, 104, 309, 112, 308);
    strokeColor(cr, palette::kWhite, 3, 0.8);
}

void drawFace(cairo_t* cr)
{
    roundedRectPath(cr, 88, 250, 32, 30, 8);
    fillOutlined(cr, palette::kSkin, 280, 250, kOutline);
    cairo_move_to(cr, 92, 262);
    cairo_line_to(cr, 116, 262);
    strokeColor(cr, shade(palette::kSkin, -0.3), 2);
}

// One glove at the hand, its fingers wrapped round the shaft.
void glovePath(cairo_t* cr, Vec hand, Vec shaft)
{
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, std::atan2(shaft.y, shaft.x) + M_PI / 2);
    roundedRectPath(cr, -15, -13, 30, 26, 9);
    cairo_restore(cr);
}

void drawHands(cairo_t* cr, int frame)
{
    StickGeometry stick = stickOf(frame);
    for (Vec hand : {stick.topHand, stick.grip}) {
        glovePath(cr, hand, stick.shaft);
        fillOutlined(cr, palette::kBlueDark, hand.y + 13, hand.y - 13, kOutline);
        cairo_save(cr);
        glovePath(cr, hand, stick.shaft);
        cairo_clip(cr);
        cairo_save(cr);
        cairo_translate(cr, hand.x, hand.y);
        cairo_rotate(cr, std::atan2(stick.shaft.y, stick.shaft.x) + M_PI / 2);
        for (double x : {-7.0, 0.0, 7.0}) {
            cairo_move_to(cr, x, -13);
            cairo_line_to(cr, x, 2);
        }
        cairo_restore(cr);
        strokeColor(cr, palette::kBlack, 2, 0.5);
        cairo_restore(cr);
    }
}

void drawSkates(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 97, 8);
    cairo_scale(cr, 84, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillFlat(cr, palette::kBlueDark, 0.22);
    for (double x : {44.0, 110.0}) {
        // Seen from behind: the blade, the holder, the boot and its tendon guard.
        roundedRectPath(cr, x + 14, 3, 10, 10, 3);
        fillOutlined(cr, palette::kSilver, 13, 3, 2);
        polygonPath(cr, {{x + 8, 10}, {x + 30, 10}, {x + 34, 20}, {x + 4, 20}});
        fillOutlined(cr, palette::kIceLight, 20, 10, 2);
        roundedRectPath(cr, x, 18, 38, 30, 9);
        fillOutlined(cr, palette::kBlack, 48, 18, kOutline);
        roundedRectPath(cr, x + 10, 40, 18, 14, 6);
        fillOutlined(cr, shade(palette::kBlack, 0.2), 54, 40, 2);
        cairo_move_to(cr, x + 6, 24);
        cairo_line_to(cr, x + 32, 24);
        strokeColor(cr, palette::kWhite, 2, 0.5);
    }
}

void drawStick(cairo_t* cr, int frame, bool professional)
{
    StickGeometry stick = stickOf(frame);
    const Rgb shaftColor = professional ? palette::kBlack : Rgb{0.86, 0.66, 0.40};
    const Rgb tape = professional ? palette::kWhite : palette::kBlack;
    auto shaftPath = [&] { capsulePath(cr, stick.knob.x, stick.knob.y, stick.heel.x, stick.heel.y, 4); };
    auto bladePath = [&] {
        Vec blade = stick.blade;
        Vec normal{-blade.y, blade.x};
        Vec heelTop = stick.heel + normal * 2;
        Vec toeTop = stick.toe + normal * 7;
        Vec toeBottom = stick.toe - normal * 7;
        Vec heelBottom = stick.heel - normal * 9;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, heelTop.x, heelTop.y);
        cairo_line_to(cr, toeTop.x, toeTop.y);
        cairo_curve_to(cr, toeTop.x + blade.x * 6, toeTop.y + blade.y * 6, toeBottom.x + blade.x * 6,
            toeBottom.y + blade.y * 6, toeBottom.x, toeBottom.y);
        cairo_line_to(cr, heelBottom.x, heelBottom.y);
        cairo_close_path(cr);
    };
    fillMerged(
        cr,
        [&] {
            shaftPath();
            bladePath();
        },
        shaftColor, stick.knob.y, stick.heel.y);
    // Tape on the blade and the knob; the professional stick carries a gold flash.
    bladePath();
    fillFlat(cr, tape, professional ? 0.95 : 0.85);
    capsulePath(cr, stick.knob.x, stick.knob.y, (stick.knob + stick.shaft * 14).x, (stick.knob + stick.shaft * 14).y, 4);
    fillFlat(cr, tape);
    if (professional) {
        Vec a = stick.knob + stick.shaft * 36;
        Vec b = stick.knob + stick.shaft * 96;
        capsulePath(cr, a.x, a.y, b.x, b.y, 2.2);
        fillFlat(cr, palette::kGold);
    } else {
        Vec a = stick.knob + stick.shaft * 30;
        Vec b = stick.heel - stick.shaft * 10;
        cairo_move_to(cr, a.x + 1.5, a.y);
        cairo_line_to(cr, b.x + 1.5, b.y);
        strokeColor(cr, palette::kWhite, 1.2, 0.5);
    }
    bladePath();
    strokeOutline(cr, 1.8);
}

// Draws one layer of one frame, in the forward's own y-up units.
void drawForwardLayer(cairo_t* cr, ForwardLayer layer, int frame)
{
    switch (layer) {
    case ForwardLayer::kHelmet:
        drawHelmet(cr);
        break;
    case ForwardLayer::kFace:
        drawFace(cr);
        break;
    case ForwardLayer::kJersey:
        drawJersey(cr, frame);
        break;
    case ForwardLayer::kBands1:
        drawBands1(cr, frame);
        break;
    case ForwardLayer::kBands2:
        drawBands2(cr, frame);
        break;
    case ForwardLayer::kEdge:
        drawEdge(cr, frame);
        break;
    case ForwardLayer::kPants:
        drawPants(cr);
        break;
    case ForwardLayer::kHands:
        drawHands(cr, frame);
        break;
    case ForwardLayer::kLegs:
        drawLegs(cr);
        break;
    case ForwardLayer::kLegBands:
        drawShinBands(cr, {{70, 80}, {86, 92}});
        break;
    case ForwardLayer::kUpper:
        drawShinBands(cr, {{100, 134}});
        break;
    case ForwardLayer::kSkates:
        drawSkates(cr);
        break;
    case ForwardLayer::kStick:
        drawStick(cr, frame, false);
        break;
    case ForwardLayer::kProStick:
        drawStick(cr, frame, true);
        break;
    }
}


struct LayerArt {
    ForwardLayer layer;
    const char* prefix; // frame k is prefix + (k + 1) + ".png"
    double x;
    double y;
    double width;
    double height;
};

// Room round the stick's ends for the blade's width, the knob and the outline.
constexpr double kStickMargin = 14;

const std::array<LayerArt, 14> kLayers = {{
    {ForwardLayer::kHelmet, "helmet", 73, 247, 80, 66},
    {ForwardLayer::kFace, "face", 73, 248, 80, 40},
    {ForwardLayer::kJersey, "jersey", -6, 156, 262, 162},
    {ForwardLayer::kBands1, "bands1-", -6, 156, 262, 162},
    {ForwardLayer::kBands2, "bands2-", -6, 156, 262, 162},
    {ForwardLayer::kEdge, "edge", -6, 156, 262, 162},
    {ForwardLayer::kPants, "pants", 0, 109, 212, 90},
    {ForwardLayer::kHands, "hands", 80, 161, 150, 130},
    {ForwardLayer::kLegs, "legs", 17, 42, 170, 100},
    {ForwardLayer::kLegBands, "legbands", 17, 42, 170, 100},
    {ForwardLayer::kUpper, "upper", 17, 42, 170, 100},
    {ForwardLayer::kSkates, "skates", 0, 0, 210, 60},
    {ForwardLayer::kStick, "stick1-", 77, 59, 0, 0},
    {ForwardLayer::kProStick, "stick2-", 77, 59, 0, 0},
}};

void registerForwardArt()
{
    for (const LayerArt& layerArt : kLayers) {
        for (int frame = 0; frame < kForwardFrameCount; ++frame) {
            LayerArt art = layerArt;
            if (art.layer == ForwardLayer::kStick || art.layer == ForwardLayer::kProStick) {
                // The stick moves the most: each frame is cut to where the stick is, which
                // keeps the atlas small.
                StickGeometry stick = stickOf(frame);
                art.width = std::max({stick.knob.x, stick.heel.x, stick.toe.x}) + kStickMargin - art.x;
                art.height = std::max({stick.knob.y, stick.heel.y, stick.toe.y}) + kStickMargin - art.y;
            }
            std::string name = std::string(art.prefix) + std::to_string(frame + 1) + ".png";
            addPicture({name, art.width, art.height, kAtlas, [art, frame](cairo_t* cr) {
                            flipToYUp(cr, art.height);
                            cairo_translate(cr, -art.x, -art.y);
                            drawForwardLayer(cr, art.layer, frame);
                        }});
        }
    }
    addPicture({"empty.png", 4, 4, kAtlas, [](cairo_t*) {}});
}

} // namespace

ASSETGEN_REGISTER(registerForwardArt)

} // namespace assetgen::match
