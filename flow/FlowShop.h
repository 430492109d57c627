#pragma once

// The shop of the screens before, between and after the periods, with its hint box, opened and
// closed together with the darkening behind it.

#include "stage/base/Selectors.h"

class HintBox;
class Shop;

namespace stage {
class Node;
class Sprite;
}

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
