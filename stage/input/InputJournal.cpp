#include "stage/input/InputReceiver.h"

#include <cstdio>

namespace stage {

void InputJournal::acceleration(const Acceleration& acceleration)
{
    char line[64];
    std::snprintf(line, sizeof line, "tilt %g %g %g", acceleration.x, acceleration.y, acceleration.z);
    add(line);
}

void InputJournal::addTouches(const char* kind, const TouchPoints& touches)
{
    std::string line = kind;
    for (const auto& [id, position] : touches) {
        char point[64];
        std::snprintf(point, sizeof point, " %d %g,%g", id, position.x, position.y);
        line += point;
    }
    add(line);
}

} // namespace stage
