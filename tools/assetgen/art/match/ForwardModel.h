#pragma once

#include "tools/assetgen/art/match/MatchDraw.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <cairo.h>

namespace assetgen::match {

/// The skater, seen from behind as the player sees their own forward, drawn as the fourteen
/// layers the game stacks. Every layer is drawn in the forward's own units (y up, origin at the
/// node's lower left), the same for every layer, so the layers line up however they are cut.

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

/// The frames of the shot: 0 ready with the blade on the ice, 1–5 the stick rising to the slap
/// shot's wind-up, 6 the follow-through.
constexpr int kForwardFrameCount = 7;

/// Draws one layer of one frame, in the forward's own y-up units.
void drawForwardLayer(cairo_t* cr, ForwardLayer layer, int frame);

} // namespace assetgen::match
