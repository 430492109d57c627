#pragma once

#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"

#include <functional>

namespace stage {

/// A touchable entry of a Menu. The menu selects it while a touch is on it and activates it when
/// a touch that began on it ends on it; activation calls the (target, selector) pair, or the
/// function, with the item as sender. It takes the touches on its content rectangle as drawn
/// (none while it or a parent is scaled to 0). The target is not retained: it must outlive the
/// item (screens own their items, so this holds).
class MenuItem : public Node {
public:
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    static MenuItem* create(std::function<void(Ref*)> callback);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    bool initWithCallback(std::function<void(Ref*)> callback);

    /// Replaces what activation calls (either form replaces the other).
    void setTarget(Ref* target, SEL_MenuHandler selector);
    void setCallback(std::function<void(Ref*)> callback);

    /// Calls the handler if the item is enabled.
    virtual void activate();
    /// The touch is on the item.
    virtual void selected();
    /// The touch left the item, ended or was taken away.
    virtual void unselected();
    /// A disabled item ignores touches (and shows its disabled look, where it has one).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    bool isSelected() const { return mSelected; }

protected:
    MenuItem() = default;

private:
    Ref* mTarget = nullptr;
    SEL_MenuHandler mSelector = nullptr;
    std::function<void(Ref*)> mCallback;
    bool mEnabled = true;
    bool mSelected = false;
};

/// A menu item that shows one of up to three images: the normal one, the selected one while
/// touched, the disabled one while disabled. Only the normal image is required; a missing one
/// falls back to it. The images (three distinct nodes) become children of the item; its size is
/// the normal image's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target = nullptr,
                                  SEL_MenuHandler selector = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, std::function<void(Ref*)> callback);
    /// False when `normal` is null.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, std::function<void(Ref*)> callback);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return mNormalImage; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return mSelectedImage; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return mDisabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* mNormalImage = nullptr;
    Node* mSelectedImage = nullptr;
    Node* mDisabledImage = nullptr;
};

} // namespace stage
