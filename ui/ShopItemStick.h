#pragma once

#include "ui/ShopItem.h"

/// The professional stick: 15 uses for 30 coins. Each press is one sale, as often as the coins allow.
class ShopItemStick : public ShopItem {
public:
    static ShopItemStick* create();
    bool init() override;

    void buyButtonClicked() override;

protected:
    ShopItemStick() = default;
};
