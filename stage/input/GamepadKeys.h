#pragma once

#include "stage/core/KeypadDispatcher.h"
#include "stage/input/Gamepad.h"

#include <vector>

namespace stage {

class InputReceiver;

/// Turns the one game controller played with into the keys the screens already take: the
/// d-pad or the left stick holds the arrows (and leans the device, for the tilt controls), A is
/// Space (a shot, or with an arrow held a dive to its side; in the menus a press), B the back
/// key and Start the pause key. The first controller plugged in is the one; others are ignored
/// until it goes, when the earliest of them takes its place. Unplugging releases what it held.
class GamepadKeys {
public:
    /// The stick holds an arrow from this far out, and lets go below kStickRelease.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.3f;
    /// Below this the stick leans nothing.
    static constexpr float kStickDeadZone = 0.2f;
    /// The lean of a full stick (or the d-pad), in g: the lean the keyboard's arrows reach.
    static constexpr double kFullTilt = 0.15;

    void added(int id, bool rumbles, InputReceiver& out);
    void removed(int id, InputReceiver& out);
    void button(int id, GamepadButton button, bool down, InputReceiver& out);
    void axis(int id, GamepadAxis axis, float value, InputReceiver& out);

private:
    enum Direction { kLeft, kRight, kUp, kDown, kDirections };

    struct Pad {
        int id;
        bool rumbles;
    };

    bool isActive(int id) const { return !mPads.empty() && mPads.front().id == id; }
    /// Presses or releases each arrow whose holding changed, and sends a changed lean.
    void update(InputReceiver& out);
    void releaseAll(InputReceiver& out);

    /// Plugged-in controllers in the order they came; the first is played with.
    std::vector<Pad> mPads;
    bool mDpad[kDirections] = {};
    bool mStick[kDirections] = {};
    bool mHeld[kDirections] = {};
    float mStickX = 0;
    double mLean = 0;
    bool mSpaceHeld = false;
    bool mPauseHeld = false;
};

} // namespace stage
