/*
 * Shows the shared interface widgets together on one screen, with the shop opening over them. init
 * works out the scales first, then builds the indicators, buttons, shop cards and popup in that
 * order; the popup comes after the indicators because the shop is given their hint box. Presses on
 * the indicators open the shop at the matching page, and the other buttons replay an animation,
 * flip a toggle or launch fireworks. A widget that cannot be created is left out and the rest
 * still appear.
 */
#include "app/desktop/catalogue/GalleryScene.h"

#include "economy/Iap.h"
#include "economy/IapProduct.h"
#include "core/text/Localizer.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"
#include "ui/DimmNode.h"
#include "ui/FireWorkParticles.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/IndicatorVideo.h"
#include "ui/OnOffButton.h"
#include "ui/ScoreBubble.h"
#include "ui/Shop.h"
#include "ui/ShopItemCoins.h"
#include "ui/ShopItemPads.h"
#include "ui/ShopItemStick.h"
#include "ui/ShopItemVideo.h"
#include "ui/SpeechBubble.h"

#include <algorithm>
#include <memory>

using namespace stage;

namespace desktop {

namespace {

constexpr Color4B kBackground{24, 52, 82, 255};
// The shop's cards are shown at this share of their size, seven on the screen.
constexpr float kCardScale = 0.3f;
// The popup's layers count from here: the dimmer at 9, the shop at 10 and the hint at 11, all
// above the indicators at 5.
constexpr int kZPopup = 10;

} // namespace

// If the layer fails to build, the scene comes back empty rather than null.
Scene* GalleryScene::scene()
{
    Scene* scene = Scene::create();
    if (GalleryScene* layer = GalleryScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

// A failed init gives up the reference from new at once; a good layer is handed to the autorelease
// pool, and the scene that adds it keeps it alive.
GalleryScene* GalleryScene::create()
{
    auto* layer = new GalleryScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GalleryScene::init()
{
    if (!Layer::init()) {
        return false;
    }
    // The builders below fetch texts by key, so the texts must be loaded first.
    Localizer::instance()->setup();
    const Size window = Director::getInstance()->getWinSize();
    // Positions are written for a 720 by 480 design and stretch on each axis, while sizes use the
    // smaller factor to keep their proportions. A 1440 by 800 window gives 2 and 1.67, so widgets
    // grow by 1.67.
    mScaleX = window.width / 720;
    mScaleY = window.height / 480;
    mScale = std::min(mScaleX, mScaleY);
    addChild(LayerColor::create(kBackground), -1);
    addIndicators();
    addButtons();
    addShopCards();
    addPopup();
    return true;
}

// From design units to window units: in that window at(360, 200) is (720, 333).
Vec2 GalleryScene::at(float x, float y) const
{
    return Vec2(x * mScaleX, y * mScaleY);
}

void GalleryScene::addIndicators()
{
    Indicator* row[] = {
        IndicatorCoins::create(this, false, menu_selector(GalleryScene::onCoinsPressed)),
        IndicatorStick::create(this, menu_selector(GalleryScene::onStickPressed)),
        IndicatorPads::create(this, menu_selector(GalleryScene::onPadsPressed)),
        IndicatorVideo::create(this, menu_selector(GalleryScene::onVideoPressed)),
    };
    // Along the top edge, 2 design units apart, as the after-period screen has them.
    float left = 0;
    for (Indicator* indicator : row) {
        if (!indicator) {
            continue;
        }
        indicator->setOriginalScale(mScale);
        const Size size = indicator->getContentSize();
        left += 2 * mScaleX;
        // Positions are centres, and the content size is unscaled, hence the half size times
        // mScale. At scale 1 with two indicators 100 wide, the centres fall at 52 and 154, and
        // each top edge touches the window's.
        indicator->setPosition(Vec2(left + size.width * 0.5f * mScale, 480 * mScaleY - size.height * 0.5f * mScale));
        left += size.width * mScale;
        addChild(indicator, 5);
    }
    // The hint box starts just right of the row, so the row has to be laid out before it.
    mIndicatorsRight = left;

    if (IndicatorCoins* large = IndicatorCoins::create(this, true, menu_selector(GalleryScene::onCoinsPressed))) {
        large->setOriginalScale(mScale);
        large->setPosition(Vec2(2 * mScaleX + large->getContentSize().width * 0.5f * mScale, 372 * mScaleY));
        addChild(large, 5);
    }

    mHint = HintBox::create(mIndicatorsRight + mScaleX, 405 * mScaleY);
    if (mHint) {
        mHint->setText(Localizer::instance()->get("LOC_ERROR_LOADING_VIDEO_AD"));
        // Above the open shop, which tells its failures there.
        addChild(mHint, kZPopup + 1);
        mHint->animateShow(0);
    }
}

void GalleryScene::addButtons()
{
    if (ButtonItem* play = ButtonItem::create("Buttons-play.png", "Buttons-pause.png")) {
        play->setOriginalScale(0.4f * mScale);
        play->setPosition(at(200, 372));
        play->setCallback(this, callfunc_selector(GalleryScene::onPlayPressed));
        addChild(play);
    }
    mToggle = OnOffButton::create("Buttons-sound-on.png", "Buttons-sound-off.png");
    OnOffButton* off = OnOffButton::create("Buttons-sound-on.png", "Buttons-sound-off.png");
    // The two toggles show the on and off states side by side, so they are added as a pair or not
    // at all.
    if (mToggle && off) {
        mToggle->setOriginalScale(0.4f * mScale);
        mToggle->setPosition(at(270, 372));
        mToggle->setCallback(this, callfunc_selector(GalleryScene::onTogglePressed));
        addChild(mToggle);
        off->setOriginalScale(0.4f * mScale);
        off->setPosition(at(340, 372));
        off->setState(false);
        addChild(off);
    }
    if (ContinueButton* next = ContinueButton::create(this, menu_selector(GalleryScene::onContinuePressed))) {
        next->setScale(0.6f * mScale);
        next->setPosition(at(420, 372));
        addChild(next);
    }
    mScore = ScoreBubble::create(120);
    if (mScore) {
        mScore->setScale(0.8f * mScale);
        mScore->setPosition(at(560, 372));
        addChild(mScore);
        mScore->animate();
    }
    if (SpeechBubble* bubble = SpeechBubble::create(Localizer::instance()->get("LOC_DEFEND_NOW"))) {
        bubble->setFlipX(true);
        bubble->setScale(0.25f * mScale);
        bubble->setPosition(at(650, 365));
        addChild(bubble);
    }
    fireworks();
}

// Accepts null, so callers can pass the result of a create call straight in. Any scale the card
// had is replaced.
void GalleryScene::placeCard(Node* card, float x, float y)
{
    if (!card) {
        return;
    }
    card->setScale(kCardScale * mScale);
    card->setPosition(at(x, y));
    addChild(card);
}

void GalleryScene::addShopCards()
{
    // The coin pack in each display, from a product record made here: the store is not asked.
    std::unique_ptr<IapProduct> pack(
        create_iapproduct("1990000", "Coins", "\xE2\x82\xAC", Iap::getProductId(Iap::kProductTypeCoins), ""));
    const ShopItemCoins::Display displays[] = {ShopItemCoins::Display::kStoreUnavailable,
                                               ShopItemCoins::Display::kLoading, ShopItemCoins::Display::kOffered,
                                               ShopItemCoins::Display::kPending};
    // Four columns, 150 units apart: 135, 285, 435 and 585. The second row uses the same ones.
    float x = 135;
    for (ShopItemCoins::Display display : displays) {
        ShopItemCoins* card = ShopItemCoins::create();
        if (card) {
            // A pending purchase keeps the offer's texts under its spinner.
            card->show(ShopItemCoins::Display::kOffered, pack.get());
            card->show(display, pack.get());
        }
        placeCard(card, x, 270);
        x += 150;
    }
    placeCard(ShopItemVideo::create(), 135, 140);
    placeCard(ShopItemStick::create(), 285, 140);
    placeCard(ShopItemPads::create(), 435, 140);
    if (SpeechBubble* bubble = SpeechBubble::create(Localizer::instance()->get("LOC_RATEME_TEXT"))) {
        placeCard(bubble, 585, 140);
    }
}

void GalleryScene::addPopup()
{
    // Starts hidden; openShop and closeShop switch it together with the shop.
    mDimm = DimmNode::create(Color4F{0, 0, 0, 0.5f});
    if (mDimm) {
        mDimm->setVisible(false);
        addChild(mDimm, kZPopup - 1);
    }
    mShop = Shop::create(mHint);
    if (mShop) {
        mShop->setPosition(at(360, 200));
        mShop->setCloseCallback(this, callfunc_selector(GalleryScene::onShopClosePressed));
        addChild(mShop, kZPopup);
    }
}

// The indicators reach this with their own page. Without a shop nothing happens, and the screen is
// not dimmed either.
void GalleryScene::openShop(int page)
{
    if (!mShop) {
        return;
    }
    mShop->animateOpen(page);
    if (mDimm) {
        mDimm->setVisible(true);
    }
}

void GalleryScene::closeShop()
{
    // A shop at scale zero is already closed, so a repeated close does not start the animation
    // again.
    if (!mShop || mShop->getScale() <= 0) {
        return;
    }
    mShop->animateClose();
    if (mDimm) {
        mDimm->setVisible(false);
    }
}

void GalleryScene::onCoinsPressed(Ref* sender)
{
    openShop(kShopPageCoins);
}

void GalleryScene::onVideoPressed(Ref* sender)
{
    openShop(kShopPageVideo);
}

void GalleryScene::onStickPressed(Ref* sender)
{
    openShop(kShopPageStick);
}

void GalleryScene::onPadsPressed(Ref* sender)
{
    openShop(kShopPagePads);
}

void GalleryScene::onShopClosePressed()
{
    closeShop();
}

void GalleryScene::onPlayPressed()
{
    // The play button is wired before the score bubble is created, and the bubble may be absent.
    if (mScore) {
        mScore->animate();
    }
}

void GalleryScene::onTogglePressed()
{
    // No null check is needed: the callback is set only once mToggle is known to exist.
    mToggle->setState(!mToggle->getState());
}

void GalleryScene::onContinuePressed(Ref* sender)
{
    fireworks();
}

// Runs once while the buttons are built and again on each press of continue. Each call adds a new
// burst at the bottom centre, above the buttons and cards but below the indicators.
void GalleryScene::fireworks()
{
    if (FireWorkParticles* fireworks = FireWorkParticles::create()) {
        fireworks->setPosition(at(360, 20));
        addChild(fireworks, 1);
    }
}

} // namespace desktop
