/*
 * Drives a shop card from the state of one store product. Showing the card starts a download or a
 * poll if one is needed and calls updateItem, which picks a display; show then applies it to the
 * button, the labels and the dimming overlay. checkProducts and checkProductState wait for a
 * change, then stop themselves and call updateItem again. A purchase follows the same path:
 * buyButtonClicked starts it and checkProductState waits for its end.
 */
#include "ui/ShopItemCoins.h"

#include "core/GameEngine.h"
#include "economy/Iap.h"
#include "economy/IapProduct.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/CountText.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/ShopAmounts.h"

#include <sstream>

using namespace stage;

namespace {

constexpr float kPollSeconds = 1.0f;
constexpr float kSpinSeconds = 1.5f;
constexpr int kPending = 1;

// The price as the store's currency, a blank and the number as a stream prints a float
// (1.99, 0.99, 10).
std::string priceText(const IapProduct& product)
{
    std::ostringstream text;
    text << product.getCurrency() << ' ' << product.getPrice();
    return text.str();
}

// States 2 to 5 end the wait; with 0, 1 or 6 the poll keeps running.
bool hasEnded(int state)
{
    return state >= 2 && state <= 5;
}

} // namespace

ShopItemCoins* ShopItemCoins::create()
{
    return initialised(new ShopItemCoins(), [](ShopItemCoins* item) { return item->init(); });
}

bool ShopItemCoins::init()
{
    // The card comes first: addButtonText needs the buy button, and onCard the card picture, that
    // initCard creates.
    if (!initCard("shop-dollars.png", "LOC_IAP_TITLE_COINS", "LOC_IAP_AMOUNT_COINS", kCoinPackCoins, 255)) {
        return false;
    }
    mButtonLabel = addButtonText("");
    mOverlay = createCardPicture("bubble_dimm.png");
    mSpinner = Sprite::create("downloading.png");
    if (!mOverlay || !mSpinner) {
        return false;
    }
    const Size card = getContentSize();
    mOverlay->setPosition(Vec2(card.width * 0.5f, card.height * 0.5f));
    mOverlay->setOpacity(0);
    addChild(mOverlay, 2);
    // The overlay is cut as the card is: a place on the card is the same place on it.
    mSpinner->setPosition(onCard(0.5f, 0.62f));
    mSpinner->setScale(0.5f * screenScale());
    mSpinner->setOpacity(0);
    // The spin runs on even while unseen, as setDimmed only switches the opacity. 360 degrees in
    // 1.5 s makes 240 degrees a second.
    mSpinner->runAction(RepeatForever::create(RotateBy::create(kSpinSeconds, 360)));
    mOverlay->addChild(mSpinner);
    return true;
}

// Looked up anew on each call rather than kept in a field; callers must be ready for null.
IapProduct* ShopItemCoins::product()
{
    return GameEngine::getInstance()->getProduct(Iap::getProductId(Iap::kProductTypeCoins));
}

void ShopItemCoins::setVisible(bool visible)
{
    Node::setVisible(visible);
    if (!visible) {
        unschedule(schedule_selector(ShopItemCoins::checkProducts));
        unschedule(schedule_selector(ShopItemCoins::checkProductState));
        return;
    }
    GameEngine* engine = GameEngine::getInstance();
    if (IapProduct* pack = product(); !pack) {
        // Asked first, so showing the card again during a download does not start a second one.
        if (!engine->isLoadingProducts()) {
            engine->downloadProducts();
        }
        schedule(schedule_selector(ShopItemCoins::checkProducts), kPollSeconds);
    } else if (pack->getState() == kPending) {
        schedule(schedule_selector(ShopItemCoins::checkProductState), kPollSeconds);
    }
    updateItem();
}

void ShopItemCoins::showUnavailable(const char* titleKey, bool spinner)
{
    mBuyButton->setEnabled(false);
    showAmountLine("");
    mButtonLabel->setString("0.00");
    fitButtonText(mButtonLabel);
    // No price to tell: the button with its placeholder stays out of sight.
    mBuyButton->setVisible(false);
    showTitle(Localizer::instance()->get(titleKey));
    setDimmed(true, spinner);
}

