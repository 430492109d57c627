#pragma once

// The edges of the screens before, between and after the periods: the HUD indicators along the
// top and the continue arrow in the bottom-right corner.

#include "stage/base/Selectors.h"

#include <initializer_list>

class ContinueButton;
class Indicator;

namespace stage {
class Node;
}

/// The continue arrow, hidden, at the uniform scale in the bottom-right corner, calling `parent`
/// back; null when it cannot be made.
ContinueButton* addContinueButton(stage::Node* parent, stage::SEL_MenuHandler callback, int z, int tag);
/// Puts the indicators (null ones skipped) in a row along the top edge from the left, 2 sx
/// apart, at the uniform scale, and adds them to `parent` at `z` with tags from `firstTag` on.
/// Answers the row's right edge.
float addIndicatorRow(stage::Node* parent, std::initializer_list<Indicator*> row, int z, int firstTag);
