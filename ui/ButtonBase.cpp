#include "ui/ButtonBase.h"

#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/scene/ScrollView.h"
#include "ui/ButtonTouchRouter.h"

using namespace stage;

namespace {

constexpr float kPressSpringSeconds = 0.2f;

} // namespace

ButtonBase::ButtonBase() = default;

ButtonBase::~ButtonBase() = default;

void ButtonBase::setEnabled(bool enabled)
{
    mEnabled = enabled;
    if (!enabled) {
        setTrackedTouch(nullptr);
    }
}

void ButtonBase::setOriginalScale(float scale)
{
    mOriginalScale = scale;
    setScale(scale);
}

void ButtonBase::onEnter()
{
    Node::onEnter();
    ButtonTouchRouter::shared().add(this);
}

void ButtonBase::onExit()
{
    // Leaving drops the router's hold on a touch in progress: keep the node alive until onExit
    // returns.
    RefPtr<ButtonBase> self(this);
    setTrackedTouch(nullptr);
    ButtonTouchRouter::shared().remove(this);
    Node::onExit();
}

bool ButtonBase::isTouchOnButton(const Touch* touch) const
{
    const Vec2 location = touch->getLocation();
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
        // Rows scrolled out of a scroll view are cut from the picture: they take no taps either.
        if (auto* view = dynamic_cast<const ScrollView*>(node); view && !view->isPointInside(location)) {
            return false;
        }
    }
    return containsWorldPoint(location);
}

void ButtonBase::setTrackedTouch(Touch* touch)
{
    bool wasPressed = mTouch != nullptr;
    mTouch = touch;
    if (wasPressed || touch) {
        showPressed(touch != nullptr);
    }
}

bool ButtonBase::touchBegan(Touch* touch)
{
    if (mTouch || !mEnabled || !isRunning() || !isTouchOnButton(touch)) {
        return false;
    }
    setTrackedTouch(touch);
    return true;
}

void ButtonBase::touchMoved(Touch* touch)
{
    if (touch == mTouch) {
        showPressed(isTouchOnButton(touch));
    }
}

void ButtonBase::touchEnded(Touch* touch)
{
    if (touch != mTouch) {
        return;
    }
    bool onButton = isTouchOnButton(touch);
    setTrackedTouch(nullptr);
    if (onButton) {
        // The owner may remove the button or replace the scene from its call-back.
        RefPtr<ButtonBase> self(this);
        onPressed();
    }
}

void ButtonBase::touchCancelled(Touch* touch)
{
    if (touch == mTouch) {
        setTrackedTouch(nullptr);
    }
}

void ButtonBase::bounce(float restingScale, float factor, FiniteTimeAction* then)
{
    stopAllActions();
    setScale(restingScale * factor);
    ActionInterval* spring = EaseBackOut::create(ScaleTo::create(kPressSpringSeconds, restingScale));
    if (then) {
        runAction(Sequence::createWithTwoActions(spring, then));
    } else {
        runAction(spring);
    }
}
