#pragma once

// The loading spinner of the screens before, between and after the periods.

#include "stage/base/Selectors.h"

class ContinueButton;

namespace stage {
class Node;
class Sprite;
}

/// The loading spinner at the uniform scale, in the place of the continue arrow it stands for
/// (clear of the screen's tables and bands), or at (640 sx, 80 sy) without an arrow.
stage::Sprite* addSpinner(stage::Node* parent, int z, const ContinueButton* arrow);
/// Turns the spinner once in a second, then calls `then` (may be null).
void spinOnce(stage::Sprite* spinner, stage::Node* target, stage::SEL_CallFunc then);
/// Turns the spinner for ever, once a second.
void spinForever(stage::Sprite* spinner);
/// Stops and hides the spinner.
void stopSpinner(stage::Sprite* spinner);
