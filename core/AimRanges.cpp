/*
 * Turns a goal mouth into the rectangle a shot's aim is drawn from, one for the user's shots and
 * one for the opponent's. The opponent's comes in two steps: the pressure picks the box, then the
 * pads override its sides.
 */
#include "core/AimRanges.h"

AimBox userShotBox(const GoalMouth& mouth, bool professionalStick)
{
    if (professionalStick) {
        const float inset = kPostInset * mouth.scale;
        // With kGoalPictureMouth this gives x from 12 to 233 and y from 92.5 to 173.
        return {mouth.x1 + inset, mouth.x2 - inset, mouth.middle(), mouth.y2 - inset};
    }
    const float halfWidth = mouth.width() / 2;
    return {mouth.x1 - halfWidth, mouth.x2 + halfWidth, mouth.y1, mouth.middle()};
}

AimBox opponentShotBox(const GoalMouth& mouth, ShotPressure pressure, bool professionalPads)
{
    const float halfWidth = mouth.width() / 2;
    AimBox box{mouth.x1 - halfWidth, mouth.x2 + halfWidth, mouth.y1, mouth.y2};
    if (pressure == ShotPressure::kEarlyPeriods) {
        box.xLo = mouth.x1;
        box.xHi = mouth.x2;
    } else if (pressure == ShotPressure::kLatePeriods) {
        const float inset = kPostInset * mouth.scale;
        box = {mouth.x1 + inset, mouth.x2 - inset, mouth.middle(), mouth.y2 - inset};
    }
    // The pads keep the shots off the posts.
    if (professionalPads) {
        // Only the sides change here, so a box raised by kLatePeriods keeps its height.
        box.xLo = mouth.x1 + kPadsPostInset * mouth.scale;
        box.xHi = mouth.x2 - kPadsPostInset * mouth.scale;
    }
    return box;
}

bool opponentShotMayGoLow(ShotPressure pressure, bool professionalPads)
{
    return professionalPads && pressure != ShotPressure::kLatePeriods;
}

float lowShotTop(const GoalMouth& mouth, int percent)
{
    return mouth.y1 + mouth.height() * float(percent) / 100;
}
