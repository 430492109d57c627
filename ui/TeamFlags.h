#pragma once

// The one maker of the team flags every screen shows (the screens' own flag makers hand on to it).

namespace stage {
class Sprite;
}

/// A new sprite of the team's 110 × 110 flag; null for an id outside 0–15.
stage::Sprite* createBigFlag(int team);
/// A new sprite of the team's 32 × 32 flag; null for an id outside 0–15.
stage::Sprite* createSmallFlag(int team);
