#pragma once

// The menus' back button.

#include "stage/base/Selectors.h"

class ButtonItem;

namespace stage {
class Node;
}

/// The back button in the bottom left corner, 5 design units from both edges, calling
/// `callback` on `screen`; null when its picture cannot be read.
ButtonItem* addBackButton(stage::Node* screen, stage::SEL_CallFunc callback, int zOrder);
