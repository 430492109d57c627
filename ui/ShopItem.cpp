#include "ui/ShopItem.h"

#include "core/GameEngine.h"
#include "core/text/Localizer.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/CountText.h"
#include "ui/Fonts.h"
#include "ui/HintBox.h"
#include "platform/sound/Soundmanager.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

#include <algorithm>

using namespace stage;

namespace {

// The price and the coin of an offer the player cannot pay: faded on the grey button.
constexpr Color3B kUnaffordableInk{225, 228, 232};
constexpr Color3B kUnaffordableCoin{150, 150, 150};
constexpr float kLineScale = 0.75f;
constexpr float kHintSeconds = 2.0f;
// The effect line: smaller than the amount line, under the buy button, clear of the card's rim
// (its inner edge this far in from the body's foot).
constexpr float kEffectScale = 0.4f;
constexpr float kCardRim = 8;
constexpr std::size_t kEffectLimit = 127;
// Long translations are shrunk to this share of the card's (or the button's) width: the pictures
// have rounded ends and a margin of their own.
constexpr float kTextFraction = 0.8f;
// The share of the bubble picture that its body fills, from the top; the tail below is left
// out, since a card in the shop speaks for nobody.
constexpr float kBodyShare = 304.0f / 360.0f;
// How often an offer in coins looks again whether the player can pay it.
constexpr float kAffordPollSeconds = 0.5f;

Label* makeLine(const std::string& text, float fontSize, float scale, const Color3B& color)
{
    Label* label = Label::create(text, kSystemFont, fontSize);
    label->setScale(scale);
    label->setColor(color);
    return label;
}

// Shrinks a label to 80 % of `width` when its text is wider; it never grows past `scale`.
void fitWidth(Label* label, float width, float scale)
{
    // With a width of 300 the limit is 240: a text 480 wide gets 240 / 480 = 0.5, while one 200
    // wide would get 1.2 and is held at `scale`. The result replaces the old scale, so fitting
    // again does not shrink the label further. An empty text simply takes `scale`.
    const float textWidth = label->getContentSize().width;
    label->setScale(textWidth > 0 ? std::min(scale, kTextFraction * width / textWidth) : scale);
}

} // namespace

Sprite* ShopItem::createCardPicture(const char* file)
{
    Sprite* picture = Sprite::create(file);
    if (picture) {
        const Size full = picture->getContentSize();
        picture->setTextureRect(Rect(0, 0, full.width, full.height * kBodyShare));
    }
    return picture;
}

Vec2 ShopItem::onCard(float x, float y) const
{
    // Places are given on the whole bubble picture, whose lower part the card leaves out.
    const Size card = mCard->getContentSize();
    const float fullHeight = card.height / kBodyShare;
    return Vec2(card.width * x, fullHeight * y - (fullHeight - card.height));
}

bool ShopItem::initCard(const char* pictureFrame, const char* titleKey, const char* amountKey, int amount,
                        std::size_t amountLimit)
{
    if (!Node::init()) {
        return false;
    }
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shop.plist");
    mCard = createCardPicture("bubble.png");
    Sprite* picture = Sprite::createWithSpriteFrameName(pictureFrame);
    mBuyButton = ButtonItem::createWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName("shop-buy-btn.png"),
                                                   nullptr);
    if (!mCard || !picture || !mBuyButton) {
        return false;
    }
    centreOn(this, mCard);
    picture->setPosition(onCard(0.5f, 0.65f));
    mCard->addChild(picture);

    mTitle = makeLine("", 35, 1, palette::kBlue);
    mTitle->setPosition(onCard(0.5f, 0.87f));
    mCard->addChild(mTitle);
    showTitle(Localizer::instance()->get(titleKey));

    mAmount = makeLine("", 40, kLineScale, palette::kBlue);
    mAmount->setPosition(onCard(0.5f, 0.45f));
    mCard->addChild(mAmount);
    showAmountLine(formatCount(Localizer::instance()->getCounted(amountKey, amount), amount, amountLimit));

    mBuyButton->setPosition(onCard(0.5f, 0.32f));
    mBuyButton->setCallback(this, callfunc_selector(ShopItem::buyButtonClicked));
    mCard->addChild(mBuyButton);
    return true;
}

void ShopItem::showTitle(const std::string& text)
{
    mTitle->setString(text);
    fitWidth(mTitle, mCard->getContentSize().width, 1);
}

void ShopItem::showAmountLine(const std::string& text)
{
    mAmount->setString(text);
    fitWidth(mAmount, mCard->getContentSize().width, kLineScale);
}

