#pragma once

#include "stage/scene/Node.h"
#include "ui/OwnerCallback.h"

#include <array>

class ButtonItem;
class HintBox;
class ShopItem;

/// The shop: a pop-up card a screen keeps closed (scale 0) and opens at one of four pages, the
/// coin pack (0), free coins for a video (1), the professional stick (2) and pads (3). Arrows
/// page through them in a ring; the close button calls the screen back, which closes it.
/// The node is as big as one card and centred on its position; open, it is drawn at 0.8 × the
/// screen's uniform scale.
class Shop : public stage::Node {
public:
    static constexpr int kPageCount = 4;

    /// `hint` is the screen's hint box for the pages' failures; it may be null (silent pages).
    static Shop* create(HintBox* hint);
    bool init(HintBox* hint);

    /// Pops open (0.2 s, back-out) at `page`.
    void animateOpen(int page);
    /// Pops closed (0.2 s, back-in); the pages keep their visibility.
    void animateClose();
    /// Shows page 0–3 alone; any other number hides all four and keeps the page.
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
    std::array<ShopItem*, kPageCount> mItems{};
    ButtonItem* mLeftArrow = nullptr;
    ButtonItem* mRightArrow = nullptr;
    ButtonItem* mCloseButton = nullptr;
};
