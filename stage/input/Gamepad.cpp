/*
 * Translates controller buttons and axes to and from their script names, and keeps the state of
 * the one controller in play. The input side sets that state, the backend supplies the hook, and
 * rumble() needs both to have an effect the player feels.
 */
#include "stage/input/Gamepad.h"

#include <array>
#include <utility>

namespace stage {

namespace {

constexpr std::array<std::pair<GamepadButton, const char*>, 7> kButtonNames = {{
    {GamepadButton::kA, "a"},
    {GamepadButton::kB, "b"},
    {GamepadButton::kStart, "start"},
    {GamepadButton::kDpadUp, "up"},
    {GamepadButton::kDpadDown, "down"},
    {GamepadButton::kDpadLeft, "left"},
    {GamepadButton::kDpadRight, "right"},
}};

constexpr std::array<std::pair<GamepadAxis, const char*>, 2> kAxisNames = {{
    {GamepadAxis::kLeftX, "leftx"},
    {GamepadAxis::kLeftY, "lefty"},
}};

template <typename Table, typename Value>
const char* nameIn(const Table& table, Value value)
{
    for (const auto& [entry, name] : table) {
        if (entry == value) {
            return name;
        }
    }
    return "?";
}

// Compares the text exactly, so "a" gives kA while "A" gives no value. The return type comes from
// the table's own entries, which lets buttons and axes share the search.
template <typename Table>
auto valueIn(const Table& table, const std::string& name) -> std::optional<typename Table::value_type::first_type>
{
    for (const auto& [entry, entryName] : table) {
        if (name == entryName) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

const char* gamepadButtonName(GamepadButton button)
{
    return nameIn(kButtonNames, button);
}

const char* gamepadAxisName(GamepadAxis axis)
{
    return nameIn(kAxisNames, axis);
}

std::optional<GamepadButton> gamepadButtonNamed(const std::string& name)
{
    return valueIn(kButtonNames, name);
}

std::optional<GamepadAxis> gamepadAxisNamed(const std::string& name)
{
    return valueIn(kAxisNames, name);
}

Gamepad& Gamepad::instance()
{
    static Gamepad gamepad;
    return gamepad;
}

void Gamepad::rumble(float seconds)
{
    if (!canRumble()) {
        return;
    }
    // Counted before the hook is looked at, so a run without a backend still sees the count rise.
    ++mRumbleCount;
    if (mRumbleHook) {
        mRumbleHook(mId, seconds);
    }
}

void Gamepad::setConnected(int id, bool rumbles)
{
    mConnected = true;
    mRumbles = rumbles;
    mId = id;
}

void Gamepad::setDisconnected()
{
    // The count and the hook outlive the controller, ready for the next one.
    mConnected = false;
    mRumbles = false;
    mId = -1;
}

} // namespace stage