const std::string& ShopItem::getTitle() const
{
    return mTitle->getString();
}

const std::string& ShopItem::getAmountLine() const
{
    return mAmount->getString();
}

const std::string& ShopItem::getEffectLine() const
{
    static const std::string kNone;
    return mEffect ? mEffect->getString() : kNone;
}

Label* ShopItem::addButtonText(const std::string& text)
{
    Label* label = makeLine(text, 40, kLineScale, Color3B::white());
    const Size button = mBuyButton->getContentSize();
    label->setPosition(Vec2(button.width * 0.5f, button.height * 0.5f));
    mBuyButton->addChild(label, 1);
    fitButtonText(label);
    // Returned so that a card can change the text later; it then has to call fitButtonText itself.
    return label;
}

void ShopItem::fitButtonText(Label* label)
{
    fitWidth(label, mBuyButton->getContentSize().width, kLineScale);
}

void ShopItem::addCoinPrice(int price)
{
    mCoinPrice = price;
    const Size button = mBuyButton->getContentSize();
    mCoinIcon = Sprite::createWithSpriteFrameName("shop-coins-icon.png");
    float iconRight = button.width * 0.5f;
    if (mCoinIcon) {
        mCoinIcon->setPosition(Vec2(button.width * 0.5f - 0.2f * button.width, button.height * 0.5f));
        mBuyButton->addChild(mCoinIcon, 1);
        iconRight = mCoinIcon->getPositionX() + mCoinIcon->getContentSize().width * 0.5f;
    }
    mPriceLabel = makeLine(std::to_string(price), 40, kLineScale, Color3B::white());
    mPriceLabel->setAnchorPoint(Vec2(0, 0.5f));
    mPriceLabel->setPosition(Vec2(iconRight + 5, button.height * 0.5f));
    mBuyButton->addChild(mPriceLabel, 1);
    mInactiveButton = Sprite::createWithSpriteFrameName("shop-buy-btn-inactive.png");
    if (mInactiveButton) {
        // Over the green picture and under the price: the button as the player cannot pay it.
        mInactiveButton->setPosition(Vec2(button.width * 0.5f, button.height * 0.5f));
        mBuyButton->addChild(mInactiveButton, 0);
    }
    showAffordable();
    schedule(schedule_selector(ShopItem::checkAffordable), kAffordPollSeconds);
}

bool ShopItem::isAffordable() const
{
    return GameEngine::getInstance()->getCoins() >= mCoinPrice;
}

bool ShopItem::looksUnaffordable() const
{
    return mInactiveButton && mInactiveButton->isVisible();
}

void ShopItem::showAffordable()
{
    // A price out of reach is greyed, yet still takes the tap that says what is missing.
    const bool affordable = isAffordable();
    if (mInactiveButton) {
        mInactiveButton->setVisible(!affordable);
    }
    const Color3B tone = affordable ? Color3B::white() : kUnaffordableInk;
    if (mPriceLabel) {
        mPriceLabel->setColor(tone);
    }
    if (mCoinIcon) {
        mCoinIcon->setColor(affordable ? Color3B::white() : kUnaffordableCoin);
    }
}

void ShopItem::checkAffordable(float)
{
    showAffordable();
}

void ShopItem::addEffectLine(const char* key, std::initializer_list<int> figures)
{
    mEffect = makeLine(formatCounts(Localizer::instance()->get(key), figures, kEffectLimit), 40, kEffectScale,
                       palette::kBlue);
    // In the middle of the band between the buy button and the card's rim.
    const float buttonBottom = mBuyButton->getPositionY() - mBuyButton->getContentSize().height * 0.5f;
    mEffect->setPosition(Vec2(mCard->getContentSize().width * 0.5f, (buttonBottom + kCardRim) / 2));
    mCard->addChild(mEffect);
    fitWidth(mEffect, mCard->getContentSize().width, kEffectScale);
}

void ShopItem::buyForCoins(int price, void (GameEngine::*sell)(), const char* hintKey)
{
    GameEngine* engine = GameEngine::getInstance();
    if (engine->getCoins() >= price) {
        (engine->*sell)();
    } else {
        showFailure(hintKey);
    }
    showAffordable();
}

void ShopItem::showFailure(const char* key)
{
    // The hint box is optional, and without one the alert sound is skipped as well.
    if (!mHint) {
        return;
    }
    // Set before the show, so the strip slides in with the new text already fitted.
    mHint->setText(Localizer::instance()->get(key));
    mHint->animateShow(kHintSeconds);
    Soundmanager::sharedSoundmanager()->onAlertSound();
}
