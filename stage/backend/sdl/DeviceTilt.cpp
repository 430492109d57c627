#include "stage/backend/sdl/DeviceTilt.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

constexpr double kFirstFrame = 1.0 / 60;
// A stalled frame (a breakpoint, a dragged window) leans the device no further than this.
constexpr double kLongestStep = 0.25;

} // namespace

void DeviceTilt::hold(double x)
{
    mHeld = x;
}

void DeviceTilt::setKey(KeyCode key, bool down)
{
    if (key == KeyCode::kLeft) {
        mLeftHeld = down;
    } else if (key == KeyCode::kRight) {
        mRightHeld = down;
    }
}

void DeviceTilt::sendFrame(InputReceiver& receiver, double time)
{
    double step = mStarted ? std::clamp(time - mLastTime, 0.0, kLongestStep) : kFirstFrame;
    mStarted = true;
    mLastTime = time;
    // The match moves the skater by the mean of the last readings × 100 points a frame: the
    // keys' full lean moves it 15 a frame, near the speed of its on-screen arrows.
    double target = (mRightHeld ? kKeyTilt : 0) - (mLeftHeld ? kKeyTilt : 0);
    double reach = kLeanRate * step;
    double gap = target - mLean;
    // Within a rounding error of the target is the target: a levelled device reads exactly 0.
    mLean = std::fabs(gap) <= reach * (1 + 1e-6) ? target : mLean + std::copysign(reach, gap);
    double x = std::clamp(mHeld + mLean, -1.0, 1.0);
    if (x == 0 && mLastSent == 0) {
        return;
    }
    mLastSent = x;
    receiver.acceleration(Acceleration{x, 0, -1, time});
}

} // namespace stage
