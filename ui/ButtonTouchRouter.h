#pragma once

#include "stage/base/Ref.h"
#include "stage/core/TouchDispatcher.h"

#include <map>
#include <vector>

class ButtonBase;

/// The one touch receiver of every button on screen. A screen with twenty buttons registers one
/// receiver, not twenty: the router is offered each touch at the menus' priority, gives it to
/// the topmost button (in drawing order) that takes it, and hands that touch's moves and end to
/// the same button. It registers itself while at least one button is on screen and goes away
/// with the last one.
class ButtonTouchRouter : public stage::TouchDelegate {
public:
    static ButtonTouchRouter& shared();

    /// A button came on screen / left it (from its onEnter / onExit). Buttons are not retained
    /// here: a button always leaves before it dies.
    void add(ButtonBase* button);
    void remove(ButtonBase* button);

    bool ccTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void ccTouchMoved(stage::Touch* touch, stage::Event* event) override;
    void ccTouchEnded(stage::Touch* touch, stage::Event* event) override;
    void ccTouchCancelled(stage::Touch* touch, stage::Event* event) override;

private:
    ButtonTouchRouter() = default;

    /// The button that took `touch`, dropped from the list, or null.
    stage::RefPtr<ButtonBase> takeOwner(stage::Touch* touch);

    std::vector<ButtonBase*> mButtons;
    /// Each touch a button took, and that button (held until the touch ends).
    std::map<stage::Touch*, stage::RefPtr<ButtonBase>> mOwners;
};
