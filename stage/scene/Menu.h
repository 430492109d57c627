#pragma once

#include "stage/scene/Layer.h"
#include "stage/scene/MenuItem.h"

#include <vector>

namespace stage {

/// A layer of menu items that takes touches before the rest of its screen (kMenuHandlerPriority)
/// and keeps the touches it claims. A touch that begins on an enabled item selects it; moving
/// off unselects it and moving back reselects it; the item activates when the touch ends on it.
/// A disabled menu ignores touches. Items are hit by their bounding box in the menu's space.
/// The menu's origin is at its position (anchor at its corner).
class Menu : public Layer {
public:
    /// The items given, e.g. Menu::create(play, options, nullptr); null items are skipped.
    template <class... Items>
    static Menu* create(Items... items)
    {
        std::vector<MenuItem*> list;
        (appendItem(list, items), ...);
        return createWithArray(list);
    }
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    /// Stacks the items top to bottom, centred on the menu's origin, `padding` points apart.
    void alignItemsVertically(float padding = 5);

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    /// Lets a claimed touch go without activating anything (also used by scroll views that take
    /// over a touch).
    void ccTouchCancelled(Touch* touch, Event* event) override;
    /// Lets go of the tracked touch too: its end will not come here any more.
    void unregisterWithTouchDispatcher() override;

protected:
    Menu() = default;

private:
    static void appendItem(std::vector<MenuItem*>& list, MenuItem* item)
    {
        if (item) {
            list.push_back(item);
        }
    }
    /// The enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;
    bool isTouchVisible(Touch* touch) const;
    void stopTracking();

    bool mEnabled = true;
    Touch* mTouch = nullptr;
    MenuItem* mTrackedItem = nullptr;
};

} // namespace stage
