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
class Layer;
class Node;
class Scene;
class Sprite;
}

/// Tag of a screen's layer in its scene.
constexpr int kTagScreenLayer = 1;
/// A new scene tagged `sceneId` holding `layer` (tag kTagScreenLayer); null when `layer` is.
stage::Scene* sceneHolding(stage::Layer* layer, int sceneId);
/// The same, and `sceneId` recorded as the championship's scene ("continue" comes back to it).
stage::Scene* recordedScene(stage::Layer* layer, int sceneId);

/// The localisation key of the championship round's name; null for a round outside 1–5.
const char* roundNameKey(int round);
/// The round's name in the interface language; empty for a round outside 1–5.
std::string roundName(int round);

/// The team's 110 × 110 flag; null (with a log line) for an unknown team or a missing picture.
stage::Sprite* createTeamFlag(int team);

/// A picture of `file` added to `parent` at `z`; null (with the sprite's log line) when it
/// cannot be read, and nothing is added.
stage::Sprite* addPicture(stage::Node* parent, const char* file, int z);

/// The loading spinner at the uniform scale, in the place of the continue arrow it stands for
/// (clear of the screen's tables and bands), or at (640 sx, 80 sy) without an arrow.
stage::Sprite* addSpinner(stage::Node* parent, int z, const ContinueButton* arrow);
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
/// The dimming overlay behind an open shop: "overlayBlack.png" at half opacity over the whole
/// window, hidden.
stage::Sprite* addShopOverlay(stage::Node* parent, int z, int tag);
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
