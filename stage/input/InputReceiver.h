#pragma once

#include "stage/base/Geometry.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/Touch.h"
#include "stage/input/Gamepad.h"
#include "stage/input/GamepadKeys.h"

#include <string>
#include <utility>
#include <vector>

namespace stage {

/// Touch ids with window positions (pixels, origin bottom left).
using TouchPoints = std::vector<std::pair<int, Vec2>>;

/// Where a runner's input goes: the window's events or a scripted run. DirectorInput hands it
/// to the game; tests record it.
class InputReceiver {
public:
    virtual ~InputReceiver() = default;
    virtual void touchesBegan(const TouchPoints& touches) = 0;
    virtual void touchesMoved(const TouchPoints& touches) = 0;
    virtual void touchesEnded(const TouchPoints& touches) = 0;
    virtual void touchesCancelled(const TouchPoints& touches) = 0;
    virtual void backKey() = 0;
    /// A keyboard key went down or came up (held keys are not repeated).
    virtual void keyPressed(KeyCode key) = 0;
    virtual void keyReleased(KeyCode key) = 0;
    virtual void acceleration(const Acceleration& acceleration) = 0;
    virtual void textInput(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    /// The window lost focus or was minimised (the app goes to the background), and came back.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// The user closed the window.
    virtual void quit() = 0;
    /// A game controller was plugged in (`rumbles`: it can rumble) or out; `id` names it
    /// until it goes.
    virtual void controllerAdded(int id, bool rumbles) = 0;
    virtual void controllerRemoved(int id) = 0;
    /// One of its buttons went down or came up; one of its axes moved to `value` (-1 to 1).
    virtual void controllerButton(int id, GamepadButton button, bool down) = 0;
    virtual void controllerAxis(int id, GamepadAxis axis, float value) = 0;
};

/// Hands input to the director's dispatchers and the application's background call-backs.
/// quit() only raises a flag the runner's loop reads, and so do a back key no screen takes and a
/// screen's Director::end().
/// While a text field takes typing, keys are typing: Return and Enter end it with a line feed,
/// as the phone's keyboard does, and the other keys do not reach the screens. Background and
/// foreground alternate: a repeated one is ignored. A game controller becomes keys (GamepadKeys).
class DirectorInput : public InputReceiver {
public:
    void touchesBegan(const TouchPoints& touches) override;
    void touchesMoved(const TouchPoints& touches) override;
    void touchesEnded(const TouchPoints& touches) override;
    void touchesCancelled(const TouchPoints& touches) override;
    void backKey() override;
    void keyPressed(KeyCode key) override;
    void keyReleased(KeyCode key) override;
    void acceleration(const Acceleration& acceleration) override;
    void textInput(const std::string& utf8) override;
    void deleteBackward() override;
    void enterBackground() override;
    void enterForeground() override;
    void quit() override { mQuitRequested = true; }
    void controllerAdded(int id, bool rumbles) override { mGamepad.added(id, rumbles, *this); }
    void controllerRemoved(int id) override { mGamepad.removed(id, *this); }
    void controllerButton(int id, GamepadButton button, bool down) override { mGamepad.button(id, button, down, *this); }
    void controllerAxis(int id, GamepadAxis axis, float value) override { mGamepad.axis(id, axis, value, *this); }

    bool isQuitRequested() const;

private:
    GamepadKeys mGamepad;
    bool mQuitRequested = false;
    bool mInBackground = false;
};

/// Writes each input as one line ("began 0 10,20", "tilt -0.5", "text abc", "back", ...), so a
/// sequence of input can be compared as one text (tests, checking a script).
class InputJournal : public InputReceiver {
public:
    void touchesBegan(const TouchPoints& touches) override { addTouches("began", touches); }
    void touchesMoved(const TouchPoints& touches) override { addTouches("moved", touches); }
    void touchesEnded(const TouchPoints& touches) override { addTouches("ended", touches); }
    void touchesCancelled(const TouchPoints& touches) override { addTouches("cancelled", touches); }
    void backKey() override { add("back"); }
    void keyPressed(KeyCode key) override { add(std::string("keydown ") + keyCodeName(key)); }
    void keyReleased(KeyCode key) override { add(std::string("keyup ") + keyCodeName(key)); }
    void acceleration(const Acceleration& acceleration) override;
    void textInput(const std::string& utf8) override { add("text " + utf8); }
    void deleteBackward() override { add("backspace"); }
    void enterBackground() override { add("background"); }
    void enterForeground() override { add("foreground"); }
    void quit() override { add("quit"); }
    void controllerAdded(int id, bool rumbles) override;
    void controllerRemoved(int id) override { add("unplug " + std::to_string(id)); }
    void controllerButton(int id, GamepadButton button, bool down) override;
    void controllerAxis(int id, GamepadAxis axis, float value) override;

    /// The lines so far, each ended by a newline.
    const std::string& text() const { return mText; }
    void clear() { mText.clear(); }

private:
    void add(const std::string& line) { mText += line + "\n"; }
    void addTouches(const char* kind, const TouchPoints& touches);

    std::string mText;
};

} // namespace stage
