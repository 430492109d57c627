/*
 * Follows one touch at a time from its beginning on an item to its end, and activates the item if
 * the touch ends there. ccTouchBegan claims the touch and sets mTouch and mTrackedItem together;
 * the later handlers ignore other touches. Ending, cancelling, disabling the menu and
 * unregistering all go through stopTracking, which clears both again and gives back the hold on
 * the item.
 */
#include "stage/scene/Menu.h"

#include "stage/core/Touch.h"
#include "stage/scene/ScrollView.h"

namespace stage {

Menu* Menu::createWithItem(MenuItem* item)
{
    // A null item gives an empty menu, so no null reaches addChild from here.
    return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(Vec2());
    setPosition(Vec2());
    for (MenuItem* item : items) {
        addChild(item);
    }
    // Until the menu runs, these setters only store values; onEnter then registers once with all
    // of them.
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kMenuHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::setEnabled(bool enabled)
{
    if (enabled == mEnabled) {
        return;
    }
    mEnabled = enabled;
    if (!enabled) {
        stopTracking();
    }
}

void Menu::alignItemsVertically(float padding)
{
    // Starting at minus one padding leaves one gap fewer than there are children. Heights 40 and
    // 20 with padding 5 give 65, so the stack starts at y 32.5 and the children are placed at 12.5
    // and -22.5. These are middles, which suits children anchored at their centre.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height * 0.5f;
    for (Node* child : getChildren()) {
        float childHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - childHeight * 0.5f));
        y -= childHeight + padding;
    }
}

bool Menu::isTouchVisible(Touch* touch) const
{
    // Rows scrolled out of a scroll view are cut from the picture; they must not take taps either.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
        if (auto* view = dynamic_cast<ScrollView*>(node); view && !view->isPointInside(touch->getLocation())) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    const std::vector<Node*>& children = getChildren();
    // The item drawn last is on top. An item (or menu) scaled to 0 contains no point.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation())) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* event)
{
    // A second finger is refused while the first is still followed.
    if (mTouch || !mEnabled || !isVisible() || !isRunning() || !isTouchVisible(touch)) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    mTouch = touch;
    mTrackedItem = item;
    // Keeps the item alive if it is removed from the menu during the touch; stopTracking releases
    // it.
    item->retain();
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event)
{
    if (touch != mTouch) {
        return;
    }
    // The full hit test runs again, so an item that was disabled, hidden or covered by another
    // item since the touch began counts as left.
    bool onItem = itemForTouch(touch) == mTrackedItem;
    if (onItem != mTrackedItem->isSelected()) {
        if (onItem) {
            mTrackedItem->selected();
        } else {
            mTrackedItem->unselected();
        }
    }
}

void Menu::ccTouchEnded(Touch* touch, Event* event)
{
    if (touch != mTouch) {
        return;
    }
    // Must be worked out before stopTracking clears mTrackedItem. The extra retain below replaces
    // the hold that stopTracking gives up.
    bool onItem = itemForTouch(touch) == mTrackedItem;
    MenuItem* item = mTrackedItem;
    item->retain();
    // Done before the handler runs, so a handler that disables or removes the menu finds no touch
    // left to drop.
    stopTracking();
    // The handler may remove this menu or replace the whole scene: keep both alive through it.
    retain();
    if (onItem) {
        item->activate();
    }
    item->release();
    release();
}

void Menu::ccTouchCancelled(Touch* touch, Event* event)
{
    if (touch == mTouch) {
        stopTracking();
    }
}

void Menu::unregisterWithTouchDispatcher()
{
    stopTracking();
    Layer::unregisterWithTouchDispatcher();
}

void Menu::stopTracking()
{
    // Makes repeated calls harmless: only the first one after a claim unselects and releases.
    if (!mTrackedItem) {
        return;
    }
    mTrackedItem->unselected();
    mTrackedItem->release();
    mTrackedItem = nullptr;
    mTouch = nullptr;
}

} // namespace stage
