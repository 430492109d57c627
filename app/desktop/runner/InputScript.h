#pragma once

#include "stage/backend/sdl/DeviceTilt.h"
#include "stage/input/InputReceiver.h"

#include <string>
#include <vector>

namespace desktop {

/// One line of an input script: at `frame` (counted from 1), what to do.
struct ScriptCommand {
    enum class Kind {
        kTap,
        kDrag,
        kBack,
        kTilt,
        kText,
        kBackspace,
        kTouchDown,
        kTouchMove,
        kTouchUp,
        kKey,
        kKeyDown,
        kKeyUp,
        kBackground,
        kForeground,
        kPlug,
        kUnplug,
        kButton,
        kButtonDown,
        kButtonUp,
        kAxis,
    };
    int frame = 0;
    Kind kind = Kind::kTap;
    int touchId = 0;
    stage::Vec2 from;
    stage::Vec2 to;
    int steps = 0;
    double tilt = 0;
    std::string text;
    stage::KeyCode key = stage::KeyCode::kLeft;
    /// A game controller's id, whether it rumbles, its button, its axis (value in `tilt`).
    int controller = 0;
    bool rumbles = false;
    stage::GamepadButton button = stage::GamepadButton::kA;
    stage::GamepadAxis axis = stage::GamepadAxis::kLeftX;
};

/// Reads a script: one command per line, "#" starts a comment, blank lines are skipped.
///   FRAME tap X Y                 touch 0 down at FRAME, up at the next frame
///   FRAME drag X0 Y0 X1 Y1 N      touch 0 down, moved over N frames, up at the end
///   FRAME back | backspace
///   FRAME tilt X                  hold a tilt of X g (tilt 0 levels the device)
///   FRAME text UTF8…              the rest of the line as typed text
///   FRAME touchdown|touchmove|touchup ID X Y    one finger of a multi-touch
///   FRAME keydown|keyup KEY       a keyboard key goes down or comes up; KEY is left, right, up,
///                                 down, space or return; left and right lean the device as the
///                                 desktop's arrows do
///   FRAME key KEY                 down at FRAME, up at the next frame (KEY may also be pause)
///   FRAME background | foreground the app leaves and comes back, as a phone sends it
///   FRAME plug ID [rumble]        a game controller is plugged in (one that can rumble)
///   FRAME unplug ID               and pulled out
///   FRAME buttondown|buttonup ID BUTTON   one of its buttons: a, b, start, up, down, left or
///                                 right (the d-pad)
///   FRAME button ID BUTTON        down at FRAME, up at the next frame
///   FRAME axis ID leftx|lefty V   its left stick moves to V, from -1 (left, up) to 1
/// Positions are window pixels from the bottom left. False with "line N: reason" in `error`
/// for the first malformed line.
bool parseInputScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error);

/// Plays a parsed script into an input receiver, frame by frame.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<ScriptCommand> commands);
    /// Delivers what happens at `frame` (call once per frame, frames counting up from 1).
    void deliver(int frame, stage::InputReceiver& receiver);

private:
    /// A tap or drag of touch 0 under way: moved over `steps` frames after `startFrame` and
    /// released at the last of them (a tap has no steps and is released the frame after).
    struct Gesture {
        int startFrame;
        int steps;
        stage::Vec2 from;
        stage::Vec2 to;
    };

    std::vector<ScriptCommand> mCommands;
    std::size_t mNext = 0;
    std::vector<Gesture> mGestures;
    /// Keys pressed by "key", released at the next frame.
    std::vector<stage::KeyCode> mTappedKeys;
    /// Controller buttons pressed by "button", released at the next frame.
    std::vector<std::pair<int, stage::GamepadButton>> mTappedButtons;
    stage::DeviceTilt mTilt;
};

} // namespace desktop
