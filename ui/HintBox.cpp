/*
 * Stretches a background picture and shrinks a label to one box size, then moves the whole node
 * between a hidden and a shown position computed from that size. Showing can queue its own hide,
 * and hiding can end in the owner's call-back. Each of these moves first stops the node's running
 * actions, so at most one slide is under way. The showing flag is static and so common to all
 * boxes.
 */
#include "ui/HintBox.h"

#include "stage/action/Actions.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LabelText.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTextFraction = 0.9f;

} // namespace

bool HintBox::sHintShowing = false;

HintBox* HintBox::create(float marginX, float marginY)
{
    return initialised(new HintBox(), [&](HintBox* box) { return box->init(marginX, marginY); });
}

bool HintBox::init(float marginX, float marginY)
{
    if (!Node::init()) {
        return false;
    }
    const Vec2 factors = screenFactors();
    mScreenX = factors.x;
    mScreenY = factors.y;
    mBackground = Sprite::create("hint-blue-bg.png");
    if (!mBackground) {
        return false;
    }
    mLabel = Label::create("", kSystemFont, 30);
    mLabel->setColor(Color3B::white());
    centreOn(this, mBackground);
    addChild(mLabel, 1);
    // Needs the background and the label in place, since it positions both, and must precede
    // setPosition below, because the hidden position depends on the content size.
    setBoxSize(Size(mScreenX * 719 - marginX, mScreenY * 479 - marginY));
    // A new box clears the shared flag, whatever an earlier box left in it.
    sHintShowing = false;
    setPosition(getHiddenPosition());
    return true;
}

void HintBox::setBoxSize(const Size& size)
{
    const Size picture = mBackground->getContentSize();
    // A picture 100 wide in a strip 719 wide is scaled by 7.19; one without width keeps scale 1,
    // which avoids dividing by zero.
    mBackground->setScaleX(picture.width > 0 ? size.width / picture.width : 1);
    mBackground->setScaleY(picture.height > 0 ? size.height / picture.height : 1);
    setContentSize(size);
    mBackground->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    mLabel->setPosition(mBackground->getPosition());
    fitText();
}

void HintBox::setText(const char* text)
{
    if (replaceText(mLabel, text)) {
        fitText();
    }
}

const std::string& HintBox::getText() const
{
    return mLabel->getString();
}

void HintBox::fitText()
{
    // A label 1000 wide in a strip 719 wide gets about 0.65 (0.9 × 719 / 1000), unless its height
    // needs less.
    mLabel->setScale(fitScale(mLabel->getContentSize(), getContentSize(), kTextFraction, 1));
}

Vec2 HintBox::getHiddenPosition() const
{
    const Size size = getContentSize();
    // The position is the centre, so half the width is added to put the left edge on the window's
    // right border: at factor 1 and width 700, x is 1070 and the left edge 720.
    return Vec2(mScreenX * 720 + size.width * 0.5f, mScreenY * 479 - size.height * 0.5f);
}

Vec2 HintBox::getShownPosition() const
{
    const Size size = getContentSize();
    return Vec2(mScreenX * 719 - size.width * 0.5f, mScreenY * 479 - size.height * 0.5f);
}

void HintBox::animateShow(float delay)
{
    stopAllActions();
    setPosition(getHiddenPosition());
    sHintShowing = true;
    ActionInterval* slideIn = EaseBackOut::create(MoveTo::create(kSlideSeconds, getShownPosition()));
    // A delay of zero or less queues no hide; the strip then stays until animateHide or hide is
    // called.
    if (delay > 0) {
        runAction(Sequence::create(slideIn, DelayTime::create(delay),
                                   CallFunc::create(this, callfunc_selector(HintBox::animateHide))));
    } else {
        runAction(slideIn);
    }
}

void HintBox::animateHide()
{
    // Falls as the slide out begins, not when it ends.
    sHintShowing = false;
    // A pending automatic hide must not slide out (and call back) a second time.
    stopAllActions();
    ActionInterval* slideOut = EaseBackIn::create(MoveTo::create(kSlideSeconds, getHiddenPosition()));
    // Whether to call back is decided here, but mCallback is read when the slide ends, so one
    // replaced meanwhile is the one called.
    if (mCallback) {
        runAction(Sequence::createWithTwoActions(slideOut, CallFunc::create([this] { mCallback(); })));
    } else {
        runAction(slideOut);
    }
}

void HintBox::hide()
{
    // Also drops a queued automatic hide or a call-back still waiting for its slide to end.
    stopAllActions();
    setPosition(getHiddenPosition());
}

bool HintBox::isAnimating()
{
    return sHintShowing;
}

void HintBox::setAutohideCallback(Ref* target, SEL_CallFunc callback)
{
    mCallback = {target, callback};
}
