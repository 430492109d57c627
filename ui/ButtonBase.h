#pragma once

#include "stage/core/Touch.h"
#include "stage/scene/Node.h"

#include <vector>

namespace stage {
class TouchDelegate;
}

namespace stage {
class FiniteTimeAction;
}

/// What every tappable widget of the game shares: it takes a tap on its own box, wherever it sits
/// in the tree, and nothing else. While on screen it is offered touches by the one receiver all
/// buttons share (touchReceiver()), topmost first, and claims a touch only when it begins inside
/// its content rectangle as drawn now: never while disabled, hidden (itself or an ancestor), cut
/// out of a scroll view or flattened (a closed popup scaled to 0). Moving off the box lifts the press and
/// moving back resumes it; the press happens when the touch ends on the box.
///
/// Subclasses set the content size to their picture's and the anchor to its centre (so the
/// position is the picture's centre and the press animation scales about it), show their pressed
/// look in showPressed and react in onPressed.
class ButtonBase : public stage::Node {
public:
    /// What the key focus makes of the button when a screen's keys begin: the main button is
    /// focused first (play, continue), a back button never is.
    enum class FocusRole { kOrdinary, kMain, kBack };
    void setFocusRole(FocusRole role) { mFocusRole = role; }
    FocusRole getFocusRole() const { return mFocusRole; }

    /// A disabled button ignores taps (a tap in progress is lifted without a press); the look stays.
    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    /// The resting scale the press animation returns to; applied at once. Screens call this
    /// instead of setScale.
    void setOriginalScale(float scale);
    float getOriginalScale() const { return mOriginalScale; }

    void onEnter() override;
    void onExit() override;

    /// The one touch receiver of every button on screen: a screen of twenty buttons registers
    /// one receiver, not twenty. At the menus' priority, it is offered each new touch in the place
    /// of the topmost button (in drawing order) that takes it, as if that button were a receiver
    /// of its own, and gives that touch's moves and end to the same button. It is registered
    /// while at least one button is on screen.
    static const stage::TouchDelegate* touchReceiver();

    /// Every button on screen, in the order they came on.
    static std::vector<ButtonBase*> buttonsOnScreen();
    /// Whether a tap on the middle of the button would reach it now: enabled, shown, not
    /// flattened or cut out, and nothing that takes touches (a modal layer, another button)
    /// lying over it there. What the key focus may land on.
    bool isReachable() const;
    /// Presses the button as a tap on it would (the key focus's press).
    void press();

protected:
    ButtonBase();
    ~ButtonBase() override;

    /// A tap that began on the button ended on it.
    virtual void onPressed() = 0;
    /// The finger is on the button (true) or left it, lifted or was taken away (false).
    virtual void showPressed(bool pressed) {}

    /// How far a press makes a button jump.
    static constexpr float kPressScale = 1.15f;

    /// The press feedback: stops every action of the button, jumps to `restingScale` × `factor`
    /// and springs back to `restingScale` in 0.2 s (back-out); `then` runs after the spring.
    void bounce(float restingScale, float factor, stage::FiniteTimeAction* then = nullptr);

    float mOriginalScale = 1;

private:
    class TouchRouter;

    /// Whether a new touch here would be this button's.
    bool takes(const stage::Touch* touch) const;
    /// From the shared receiver: true when the button takes this touch.
    bool touchBegan(stage::Touch* touch);
    void touchMoved(stage::Touch* touch);
    void touchEnded(stage::Touch* touch);
    void touchCancelled(stage::Touch* touch);
    /// Whether `location` (window points) is on the button as the player sees it now.
    bool isOnButton(const stage::Vec2& location) const;
    bool isTouchOnButton(const stage::Touch* touch) const { return isOnButton(touch->getLocation()); }
    void setTrackedTouch(stage::Touch* touch);

    bool mEnabled = true;
    FocusRole mFocusRole = FocusRole::kOrdinary;
    stage::Touch* mTouch = nullptr;
};
