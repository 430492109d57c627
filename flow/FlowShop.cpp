/*
 * Creates the shop and its hint box for a screen and opens and closes the shop together with its
 * overlay, taking the shop's scale as the only record of whether it is open.
 */
#include "flow/FlowShop.h"

#include "stage/scene/Sprite.h"
#include "ui/HintBox.h"
#include "ui/LayoutFrame.h"
#include "ui/Shop.h"

using namespace stage;

HintBox* addHintBox(Node* parent, float marginX, float marginY, int z, int tag)
{
    HintBox* hint = HintBox::create(marginX, marginY);
    if (hint) {
        parent->addChild(hint, z, tag);
    }
    return hint;
}

Shop* addShop(Node* parent, HintBox* hint, SEL_CallFunc onClose, int z, int tag)
{
    Shop* shop = Shop::create(hint);
    if (shop) {
        const Vec2 f = screenFactors();
        shop->setPosition(Vec2(360 * f.x, 200 * f.y));
        shop->setCloseCallback(parent, onClose);
        parent->addChild(shop, z, tag);
    }
    return shop;
}

bool isShopOpen(const Shop* shop)
{
    // A missing shop counts as closed, so callers need no check of their own.
    return shop && shop->getScale() > 0;
}

void openShopPage(Shop* shop, Sprite* overlay, int page)
{
    if (shop) {
        shop->animateOpen(page);
    }
    if (overlay) {
        overlay->setVisible(true);
    }
}

bool closeOpenShop(Shop* shop, Sprite* overlay)
{
    // The caller can use the false answer to tell that there was nothing to close.
    if (!isShopOpen(shop)) {
        return false;
    }
    shop->animateClose();
    if (overlay) {
        overlay->setVisible(false);
    }
    return true;
}
