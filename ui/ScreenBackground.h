#pragma once

// The arena picture most screens stand on.

namespace stage {
class Node;
class Sprite;
}

/// The arena picture "111.png" stretched over the whole window, at z-order `zOrder` of `screen`;
/// null when it cannot be read.
stage::Sprite* addScreenBackground(stage::Node* screen, int zOrder);
