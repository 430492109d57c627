#pragma once

#include "ui/ShopItem.h"

/// The professional pads: 10 uses for 10 coins. Each press is one sale, as often as the coins allow.
class ShopItemPads : public ShopItem {
public:
    static ShopItemPads* create();
    bool init() override;

    void buyButtonClicked() override;

protected:
    ShopItemPads() = default;
};
