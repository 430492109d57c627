#pragma once

#include "stage/base/Geometry.h"

namespace stage {

/// One finger on the screen, in window points (origin bottom left, y up). The touch
/// dispatcher owns it from the touch's start to its end.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    /// How far the touch moved since the previous report.
    Vec2 getDelta() const { return location - previousLocation; }
};

/// Passed with every touch call-back; it carries nothing.
struct Event {};

/// A reading of the accelerometer, in g, with its time in seconds.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

} // namespace stage
