#pragma once

#include "stage/base/Geometry.h"

/// The sensor outline of one of the goalie's pads: four corners in the pad picture's own units
/// (origin at its lower left). A save is a pad within reach of the puck, so the professional
/// pads' larger outlines save more; the match's goalie and the shop's figures both read them here.
struct PadOutline {
    stage::Vec2 vertices[4];
};

inline constexpr PadOutline kBasicLeftPad{{{16, 60}, {124, 278}, {216, 234}, {106, 22}}};
inline constexpr PadOutline kBasicRightPad{{{108, 12}, {6, 230}, {90, 268}, {196, 64}}};
inline constexpr PadOutline kProLeftPad{{{8, 60}, {114, 288}, {224, 250}, {118, 20}}};
inline constexpr PadOutline kProRightPad{{{98, 10}, {-10, 240}, {96, 290}, {206, 60}}};

/// The area inside an outline, in square picture units.
float outlineArea(const PadOutline& outline);
