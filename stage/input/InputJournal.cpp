/*
 * Formats the inputs that carry numbers or names into journal lines and hands each to add(), which
 * supplies the newline.
 */
#include "stage/input/InputReceiver.h"

#include <cstdio>

namespace stage {

void InputJournal::acceleration(const Acceleration& acceleration)
{
    char line[64];
    // %g drops trailing zeros, so -0.5 stays "-0.5" and 1.0 becomes "1". Three such numbers take
    // at most 46 characters with the word and spaces.
    std::snprintf(line, sizeof line, "tilt %g %g %g", acceleration.x, acceleration.y, acceleration.z);
    add(line);
}

void InputJournal::controllerAdded(int id, bool rumbles)
{
    add("plug " + std::to_string(id) + (rumbles ? " rumble" : ""));
}

void InputJournal::controllerButton(int id, GamepadButton button, bool down)
{
    add(std::string(down ? "buttondown " : "buttonup ") + std::to_string(id) + " " + gamepadButtonName(button));
}

void InputJournal::controllerAxis(int id, GamepadAxis axis, float value)
{
    char line[64];
    std::snprintf(line, sizeof line, "axis %d %s %g", id, gamepadAxisName(axis), value);
    add(line);
}

void InputJournal::addTouches(const char* kind, const TouchPoints& touches)
{
    // Two touches give "began 0 10,20 1 30,40"; an empty list leaves the kind alone.
    std::string line = kind;
    for (const auto& [id, position] : touches) {
        char point[64];
        std::snprintf(point, sizeof point, " %d %g,%g", id, position.x, position.y);
        line += point;
    }
    add(line);
}

} // namespace stage
