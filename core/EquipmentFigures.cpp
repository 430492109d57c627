/*
 * Compares areas and odds from the match's own ranges and outlines and rounds each result to a
 * whole percent.
 */
#include "core/EquipmentFigures.h"

#include "core/AimRanges.h"
#include "core/PadOutlines.h"

#include <cmath>

namespace equipment {

namespace {

int percent(double share)
{
    return int(std::lround(share * 100));
}

} // namespace

int stickAimSmallerPercent()
{
    const AimBox basic = userShotBox(kGoalPictureMouth, false);
    const AimBox professional = userShotBox(kGoalPictureMouth, true);
    // Here 221 × 80.5 against 466 × 86.5 gives 0.559, so 56.
    return percent(1 - double(professional.area()) / basic.area());
}

int padsLargerPercent()
{
    const double basic = outlineArea(kBasicLeftPad) + outlineArea(kBasicRightPad);
    const double professional = outlineArea(kProLeftPad) + outlineArea(kProRightPad);
    return percent(professional / basic - 1);
}

int lowShotPercent()
{
    // The 1.0 avoids an integer division, which would give 0.
    return percent(1.0 / kLowShotOdds);
}

} // namespace equipment
