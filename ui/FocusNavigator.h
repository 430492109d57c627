#pragma once

#include "stage/base/Ref.h"
#include "stage/core/KeypadDispatcher.h"

#include <vector>

class ButtonBase;

namespace stage {
class Node;
}

/// Menus without a pointer: the arrow keys (a controller's d-pad or stick) move a focus between
/// the buttons on screen in reading order (by their on-screen centres, row by row from the top,
/// left to right), Return or Space (a controller's A) presses the focused one, and the back key
/// goes back as ever. It serves every screen through what the buttons know of themselves:
/// only a button a tap could reach now is focusable (enabled, shown, not flattened, not under a
/// modal layer). The focus is drawn as a frame round the button over everything; it shows from
/// the first key and hides as soon as a finger or the mouse touches the screen. The first key
/// focuses the screen's main button (one marked so, a continue button, else the largest, the
/// first of those in reading order, never a back button) rather than moving. Keys the screen takes itself (takesKey) never reach it.
class FocusNavigator : public stage::KeyNavigator {
public:
    static FocusNavigator& shared();

    /// Takes its place with the director's dispatchers, which keep it through their resets (the
    /// application's start does it, and so does the first use).
    void attach();

    bool navigationKey(stage::KeyCode key) override;

    /// The focused button while the focus shows, else null.
    ButtonBase* getFocused() const;
    bool isShown() const { return mShown && getFocused(); }
    /// The buttons keys can reach now, in reading order.
    std::vector<ButtonBase*> reachableButtons() const;

    /// Hides the focus (a touch began).
    void hide() { mShown = false; }

    /// Keeps the focus on a reachable button while it shows (a dialog opened over the focused
    /// one moves it to the dialog); the drawing of the frame calls it each frame.
    void refresh();

private:
    class Highlight;

    FocusNavigator() { attach(); }
    /// The focused button while it is still on screen (whatever its state), else null.
    ButtonBase* focusedOnScreen() const;
    /// The button the first key focuses among `buttons` (in reading order), or null.
    static ButtonBase* mainButton(const std::vector<ButtonBase*>& buttons);
    void show();

    ButtonBase* mFocused = nullptr;
    bool mShown = false;
    stage::RefPtr<stage::Node> mHighlight;
};
