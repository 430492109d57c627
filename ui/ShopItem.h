#pragma once

#include "stage/scene/Node.h"

#include <initializer_list>
#include <string>

class ButtonItem;
class GameEngine;
class HintBox;

namespace stage {
class Label;
class Sprite;
}

/// One card of the shop: the bubble picture with the item's picture, title, amount line and a
/// buy button. The node is as big as the card and centred on its position. Failures are told in
/// the screen's hint box with the alert sound; without a hint box the card stays silent.
class ShopItem : public stage::Node {
public:
    void setHintbox(HintBox* hint) { mHint = hint; }
    /// The buy button's call-back.
    virtual void buyButtonClicked() = 0;

    ButtonItem* getBuyButton() const { return mBuyButton; }
    /// An offer in coins the player can pay now; items sold otherwise are always affordable.
    bool isAffordable() const;
    /// The buy button shows the greyed look of a price out of reach.
    bool looksUnaffordable() const;
    const std::string& getTitle() const;
    const std::string& getAmountLine() const;
    /// What the item does, in numbers (empty on the coin pages).
    const std::string& getEffectLine() const;

protected:
    ShopItem() = default;

    /// Builds the card: picture frame of "shop.plist", the localised title, and the amount line
    /// made from the localised `amountKey` and `amount`, cut to `amountLimit` bytes.
    bool initCard(const char* pictureFrame, const char* titleKey, const char* amountKey, int amount,
                  std::size_t amountLimit);
    /// A white label in the middle of the buy button.
    stage::Label* addButtonText(const std::string& text);
    /// The coin icon and the price in coins on the buy button, greyed while the player has fewer
    /// coins (looked at twice a second and after every press).
    void addCoinPrice(int price);
    /// Under the buy button, the localised `key` with `figures` for its "%d"s: what the item
    /// does, so that a player can judge the purchase.
    void addEffectLine(const char* key, std::initializer_list<int> figures);
    /// A picture of the card's kind ("bubble.png", "bubble_dimm.png") cut to the bubble's body.
    static stage::Sprite* createCardPicture(const char* file);
    /// A place on the card given as shares of the whole bubble picture (tail included).
    stage::Vec2 onCard(float x, float y) const;
    /// Sells with `sell` when the player has `price` coins, else tells `hintKey`.
    void buyForCoins(int price, void (GameEngine::*sell)(), const char* hintKey);
    /// The localised `key` in the hint box for 2 s, with the alert sound.
    void showFailure(const char* key);

    void showTitle(const std::string& text);
    void showAmountLine(const std::string& text);
    /// Fits a button label into the button after its text changed.
    void fitButtonText(stage::Label* label);

    stage::Sprite* mCard = nullptr;
    ButtonItem* mBuyButton = nullptr;
    HintBox* mHint = nullptr;

private:
    void showAffordable();
    void checkAffordable(float dt);

    stage::Label* mTitle = nullptr;
    stage::Label* mAmount = nullptr;
    stage::Label* mEffect = nullptr;
    // The offer in coins (0: the item is not sold for coins).
    int mCoinPrice = 0;
    stage::Sprite* mCoinIcon = nullptr;
    stage::Label* mPriceLabel = nullptr;
    stage::Sprite* mInactiveButton = nullptr;
};
