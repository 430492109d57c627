#pragma once

#include "tools/assetgen/art/figures/FigureDraw.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <cairo.h>

namespace assetgen::figures {

/// The joints of a skater facing right, in the figure's own units: the skates stand on y = 0,
/// x = 0 is the middle of the stance, y grows downwards (a figure about 160 units tall reaches
/// up to y = -160). The hands should lie on the stick's shaft.
struct SkaterPose {
    Point hip, neck, head;
    Point frontKnee, frontAnkle, backKnee, backAnkle;
    double frontSkateAngle = 0; // degrees, clockwise: positive tips the toe down
    double backSkateAngle = 0;
    Point frontShoulder, frontElbow, frontHand;
    Point backShoulder, backElbow, backHand;
    Point stickTop, stickHeel, bladeToe;
};

/// A long skating stride with the stick on the ice, leaning into the move.
const SkaterPose& stridePose();
/// The wind-up of a slap shot: stick raised behind, weight on the front skate.
const SkaterPose& windUpPose();
/// Upright and ready, knees bent, stick blade on the ice in front.
const SkaterPose& readyPose();

/// Draws a full skater in a nation's kit, its colours where the match skater's tinted layers put
/// them: helmet, jersey with its bands and crest, pants, socks, gloves, skates and a taped stick.
/// Drawn in the figure's units; place it with placeFigure first. `outline` is in the figure's
/// units too.
void drawSkater(cairo_t* cr, const match::TeamKit& kit, const SkaterPose& pose, double outline);

} // namespace assetgen::figures
