#pragma once

/// What the professional stick and pads change, in whole percent, worked out from the ranges the
/// puck aims in (AimRanges) and the pads' outlines (PadOutlines) that the match itself uses: the
/// shop's open numbers.
namespace equipment {

/// How much smaller the professional stick's range of aims is than the basic stick's (its area
/// across and up the goal).
int stickAimSmallerPercent();
/// How much more the professional pads' outlines cover than the basic ones (both pads).
int padsLargerPercent();
/// The share of the opponent's shots that come low at professional pads.
int lowShotPercent();

} // namespace equipment
