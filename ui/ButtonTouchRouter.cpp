/*
 * Passes the dispatcher's touches on to the buttons that are registered here. The start of a touch
 * searches the buttons from front to back; the one that accepts is stored in mOwners, and later
 * events of that touch look it up there instead of searching again. The list holds plain pointers,
 * while the map keeps its button alive during the touch.
 */
#include "ui/ButtonTouchRouter.h"

#include "stage/core/Director.h"
#include "stage/scene/DrawingOrder.h"
#include "stage/scene/Scene.h"
#include "ui/ButtonBase.h"

#include <algorithm>

using namespace stage;

ButtonTouchRouter& ButtonTouchRouter::shared()
{
    static ButtonTouchRouter router;
    return router;
}

void ButtonTouchRouter::add(ButtonBase* button)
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

void ButtonTouchRouter::remove(ButtonBase* button)
{
    mButtons.erase(std::remove(mButtons.begin(), mButtons.end(), button), mButtons.end());
    // Forgets touches the button still owns, so their later moves and end find no owner and do
    // nothing. This may release the last reference: a caller that goes on using the button must
    // hold its own.
    for (auto it = mOwners.begin(); it != mOwners.end();) {
        it = it->second.get() == button ? mOwners.erase(it) : std::next(it);
    }
    if (mButtons.empty()) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    }
}

bool ButtonTouchRouter::ccTouchBegan(Touch* touch, Event* event)
{
    // Numbered afresh for each touch, because the tree may have changed since the last one. A
    // button outside the running scene ranks as -1, so indices 4, -1 and 9 are tried as 9, 4, -1.
    const std::unordered_map<const Node*, int> order =
        numberInDrawingOrder(Director::getInstance()->getRunningScene());
    auto drawIndex = [&order](const ButtonBase* button) {
        auto it = order.find(button);
        return it == order.end() ? -1 : it->second;
    };
    // Sorting a copy keeps mButtons in the order of adding, and the loop below stays valid if a
    // button's reaction changes that list.
    std::vector<ButtonBase*> topmostFirst = mButtons;
    std::stable_sort(topmostFirst.begin(), topmostFirst.end(),
                     [&](const ButtonBase* a, const ButtonBase* b) { return drawIndex(a) > drawIndex(b); });
    for (ButtonBase* button : topmostFirst) {
        // touchBegan both tests and claims, so a button that refuses lets the touch fall through
        // to the next one below.
        if (button->touchBegan(touch)) {
            mOwners[touch] = button;
            return true;
        }
    }
    return false;
}

void ButtonTouchRouter::ccTouchMoved(Touch* touch, Event* event)
{
    auto it = mOwners.find(touch);
    if (it != mOwners.end()) {
        it->second->touchMoved(touch);
    }
}

RefPtr<ButtonBase> ButtonTouchRouter::takeOwner(Touch* touch)
{
    auto it = mOwners.find(touch);
    if (it == mOwners.end()) {
        return {};
    }
    // Copied before the erase, which drops the map's own reference. The entry is gone before the
    // button reacts, so a remove() from inside its press finds nothing left for this touch.
    RefPtr<ButtonBase> owner = it->second;
    mOwners.erase(it);
    return owner;
}

void ButtonTouchRouter::ccTouchEnded(Touch* touch, Event* event)
{
    // Held across the call: the press may take the button off the screen.
    if (RefPtr<ButtonBase> owner = takeOwner(touch)) {
        owner->touchEnded(touch);
    }
}

void ButtonTouchRouter::ccTouchCancelled(Touch* touch, Event* event)
{
    if (RefPtr<ButtonBase> owner = takeOwner(touch)) {
        owner->touchCancelled(touch);
    }
}
