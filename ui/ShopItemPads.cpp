/*
 * Builds the shop card for the pads and sells them for coins. The price shown by init() and the
 * one charged on a press are both kPadsPrice, so card and sale cannot disagree.
 */
#include "ui/ShopItemPads.h"

#include "core/EquipmentFigures.h"
#include "core/GameEngine.h"
#include "ui/Initialised.h"
#include "ui/ShopAmounts.h"

ShopItemPads* ShopItemPads::create()
{
    return initialised(new ShopItemPads(), [](ShopItemPads* item) { return item->init(); });
}

bool ShopItemPads::init()
{
    if (!initCard("shop-pads.png", "LOC_IAP_TITLE_PADS", "LOC_IAP_AMOUNT_PADS", kPadsUses, 127)) {
        return false;
    }
    // Price and effect line go on only after initCard() has succeeded.
    addCoinPrice(kPadsPrice);
    addEffectLine("LOC_IAP_EFFECT_PADS", {equipment::padsLargerPercent(), equipment::lowShotPercent()});
    return true;
}

void ShopItemPads::buyButtonClicked()
{
    buyForCoins(kPadsPrice, &GameEngine::sellPads, "LOC_HINT_NOT_ENOUGH_COINS_PADS");
}
