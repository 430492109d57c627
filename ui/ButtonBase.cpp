#include "ui/ButtonBase.h"

#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/DrawingOrder.h"
#include "stage/scene/Scene.h"
#include "stage/scene/ScrollView.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace stage;

namespace {

constexpr float kPressSpringSeconds = 0.2f;

} // namespace

class ButtonBase::TouchRouter : public TouchDelegate {
public:
    static TouchRouter& shared()
    {
        static TouchRouter router;
        return router;
    }

    // Buttons are not retained here: a button always leaves the screen before it dies.
    void add(ButtonBase* button)
    {
        if (std::find(mButtons.begin(), mButtons.end(), button) == mButtons.end()) {
            mButtons.push_back(button);
        }
        // Asked every time: a director reset drops every receiver, buttons or not.
        TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
        if (!dispatcher->isRegistered(this)) {
            dispatcher->addTargetedDelegate(this, nullptr, kMenuHandlerPriority, true);
        }
    }

    void remove(ButtonBase* button)
    {
        mButtons.erase(std::remove(mButtons.begin(), mButtons.end(), button), mButtons.end());
        for (auto it = mOwners.begin(); it != mOwners.end();) {
            it = it->second.get() == button ? mOwners.erase(it) : std::next(it);
        }
        if (mButtons.empty()) {
            Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        }
    }

    // The topmost button that takes `touch`, so that the dispatcher offers the touch to this
    // receiver in that button's place among the screen's other receivers.
    const Node* nodeTakingTouch(const Touch* touch) const override { return buttonTaking(touch); }

    bool ccTouchBegan(Touch* touch, Event* event) override
    {
        ButtonBase* button = buttonTaking(touch);
        if (!button || !button->touchBegan(touch)) {
            return false;
        }
        mOwners[touch] = button;
        return true;
    }

    void ccTouchMoved(Touch* touch, Event* event) override
    {
        auto it = mOwners.find(touch);
        if (it != mOwners.end()) {
            it->second->touchMoved(touch);
        }
    }

    void ccTouchEnded(Touch* touch, Event* event) override
    {
        // Held across the call: the press may take the button off the screen.
        if (RefPtr<ButtonBase> owner = takeOwner(touch)) {
            owner->touchEnded(touch);
        }
    }

    void ccTouchCancelled(Touch* touch, Event* event) override
    {
        if (RefPtr<ButtonBase> owner = takeOwner(touch)) {
            owner->touchCancelled(touch);
        }
    }

    const std::vector<ButtonBase*>& buttons() const { return mButtons; }

    ButtonBase* buttonTaking(const Touch* touch) const
    {
        const std::unordered_map<const Node*, int> order =
            numberInDrawingOrder(Director::getInstance()->getRunningScene());
        auto drawIndex = [&order](const ButtonBase* button) {
            auto it = order.find(button);
            return it == order.end() ? -1 : it->second;
        };
        ButtonBase* topmost = nullptr;
        for (ButtonBase* button : mButtons) {
            if (button->takes(touch) && (!topmost || drawIndex(button) > drawIndex(topmost))) {
                topmost = button;
            }
        }
        return topmost;
    }

private:
    RefPtr<ButtonBase> takeOwner(Touch* touch)
    {
        auto it = mOwners.find(touch);
        if (it == mOwners.end()) {
            return {};
        }
        RefPtr<ButtonBase> owner = it->second;
        mOwners.erase(it);
        return owner;
    }

    std::vector<ButtonBase*> mButtons;
    /// Each touch a button took, and that button (held until the touch ends).
    std::map<Touch*, RefPtr<ButtonBase>> mOwners;
};

const TouchDelegate* ButtonBase::touchReceiver()
{
    return &TouchRouter::shared();
}

std::vector<ButtonBase*> ButtonBase::buttonsOnScreen()
{
    return TouchRouter::shared().buttons();
}

bool ButtonBase::isReachable() const
{
    if (!mEnabled || !isRunning()) {
        return false;
    }
    const Rect box = getNodeToWorldTransform().apply(Rect(Vec2(), getContentSize()));
    const Vec2 middle(box.getMidX(), box.getMidY());
    // A flattened button has no middle that lies on it.
    if (box.size.width < 1 || box.size.height < 1 || !isOnButton(middle)) {
        return false;
    }
    Touch probe;
    probe.location = probe.previousLocation = probe.startLocation = middle;
    return Director::getInstance()->getTouchDispatcher()->firstTargetedAt(middle) == touchReceiver()
           && TouchRouter::shared().buttonTaking(&probe) == this;
}

void ButtonBase::press()
{
    // The owner may remove the button or replace the scene from its call-back.
    RefPtr<ButtonBase> self(this);
    onPressed();
}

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
    TouchRouter::shared().add(this);
}

void ButtonBase::onExit()
{
    // Leaving drops the router's hold on a touch in progress: keep the node alive until onExit
    // returns.
    RefPtr<ButtonBase> self(this);
    setTrackedTouch(nullptr);
    TouchRouter::shared().remove(this);
    Node::onExit();
}

bool ButtonBase::isOnButton(const Vec2& location) const
{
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

bool ButtonBase::takes(const Touch* touch) const
{
    return !mTouch && mEnabled && isRunning() && isTouchOnButton(touch);
}

bool ButtonBase::touchBegan(Touch* touch)
{
    if (!takes(touch)) {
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