// Payments are asked about before the product, so an unavailable store wins over a pack already
// loaded. With neither pack nor download the card keeps its last display. States other than
// kPending, ended ones included, show the offer.
void ShopItemCoins::updateItem()
{
    if (!Iap::canMakePayments()) {
        show(Display::kStoreUnavailable, nullptr);
        return;
    }
    IapProduct* pack = product();
    if (!pack) {
        if (GameEngine::getInstance()->isLoadingProducts()) {
            show(Display::kLoading, nullptr);
        }
        return;
    }
    show(pack->getState() == kPending ? Display::kPending : Display::kOffered, pack);
}

// Only fills the strings; the labels take them when show reaches kOffered.
void ShopItemCoins::storeTexts(const IapProduct& pack)
{
    setTitle(Localizer::instance()->get("LOC_IAP_TITLE_COINS"));
    setPrice(priceText(pack));
    setDescription(formatCount(Localizer::instance()->getCounted("LOC_IAP_AMOUNT_COINS", kCoinPackCoins), kCoinPackCoins, 255));
}

void ShopItemCoins::show(Display display, const IapProduct* pack)
{
    switch (display) {
    case Display::kStoreUnavailable:
        showUnavailable("LOC_STORE_NOT_AVAILABLE", false);
        return;
    case Display::kLoading:
        showUnavailable("LOC_IAP_LOADING", true);
        return;
    case Display::kPending:
        if (pack) {
            storeTexts(*pack);
        }
        mBuyButton->setEnabled(false);
        mBuyButton->setVisible(true);
        setDimmed(true, true);
        return;
    case Display::kOffered:
        if (pack) {
            storeTexts(*pack);
        }
        mBuyButton->setEnabled(true);
        mBuyButton->setVisible(true);
        mButtonLabel->setString(mPriceText);
        fitButtonText(mButtonLabel);
        showTitle(mTitleText);
        showAmountLine(mAmountText);
        setDimmed(false, false);
        return;
    }
}

void ShopItemCoins::setDimmed(bool dimmed, bool spinner)
{
    mOverlay->setOpacity(dimmed ? 255 : 0);
    mSpinner->setOpacity(spinner ? 255 : 0);
}

void ShopItemCoins::checkProducts(float dt)
{
    if (product()) {
        unschedule(schedule_selector(ShopItemCoins::checkProducts));
        updateItem();
    }
}

// A product that is missing or has not ended leaves the poll running for another second.
void ShopItemCoins::checkProductState(float dt)
{
    if (IapProduct* pack = product(); pack && hasEnded(pack->getState())) {
        unschedule(schedule_selector(ShopItemCoins::checkProductState));
        updateItem();
    }
}

void ShopItemCoins::buyButtonClicked()
{
    if (!Iap::canMakePayments()) {
        showFailure("LOC_STORE_NOT_AVAILABLE");
        return;
    }
    IapProduct* pack = product();
    if (!pack || pack->getId().empty()) {
        return;
    }
    // Started before updateItem, so a state that is already pending dims the card at once. If the
    // purchase has ended by then, the poll's first check finds a state from 2 to 5 and stops.
    GameEngine::getInstance()->makePurchase(pack->getId());
    updateItem();
    schedule(schedule_selector(ShopItemCoins::checkProductState), kPollSeconds);
}

const std::string& ShopItemCoins::getButtonText() const
{
    return mButtonLabel->getString();
}

bool ShopItemCoins::isDimmed() const
{
    // Read back from the opacity, which setDimmed sets to 0 or 255, so no separate flag has to be
    // kept in step.
    return mOverlay->getOpacity() == 255;
}

bool ShopItemCoins::isSpinnerOn() const
{
    return mSpinner->getOpacity() == 255;
}
