#pragma once

#include <functional>
#include <optional>
#include <string>

namespace stage {

/// The buttons of a game controller the game listens to (the rest are ignored).
enum class GamepadButton {
    kA,
    kB,
    kStart,
    kDpadUp,
    kDpadDown,
    kDpadLeft,
    kDpadRight,
};

/// The controller's axes the game listens to: the left stick, each from -1 (left, up) to 1.
enum class GamepadAxis {
    kLeftX,
    kLeftY,
};

/// Names in scripts and journals: "a", "b", "start", "up", "down", "left", "right"; "leftx", "lefty".
const char* gamepadButtonName(GamepadButton button);
const char* gamepadAxisName(GamepadAxis axis);
std::optional<GamepadButton> gamepadButtonNamed(const std::string& name);
std::optional<GamepadAxis> gamepadAxisNamed(const std::string& name);

/// The game controller the game plays with, as the game sees it: whether one is connected, and
/// its rumble. The input side (GamepadKeys) says which controller that is; the window's backend
/// gives the way to rumble it.
class Gamepad {
public:
    static Gamepad& instance();

    bool isConnected() const { return mConnected; }
    /// A connected controller that can rumble.
    bool canRumble() const { return mConnected && mRumbles; }
    /// Rumbles the connected controller for `seconds`; nothing without one that can.
    void rumble(float seconds);
    /// How many rumbles were asked of a controller that can (what a script run can check).
    int getRumbleCount() const { return mRumbleCount; }

    /// From the input side: controller `id` is now the one played with, or none.
    void setConnected(int id, bool rumbles);
    void setDisconnected();
    /// From the backend: how to rumble controller `id` for `seconds` (null: no way).
    void setRumbleHook(std::function<void(int id, float seconds)> hook) { mRumbleHook = std::move(hook); }

private:
    Gamepad() = default;

    bool mConnected = false;
    bool mRumbles = false;
    int mId = -1;
    int mRumbleCount = 0;
    std::function<void(int, float)> mRumbleHook;
};

} // namespace stage
