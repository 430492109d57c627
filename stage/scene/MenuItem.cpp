/*
 * Holds what a menu entry does when activated and, for the sprite kind, which of its images is
 * visible. An item keeps either a function or a target with a selector, and setting one clears the
 * other. Menu calls selected, unselected and activate; MenuItemSprite extends the state changes by
 * recomputing the visible image after the base class has stored the flag. Creation allocates an
 * item, runs its init method and passes the result through one shared helper.
 */
#include "stage/scene/MenuItem.h"

#include <utility>

namespace stage {

namespace {

// Finishes the create methods: the init call is an argument, so it has already run when the body
// starts. On failure the creating reference is dropped and the caller gets null.
template <class T>
T* made(T* object, bool ok)
{
    if (!ok) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector)
{
    auto* item = new MenuItem();
    return made(item, item->initWithTarget(target, selector));
}

MenuItem* MenuItem::create(std::function<void(Ref*)> callback)
{
    auto* item = new MenuItem();
    return made(item, item->initWithCallback(std::move(callback)));
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, selector);
    return true;
}

bool MenuItem::initWithCallback(std::function<void(Ref*)> callback)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCallback(std::move(callback));
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector)
{
    mTarget = target;
    mSelector = selector;
    // activate looks at the function first, so one left over here would win over the new target.
    mCallback = nullptr;
}

void MenuItem::setCallback(std::function<void(Ref*)> callback)
{
    // An empty function leaves the item with no handler at all, and activate then does nothing.
    mCallback = std::move(callback);
    mTarget = nullptr;
    mSelector = nullptr;
}

void MenuItem::activate()
{
    // Callers other than the menu are held to the same rule: a disabled item never calls its
    // handler.
    if (!mEnabled) {
        return;
    }
    // The handler may replace itself (or drop the last hold on this item): run a copy of it.
    if (mCallback) {
        // Nothing may use the item's members after the call, since the item can be gone by then.
        // The copy on the stack keeps the running function alive.
        std::function<void(Ref*)> callback = mCallback;
        callback(this);
    } else if (mTarget && mSelector) {
        (mTarget->*mSelector)(this);
    }
}

void MenuItem::selected()
{
    mSelected = true;
}

void MenuItem::unselected()
{
    mSelected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled == mEnabled) {
        return;
    }
    // mSelected is left as it is, so an item disabled under a touch stays selected until
    // unselected is called.
    mEnabled = enabled;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector)
{
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector)
{
    auto* item = new MenuItemSprite();
    return made(item, item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       std::function<void(Ref*)> callback)
{
    auto* item = new MenuItemSprite();
    return made(item, item->initWithNormalSprite(normal, selected, disabled, std::move(callback)));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector)
{
    // `normal` is tested first, so a missing image fails before any setup, and the create method
    // then returns null.
    if (!normal || !initWithTarget(target, selector)) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          std::function<void(Ref*)> callback)
{
    if (!normal || !initWithCallback(std::move(callback))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Takes the slot by reference, so one routine serves the three image members. The old image leaves
// the children, the new one joins them, and a null image just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    // Setting the same image again must stop here: removing it could drop its last reference
    // before it is added back.
    if (image == slot) {
        return;
    }
    if (slot) {
        removeChild(slot, true);
    }
    // Stored before updateImagesVisibility, which reads the three slots to choose the visible
    // image.
    slot = image;
    if (image) {
        // Images fill the item from its corner, so the item's anchor places them.
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(mNormalImage, image);
    // Clearing the normal image keeps the last content size, and with it the touch area.
    if (mNormalImage) {
        setContentSize(mNormalImage->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(mSelectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(mDisabledImage, image);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    // The flag has to be stored first, because the visibility update reads it.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = mNormalImage;
    // Disabled goes before selected: an item that is both shows the disabled image or, lacking
    // one, the normal image, but not the selected one.
    if (!isEnabled() && mDisabledImage) {
        shown = mDisabledImage;
    } else if (isEnabled() && isSelected() && mSelectedImage) {
        shown = mSelectedImage;
    }
    // Visibility is set on each image present, so a setVisible made on one from outside lasts only
    // until the next state change.
    for (Node* image : {mNormalImage, mSelectedImage, mDisabledImage}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace stage
