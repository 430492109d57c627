#include "ui/Indicator.h"

#include "core/GameEngine.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Fonts.h"

#include <algorithm>
#include <cstdio>

using namespace stage;

namespace {

constexpr float kLabelScale = 0.75f;
constexpr float kPollSeconds = 0.5f;
constexpr float kPopFrom = 0.3f;
constexpr float kPopSeconds = 0.5f;
constexpr float kTapScale = 1.1f;
// The widest number the value plates are laid out for, in label points.
constexpr float kValueWidth = 56;
// The icon after a fixed text: its height and the gap before it, as shares of the text's height;
// and the most of the plate's height the text and icon take.
constexpr float kTextIconHeight = 0.8f;
constexpr float kTextIconGap = 0.12f;
constexpr float kFixedTextHeight = 0.8f;

} // namespace

bool Indicator::initIndicator(const IndicatorLook& look, Ref* target, SEL_MenuHandler callback)
{
    if (!Node::init()) {
        return false;
    }
    mLook = look;
    // The label keeps its own copy of the text; the caller's may not outlive this call.
    mLook.fixedText = nullptr;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hud.plist");
    mPlate = look.plateFile ? Sprite::create(look.plateFile) : Sprite::createWithSpriteFrameName(look.plateFrame);
    mIconBackground = Sprite::createWithSpriteFrameName("hud-icon-bg.png");
    Sprite* icon = Sprite::createWithSpriteFrameName(look.iconFrame);
    if (!mPlate || !mIconBackground || !icon) {
        logInfo("Indicator", "init: the pictures of the indicator are missing");
        return false;
    }
    const Size plate = mPlate->getContentSize();
    const Size iconBackground = mIconBackground->getContentSize();
    // The icon sits flush with the plate's left edge, vertically centred.
    mIconBackground->setPosition(Vec2(iconBackground.width * 0.5f, plate.height * 0.5f));
    mPlate->addChild(mIconBackground);
    icon->setPosition(Vec2(iconBackground.width * 0.5f, iconBackground.height * 0.5f));
    mIconBackground->addChild(icon);
    mLabel = Label::create(look.value ? "0" : look.fixedText, kSystemFont, 30);
    mLabel->setScale(kLabelScale);
    mLabel->setPosition(Vec2(look.labelX, plate.height * 0.5f));
    mPlate->addChild(mLabel, 1);
    if (look.textIconFrame) {
        mTextIcon = Sprite::createWithSpriteFrameName(look.textIconFrame);
        if (mTextIcon) {
            mPlate->addChild(mTextIcon, 1);
            setString(look.fixedText);
        }
    }

    setContentSize(Size(plate.width, iconBackground.height));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    mPlate->setPosition(Vec2(plate.width * 0.5f, iconBackground.height * 0.5f));
    addChild(mPlate);

    if (look.value) {
        mValue = readValue();
        showValue(mValue);
        schedule(schedule_selector(Indicator::updateValue), kPollSeconds);
    }
    mCallback = {target, callback};
    return true;
}

int Indicator::readValue() const
{
    // Needs mLook.value to be set, since a call through a null member pointer is undefined; the
    // poll is scheduled only in that case.
    return (GameEngine::getInstance()->*mLook.value)();
}

void Indicator::showValue(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setString(text);
}

float Indicator::labelScale() const
{
    if (mLook.value) {
        // Value plates are made for a fixed number width, whatever the text.
        return std::min(kLabelScale, (mPlate->getContentSize().width * mPlate->getScaleX() - 2) / kValueWidth);
    }
    const Size text = mLabel->getContentSize();
    if (text.width <= 0) {
        return kLabelScale;
    }
    const float room = mPlate->getContentSize().width - mIconBackground->getContentSize().width - 2;
    if (!mTextIcon || mTextIcon->getContentSize().height <= 0) {
        return room / text.width;
    }
    // The text and its icon share the room, no taller than the plate allows.
    const Size icon = mTextIcon->getContentSize();
    const float width = text.width + text.height * (kTextIconGap + kTextIconHeight * icon.width / icon.height);
    return std::min(room / width, kFixedTextHeight * mPlate->getContentSize().height / text.height);
}

void Indicator::placeTextIcon()
{
    if (!mTextIcon || mTextIcon->getContentSize().height <= 0) {
        return;
    }
    const Size text = mLabel->getContentSize() * mLabelScale;
    const Size icon = mTextIcon->getContentSize();
    mTextIcon->setScale(kTextIconHeight * text.height / icon.height);
    const float iconWidth = icon.width * mTextIcon->getScale();
    const float gap = kTextIconGap * text.height;
    // The pair is centred where a label alone would be.
    const float left = mLook.labelX - (text.width + gap + iconWidth) * 0.5f;
    const float y = mLabel->getPositionY();
    mLabel->setPositionX(left + text.width * 0.5f);
    mTextIcon->setPosition(Vec2(left + text.width + gap + iconWidth * 0.5f, y));
}

void Indicator::setString(const char* text)
{
    mLabel->setString(text ? text : "");
    mLabelScale = labelScale();
    mLabel->stopAllActions();
    mLabel->setScale(mLabelScale);
    placeTextIcon();
}

const std::string& Indicator::getString() const
{
    return mLabel->getString();
}

void Indicator::updateValue(float dt)
{
    int value = readValue();
    if (value == mValue) {
        return;
    }
    // Compared while mValue still holds the old number; a fall pops the label without a sound.
    if (value > mValue && mLook.riseSound) {
        (Soundmanager::sharedSoundmanager()->*mLook.riseSound)();
    }
    mValue = value;
    showValue(value);
    // The pop springs to the resting scale, so a change during a pop never leaves it small.
    mLabel->setScale(mLabelScale * kPopFrom);
    // showValue has already stopped an earlier pop and refreshed mLabelScale; with 0.75 the label
    // springs from 0.225 back to 0.75.
    mLabel->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, mLabelScale)));
}

void Indicator::onPressed()
{
    // Without both a target and a selector the tap does not even bounce.
    if (!mCallback) {
        return;
    }
    bounce(mOriginalScale, kTapScale);
    mCallback(this);
}
