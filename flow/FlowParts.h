#pragma once

// Pieces the screens before, between and after the periods share: the round's name, the flags,
// the spinner, the continue arrow's corner and the shop with its dimming overlay.

#include "stage/base/Geometry.h"
#include "stage/base/Selectors.h"

#include <initializer_list>
#include <string>

class ContinueButton;
class Indicator;
class Shop;

namespace stage {
class Node;
class Sprite;
}

/// The localisation key of the championship round's name; null for a round outside 1–5.
const char* roundNameKey(int round);
/// The round's name in the interface language; empty for a round outside 1–5.
std::string roundName(int round);

/// The team's 110 × 110 flag; null (with a log line) for an unknown team or a missing picture.
stage::Sprite* createTeamFlag(int team);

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

/// The dimming overlay behind an open shop: "overlayBlack.png" at half opacity over the whole
/// window, hidden.
stage::Sprite* addShopOverlay(stage::Node* parent, int z);
/// The shop is open: drawn above scale 0.
bool isShopOpen(const Shop* shop);
/// Opens the shop at `page` with the overlay behind it.
void openShopPage(Shop* shop, stage::Sprite* overlay, int page);
/// Closes an open shop and hides the overlay; false (and nothing changes) when it was closed.
bool closeOpenShop(Shop* shop, stage::Sprite* overlay);

/// Scales the continue arrow by `scale` and puts it in the bottom-right corner.
void placeInCorner(ContinueButton* button, float scale);

/// Puts the indicators (null ones skipped) in a row along the top edge from the left, 2 sx
/// apart, at the uniform scale, and adds them to `parent` at `z` with tags from `firstTag` on.
/// Answers the row's right edge.
float addIndicatorRow(stage::Node* parent, std::initializer_list<Indicator*> row, int z, int firstTag);
