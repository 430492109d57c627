#pragma once

// Pieces the screens before, between and after the periods share: the round's name, the flags,
// the spinner, the continue arrow's corner and the shop with its dimming overlay.

#include "stage/base/Geometry.h"
#include "stage/base/Selectors.h"

#include <initializer_list>
#include <string>

class ContinueButton;
class HintBox;
class Indicator;
class Shop;

namespace stage {
class Node;
class Sprite;
}

/// A picture of `file` added to `parent` at `z`; null (with the sprite's log line) when it
/// cannot be read, and nothing is added.
stage::Sprite* addPicture(stage::Node* parent, const char* file, int z);

/// The loading spinner, centred at (640 sx, 80 sy) at the uniform scale.
stage::Sprite* addSpinner(stage::Node* parent, int z);
/// Turns the spinner once in a second, then calls `then` (may be null).
void spinOnce(stage::Sprite* spinner, stage::Node* target, stage::SEL_CallFunc then);
/// Turns the spinner for ever, once a second.
void spinForever(stage::Sprite* spinner);
/// Stops and hides the spinner.
void stopSpinner(stage::Sprite* spinner);

/// The hint box with these margins (HintBox::create), added to `parent`; null when it cannot be
/// made.
HintBox* addHintBox(stage::Node* parent, float marginX, float marginY, int z, int tag);
/// The closed shop at (360 sx, 200 sy), telling `parent` of its close button, added to `parent`.
Shop* addShop(stage::Node* parent, HintBox* hint, stage::SEL_CallFunc onClose, int z, int tag);
/// The shop is open: drawn above scale 0.
bool isShopOpen(const Shop* shop);
/// Opens the shop at `page` with the overlay behind it.
void openShopPage(Shop* shop, stage::Sprite* overlay, int page);
/// Closes an open shop and hides the overlay; false (and nothing changes) when it was closed.
bool closeOpenShop(Shop* shop, stage::Sprite* overlay);

/// The continue arrow, hidden, at the uniform scale in the bottom-right corner, calling `parent`
/// back; null when it cannot be made.
ContinueButton* addContinueButton(stage::Node* parent, stage::SEL_MenuHandler callback, int z, int tag);

/// Puts the indicators (null ones skipped) in a row along the top edge from the left, 2 sx
/// apart, at the uniform scale, and adds them to `parent` at `z` with tags from `firstTag` on.
/// Answers the row's right edge.
float addIndicatorRow(stage::Node* parent, std::initializer_list<Indicator*> row, int z, int firstTag);
