#pragma once

#include "stage/input/InputReceiver.h"

namespace stage {

/// The tilt a runner reports in place of a phone's accelerometer: x in g, sent every frame while
/// the device is not level and once when it comes back to level. A tilt can be held at a value
/// (a script's "tilt X"), and the left and right keys lean the device gradually, as a hand tilts
/// a phone: while one is held the lean grows towards kKeyTilt at kLeanRate, and when it is let
/// go the device levels at the same rate. Both keys held cancel out.
class DeviceTilt {
public:
    /// The lean the keys reach, in g (about 9°).
    static constexpr double kKeyTilt = 0.15;
    /// How fast the keys lean and level the device, in g per second: full lean in 0.25 s.
    static constexpr double kLeanRate = 0.6;

    /// Holds a tilt of `x` g on top of the keys' lean (0 takes the held tilt away).
    void hold(double x);
    /// The left or the right key went down or came up; other keys do not tilt.
    void setKey(KeyCode key, bool down);
    /// Advances the lean to `time` (seconds) and sends the frame's reading, if any, to `receiver`.
    void sendFrame(InputReceiver& receiver, double time);

private:
    double mHeld = 0;
    double mLean = 0;
    bool mLeftHeld = false;
    bool mRightHeld = false;
    bool mStarted = false;
    double mLastTime = 0;
    double mLastSent = 0;
};

} // namespace stage
