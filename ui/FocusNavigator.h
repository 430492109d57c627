#pragma once

#include "stage/base/Ref.h"
#include "stage/core/KeypadDispatcher.h"

#include <vector>

class ButtonBase;

namespace stage {
class Node;
class Scene;
}

/// Menus without a pointer: the arrow keys (a controller's d-pad or stick) move a focus between
/// the buttons on screen in reading order (by their on-screen centres, row by row from the top,
/// left to right), Return or Space (a controller's A) presses the focused one, and the back key
/// goes back as ever. It serves every screen through what the buttons know of themselves:
/// only a button a tap could reach now is focusable (enabled, shown, not flattened, not under a
/// modal layer). The focus is drawn as a frame round the button over everything; it shows from
/// the first key and hides as soon as a finger or the mouse touches the screen. The first key
/// focuses the screen's main button (one marked so, a continue button, else the largest, the
/// first of those in reading order, never a back button) rather than moving, and follows that
/// main button while the player has not moved (a continue that comes after a spinner). When the
/// focused button goes (a dialog covers it, or closes), the focus goes back to the latest
/// button pressed or covered on this screen that is reachable again (the one that opened the
/// dialog), else to the main button. Keys the screen takes itself (takesKey) never reach it.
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
    /// Where the focus goes when it has no reachable button: back to a remembered one, else
    /// the main button.
    void placeFocus(const std::vector<ButtonBase*>& buttons);
    /// Remembers `button` of the running screen to come back to.
    void remember(ButtonBase* button);
    void show();

    /// A button the focus may come back to, with the scene it was on.
    struct Return {
        ButtonBase* button;
        const stage::Scene* scene;
    };

    ButtonBase* mFocused = nullptr;
    bool mShown = false;
    /// The focus stands on the main button because nothing else was chosen.
    bool mOnMain = false;
    /// Latest last.
    std::vector<Return> mReturns;
    stage::RefPtr<stage::Node> mHighlight;
};
