/*
 * Keeps four cards stacked on one spot and shows one at a time, popping the whole node between
 * scale 0 and its open size. init builds the cards, arrows and close button; after that the arrows
 * and animateOpen go through setItem, which sets the cards' visibility and remembers the page in
 * mPage. Visibility does more than drawing: the coin card's setVisible also starts and stops its
 * store polls. init must have succeeded first, since setItem and setCloseCallback use the cards
 * and the button without null checks.
 */
#include "ui/Shop.h"

#include "stage/action/Actions.h"
#include "stage/render/SpriteFrameCache.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/ShopItemCoins.h"
#include "ui/ShopItemPads.h"
#include "ui/ShopItemStick.h"
#include "ui/ShopItemVideo.h"

using namespace stage;

namespace {

constexpr float kOpenScale = 0.8f;
constexpr float kPopSeconds = 0.2f;
// The arrows sit a little above the card's middle.
constexpr float kArrowRise = 20;

} // namespace

Shop* Shop::create(HintBox* hint)
{
    return initialised(new Shop(), [&](Shop* shop) { return shop->init(hint); });
}

bool Shop::init(HintBox* hint)
{
    if (!Node::init()) {
        return false;
    }
    mLayoutScale = screenScale();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shop.plist");
    mItems[kShopPageCoins] = ShopItemCoins::create();
    mItems[kShopPageVideo] = ShopItemVideo::create();
    mItems[kShopPageStick] = ShopItemStick::create();
    mItems[kShopPagePads] = ShopItemPads::create();
    // One missing card fails the whole shop here, before the first card's size is read.
    for (ShopItem* item : mItems) {
        if (!item) {
            return false;
        }
    }
    // The node is one card big; every card lies on it.
    const Size card = mItems[kShopPageCoins]->getContentSize();
    setContentSize(card);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2 centre(card.width * 0.5f, card.height * 0.5f);
    mHint = hint;
    for (ShopItem* item : mItems) {
        item->setHintbox(hint);
        item->setPosition(centre);
        addChild(item);
    }

    mLeftArrow = addArrow(callfunc_selector(Shop::leftClicked), -1);
    mRightArrow = addArrow(callfunc_selector(Shop::rightClicked), 1);
    if (!mLeftArrow || !mRightArrow) {
        return false;
    }
    mRightArrow->setFlipX(true);

    mCloseButton = ButtonItem::createWithSpriteFrame(
        SpriteFrameCache::getInstance()->spriteFrameByName("shop-close-btn.png"), nullptr);
    if (!mCloseButton) {
        return false;
    }
    mCloseButton->setPosition(centre + Vec2(card.width * 0.5f - 20, card.height * 0.5f - 10));
    addChild(mCloseButton, 3);

    // Closed by scale, not by visibility; no page is chosen until animateOpen or setItem is
    // called.
    setScale(0);
    return true;
}

ButtonItem* Shop::addArrow(SEL_CallFunc callback, float side)
{
    ButtonItem* arrow = ButtonItem::create("arrow-left.png", nullptr);
    if (!arrow) {
        return nullptr;
    }
    const Size card = getContentSize();
    const float halfArrow = arrow->getContentSize().width * arrow->getScaleX() * 0.5f;
    // A side of -1 or 1 moves the arrow half a card plus half an arrow from the middle: with a
    // card 400 wide and halfArrow 30, x is -30 or 430, just outside the card.
    arrow->setPosition(Vec2(card.width * 0.5f + side * (card.width * 0.5f + halfArrow), card.height * 0.5f + kArrowRise));
    arrow->setCallback(this, callback);
    addChild(arrow);
    return arrow;
}

ShopItem* Shop::getItem(int page) const
{
    return page >= 0 && page < kShopPageCount ? mItems[page] : nullptr;
}

void Shop::setItem(int page)
{
    // With page 2 open, setItem(9) hides the cards but mPage stays 2, so a right click then shows
    // page 3.
    bool valid = page >= 0 && page < kShopPageCount;
    if (valid) {
        mPage = page;
    }
    for (int i = 0; i < kShopPageCount; ++i) {
        mItems[i]->setVisible(valid && i == page);
    }
}

void Shop::leftClicked()
{
    mPage = mPage <= 0 ? kShopPageCount - 1 : mPage - 1;
    setItem(mPage);
}

void Shop::rightClicked()
{
    mPage = mPage >= kShopPageCount - 1 ? 0 : mPage + 1;
    setItem(mPage);
}

void Shop::setCloseCallback(Ref* target, SEL_CallFunc callback)
{
    mCloseButton->setCallback(target, callback);
}

void Shop::animateOpen(int page)
{
    stopAllActions();
    setScale(0);
    setItem(page);
    runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, kOpenScale * mLayoutScale)));
}

void Shop::animateClose()
{
    stopAllActions();
    // Starts from the full open size even when the opening pop was cut short, so the closing pop
    // does not depend on where that one stopped.
    setScale(kOpenScale * mLayoutScale);
    runAction(EaseBackIn::create(ScaleTo::create(kPopSeconds, 0)));
    // A page's failure ("not enough coins") goes with the page: left up, it would lie over the
    // screen's top-right buttons.
    if (mHint && HintBox::isAnimating()) {
        mHint->animateHide();
    }
}
