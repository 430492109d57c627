#pragma once

#include "core/Teams.h"
#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

/// The goalie's sixteen pictures, in the order they are added (back to front).
enum GoaliePart : int {
    kPartLeftLeg,
    kPartRightLeg,
    kPartLeftArmOuter,
    kPartLeftArm,
    kPartRightArmOuter,
    kPartRightArm,
    kPartBody,
    kPartLeftSkate,
    kPartRightSkate,
    kPartLeftPad,
    kPartRightPad,
    kPartStick,
    kPartFace,
    kPartHelmet,
    kPartBlocker,
    kPartGlove,
    kPartCount,
};

/// The goalie's four poses.
enum GoalieAnimation : int {
    kGoalieIdle = 0,
    kGoalieDown = 1,
    kGoalieLeft = 2,
    kGoalieRight = 3,
    kGoaliePoseCount = 4,
};

enum PadsType : int {
    kPadsBasic = 0,
    kPadsProfessional = 1,
};

/// Where a part sits in a pose: its lower-left corner in the goalie's own units (before the
/// node's scale) and its clockwise turn in degrees about that corner.
struct PartPlace {
    stage::Vec2 position;
    float rotation;
};

/// One sensor polygon of the goalie: the part it follows, its collision type and its corners
/// in the part picture's own units (origin at its lower left).
struct PartShape {
    int part;
    int type;
    stage::Vec2 vertices[4];
};

constexpr int kGoalieShapeCount = 15;
/// The shapes whose places in the body array hold the pads.
constexpr int kLeftPadShape = 9;
constexpr int kRightPadShape = 10;

/// kGoaliePoses[part][pose].
extern const PartPlace kGoaliePoses[kPartCount][kGoaliePoseCount];
/// The shapes in body-array order, `pads` choosing the pad polygons.
const PartShape& goalieShape(int index, int pads);
