#pragma once

// Pieces every menu screen is built of.

#include "stage/base/Selectors.h"

class ButtonItem;

namespace stage {
class Node;
class Scene;
class Sprite;
}

/// A new scene holding `screen`, both tagged `sceneId`; null when `screen` is null (it could
/// not be built).
stage::Scene* screenScene(stage::Node* screen, int sceneId);

/// The arena picture "111.png" stretched over the whole window, at z-order `zOrder` of `screen`.
/// False when it cannot be read.
bool addScreenBackground(stage::Node* screen, int zOrder);

/// The darkening "overlayBlack.png" over the whole window, half transparent and hidden, at
/// z-order `zOrder` of `screen`; null when it cannot be read.
stage::Sprite* addScreenOverlay(stage::Node* screen, int zOrder);

/// The back button in the bottom left corner, 5 design units from both edges, calling
/// `callback` on `screen`; null when its picture cannot be read.
ButtonItem* addBackButton(stage::Node* screen, stage::SEL_CallFunc callback, int zOrder);
