#pragma once

// The darkening behind a dialog or the shop.

#include "stage/scene/Node.h"

namespace stage {
class Sprite;
}

/// The darkening "overlayBlack.png" over the whole window, half transparent and hidden, at
/// z-order `zOrder` of `screen` with `tag`; null when it cannot be read.
stage::Sprite* addScreenOverlay(stage::Node* screen, int zOrder, int tag = stage::kTagInvalid);
