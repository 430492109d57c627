#pragma once

#include "ui/ShopItem.h"

/// Free coins for watching a rewarded video.
class ShopItemVideo : public ShopItem {
public:
    static ShopItemVideo* create();
    bool init() override;

    /// Starts the video when one is ready, else tells the player there is none.
    void buyButtonClicked() override;

protected:
    ShopItemVideo() = default;
};
