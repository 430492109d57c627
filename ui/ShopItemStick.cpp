/*
 * Builds the shop card for the stick and sells it for coins. create() hands a new card to init(),
 * and each later press passes kStickPrice, the same constant the card shows, to buyForCoins().
 */
#include "ui/ShopItemStick.h"

#include "core/EquipmentFigures.h"
#include "core/GameEngine.h"
#include "ui/Initialised.h"
#include "ui/ShopAmounts.h"

ShopItemStick* ShopItemStick::create()
{
    return initialised(new ShopItemStick(), [](ShopItemStick* item) { return item->init(); });
}

bool ShopItemStick::init()
{
    if (!initCard("shop-sticks.png", "LOC_IAP_TITLE_STICK", "LOC_IAP_AMOUNT_STICK", kStickUses, 127)) {
        return false;
    }
    addCoinPrice(kStickPrice);
    addEffectLine("LOC_IAP_EFFECT_STICK", {equipment::stickAimSmallerPercent()});
    return true;
}

void ShopItemStick::buyButtonClicked()
{
    buyForCoins(kStickPrice, &GameEngine::sellStick, "LOC_HINT_NOT_ENOUGH_COINS_STICK");
}
