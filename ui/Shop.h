#pragma once

#include "stage/scene/Node.h"
#include "ui/OwnerCallback.h"

#include <array>

class ButtonItem;
class HintBox;
class ShopItem;

/// The shop's pages, in the order the arrows ring through them.
enum ShopPage : int {
    kShopPageCoins = 0, ///< the coin pack sold in the store
    kShopPageVideo = 1, ///< free coins for a rewarded video
    kShopPageStick = 2, ///< the professional stick
    kShopPagePads = 3,  ///< the professional pads
    kShopPageCount = 4,
};

/// The shop: a pop-up card a screen keeps closed (scale 0) and opens at one of its four pages
/// (ShopPage). Arrows page through them in a ring; the close button calls the screen back,
/// which closes it. Closing it takes the hint of a page's failure away with it.
/// The node is as big as one card and centred on its position; open, it is drawn at 0.8 × the
/// screen's uniform scale.
class Shop : public stage::Node {
public:
    /// `hint` is the screen's hint box for the pages' failures; it may be null (silent pages).
    static Shop* create(HintBox* hint);
    bool init(HintBox* hint);

    /// Pops open (0.2 s, back-out) at `page`.
    void animateOpen(int page);
    /// Pops closed (0.2 s, back-in); the pages keep their visibility.
    void animateClose();
    /// Shows one page alone; a number that is no page hides all four and keeps the page.
    void setItem(int page);
    void leftClicked();
    void rightClicked();
    void setCloseCallback(stage::Ref* target, stage::SEL_CallFunc callback);

    int getPage() const { return mPage; }
    ShopItem* getItem(int page) const;
    ButtonItem* getCloseButton() const { return mCloseButton; }
    ButtonItem* getLeftArrow() const { return mLeftArrow; }
    ButtonItem* getRightArrow() const { return mRightArrow; }

protected:
    Shop() = default;

private:
    ButtonItem* addArrow(stage::SEL_CallFunc callback, float side);

    int mPage = 0;
    float mLayoutScale = 1;
    std::array<ShopItem*, kShopPageCount> mItems{};
    ButtonItem* mLeftArrow = nullptr;
    ButtonItem* mRightArrow = nullptr;
    ButtonItem* mCloseButton = nullptr;
    HintBox* mHint = nullptr;
};
