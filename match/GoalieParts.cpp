/*
 * Holds the goalie's layout as data: where each part sits in each pose, and which polygons stand
 * for the parts in the physics world. The pose table is read by part and animation id, while
 * goalieShape looks polygons up by body slot and swaps in the larger outlines for professional
 * pads. Rows are found by position alone, so their order must match the enums and the slot
 * constants in the header.
 */
#include "match/GoalieParts.h"

#include "core/PadOutlines.h"

// Rows follow GoaliePart and columns GoalieAnimation. The left pad, for example, goes from (-233,
// -392) unturned in idle to (-330, -250) turned 60 degrees in down: 97 units left and 142 up.
const PartPlace kGoaliePoses[kPartCount][kGoaliePoseCount] = {
    // idle, down, left, right
    /* left leg */ {{{-120, -202}, -5}, {{-119, -280}, -5}, {{-127, -268}, -5}, {{-98, -280}, -5}},
    /* right leg */ {{{-19, -198}, 0}, {{-10, -277}, 0}, {{-15, -300}, 0}, {{48, -284}, -30}},
    /* left arm, outer */ {{{-201, -81}, 0}, {{-201, -150}, 0}, {{-168, -169}, -15}, {{-183, -110}, -20}},
    /* left arm */ {{{-169.3f, -48}, 0}, {{-171, -118.6f}, 0}, {{-150, -144}, -15}, {{-192, -68}, 20}},
    /* right arm, outer */ {{{101, -83}, 0}, {{104, -158}, 0}, {{153, -134}, -45}, {{214, -95}, -70}},
    /* right arm */ {{{51, -46}, 0}, {{51, -117}, 0}, {{72, -117}, -20}, {{130, -105}, -35}},
    /* body */ {{{-106, -107}, 0}, {{-106, -177}, 0}, {{-116, -177}, 0}, {{-90, -170}, 0}},
    /* left skate */ {{{-200, -386}, 0}, {{-300, -270}, 65}, {{-122, -403}, 0}, {{-276, -316}, 50}},
    /* right skate */ {{{132, -373}, 0}, {{260, -330}, -60}, {{266, -330}, -50}, {{300, -365}, -35}},
    /* left pad */ {{{-233, -392}, 0}, {{-330, -250}, 60}, {{-158, -400}, 10}, {{-300, -300}, 50}},
    /* right pad */ {{{0, -383}, 0}, {{200, -440}, -57}, {{240, -430}, -70}, {{210, -448}, -35}},
    /* stick */ {{{-280, -420}, 0}, {{-280, -430}, -10}, {{-177, -486}, -20}, {{-225, -461}, -20}},
    /* face */ {{{-38.3f, 78.8f}, 0}, {{-37, 0}, 0}, {{-44, 11}, 0}, {{-27, 18}, 0}},
    /* helmet */ {{{-42, 40}, 0}, {{-42, -40}, 0}, {{-48, -29}, 0}, {{-30, -20}, 0}},
    /* blocker */ {{{-205, -215}, 0}, {{-235, -215}, 20}, {{-180, -255}, -5}, {{-164, -250}, -15}},
    /* glove */ {{{105, -200}, 0}, {{155, -270}, -20}, {{207, -236}, -30}, {{340, -132}, -70}},
};

namespace {

constexpr PartShape padShape(int part, int type, const PadOutline& outline)
{
    // Copies the first four corners, so an outline must have at least that many.
    const stage::Vec2* v = outline.vertices;
    return {part, type, {v[0], v[1], v[2], v[3]}};
}

// Collision types 5–19, one per shape.
const PartShape kShapes[kGoalieShapeCount] = {
    {kPartBody, 18, {{2, 0}, {16, 208}, {200, 208}, {208, 0}}},
    {kPartLeftLeg, 16, {{2, 44}, {44, 136}, {136, 90}, {98, 2}}},
    {kPartRightLeg, 17, {{43, 3}, {2, 91}, {95, 135}, {136, 46}}},
    {kPartBlocker, 8, {{4, 4}, {4, 158}, {100, 158}, {100, 4}}},
    {kPartGlove, 9, {{74, 6}, {4, 144}, {70, 170}, {146, 26}}},
    {kPartLeftArm, 12, {{2, 48}, {80, 140}, {110, 36}, {60, 4}}},
    {kPartLeftArmOuter, 13, {{2, 4}, {34, 76}, {88, 34}, {72, 4}}},
    {kPartRightArm, 14, {{10, 70}, {45, 144}, {119, 35}, {62, 3}}},
    {kPartRightArmOuter, 15, {{23, 2}, {5, 42}, {60, 78}, {79, 25}}},
    padShape(kPartLeftPad, 10, kBasicLeftPad),
    padShape(kPartRightPad, 11, kBasicRightPad),
    {kPartHelmet, 19, {{30, 15}, {5, 140}, {85, 140}, {60, 15}}},
    {kPartStick, 5, {{305, 5}, {315, 35}, {430, 42}, {435, 15}}},
    {kPartStick, 6, {{305, 5}, {170, 200}, {210, 200}, {315, 35}}},
    {kPartStick, 7, {{177, 200}, {5, 470}, {20, 475}, {186, 200}}},
};

// Professional pads keep collision types 10 and 11 of the basic ones, so code that tells shapes
// apart by type need not know which pads are worn.
const PartShape kProLeftPadShape = padShape(kPartLeftPad, 10, kProLeftPad);
const PartShape kProRightPadShape = padShape(kPartRightPad, 11, kProRightPad);

} // namespace

const PartShape& goalieShape(int index, int pads)
{
    // Only slots 9 and 10 depend on the pads, so those two rows of kShapes must stay the pad rows.
    if (pads == kPadsProfessional && index == kLeftPadShape) {
        return kProLeftPadShape;
    }
    if (pads == kPadsProfessional && index == kRightPadShape) {
        return kProRightPadShape;
    }
    // The index is not checked and must be 0 to 14. The stick fills slots 12 to 14, since Chipmunk
    // polygons are convex and one could not follow its bend; the skates and the face have no slot.
    return kShapes[index];
}

