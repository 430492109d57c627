/*
 * Merges d-pad and stick into one set of held arrows and one lean, and sends a key or tilt only
 * when the merged state changes. Events pass isActive() first, so a waiting pad changes nothing.
 * button() and axis() store the raw state, then update() compares it with what was last sent;
 * releaseAll() uses the same path to let everything go.
 */
#include "stage/input/GamepadKeys.h"

#include "stage/input/InputReceiver.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Indexed by Direction, so the order must stay left, right, up, down.
constexpr KeyCode kArrowKeys[] = {KeyCode::kLeft, KeyCode::kRight, KeyCode::kUp, KeyCode::kDown};
// Readings the match averages its movement over: a changed lean fills them all.
constexpr int kTiltReadings = 3;

} // namespace

void GamepadKeys::added(int id, bool rumbles, InputReceiver& out)
{
    // A repeated id keeps its place in the queue and its first rumble setting.
    if (std::any_of(mPads.begin(), mPads.end(), [id](const Pad& pad) { return pad.id == id; })) {
        return;
    }
    mPads.push_back({id, rumbles});
    if (mPads.size() == 1) {
        Gamepad::instance().setConnected(id, rumbles);
    }
}

void GamepadKeys::removed(int id, InputReceiver& out)
{
    auto found = std::find_if(mPads.begin(), mPads.end(), [id](const Pad& pad) { return pad.id == id; });
    if (found == mPads.end()) {
        return;
    }
    // Must be known before the erase, which invalidates the iterator and moves the next pad to the
    // front.
    const bool wasActive = found == mPads.begin();
    mPads.erase(found);
    if (!wasActive) {
        return;
    }
    // With pads 3 and 5 plugged in, removing 3 lets its keys go before 5 takes over, so nothing
    // stays held by a pad that is gone.
    releaseAll(out);
    if (mPads.empty()) {
        Gamepad::instance().setDisconnected();
    } else {
        Gamepad::instance().setConnected(mPads.front().id, mPads.front().rumbles);
    }
}

void GamepadKeys::button(int id, GamepadButton button, bool down, InputReceiver& out)
{
    if (!isActive(id)) {
        return;
    }
    switch (button) {
    case GamepadButton::kA:
        // A repeated down sends nothing, nor does the up of a button pressed before this pad
        // became the active one.
        if (down != mSpaceHeld) {
            mSpaceHeld = down;
            down ? out.keyPressed(KeyCode::kSpace) : out.keyReleased(KeyCode::kSpace);
        }
        break;
    case GamepadButton::kStart:
        if (down != mPauseHeld) {
            mPauseHeld = down;
            down ? out.keyPressed(KeyCode::kPause) : out.keyReleased(KeyCode::kPause);
        }
        break;
    case GamepadButton::kB:
        if (down) {
            out.backKey();
        }
        break;
    case GamepadButton::kDpadLeft:
        mDpad[kLeft] = down;
        update(out);
        break;
    case GamepadButton::kDpadRight:
        mDpad[kRight] = down;
        update(out);
        break;
    case GamepadButton::kDpadUp:
        mDpad[kUp] = down;
        update(out);
        break;
    case GamepadButton::kDpadDown:
        mDpad[kDown] = down;
        update(out);
        break;
    }
}

void GamepadKeys::axis(int id, GamepadAxis axis, float value, InputReceiver& out)
{
    // A NaN would pass through the clamp and fail each comparison below, dropping held arrows.
    if (!isActive(id) || !std::isfinite(value)) {
        return;
    }
    value = std::clamp(value, -1.0f, 1.0f);
    // Past kStickPress the arrow is held; it stays held until the stick comes back inside
    // kStickRelease, so a stick resting near the threshold does not chatter.
    auto hold = [value](bool& negative, bool& positive) {
        // Pushed to 0.6 the arrow is held, at 0.4 it stays held, at 0.3 it goes. Coming from rest,
        // 0.4 holds nothing.
        negative = value <= -kStickPress || (negative && value < -kStickRelease);
        positive = value >= kStickPress || (positive && value > kStickRelease);
    };
    if (axis == GamepadAxis::kLeftX) {
        mStickX = value;
        hold(mStick[kLeft], mStick[kRight]);
    } else {
        hold(mStick[kUp], mStick[kDown]);
    }
    update(out);
}

void GamepadKeys::update(InputReceiver& out)
{
    for (int direction = 0; direction < kDirections; ++direction) {
        // Letting go of d-pad left while the stick still points left keeps the arrow down, without
        // a release.
        const bool held = mDpad[direction] || mStick[direction];
        if (held != mHeld[direction]) {
            mHeld[direction] = held;
            held ? out.keyPressed(kArrowKeys[direction]) : out.keyReleased(kArrowKeys[direction]);
        }
    }
    // The d-pad leans fully; the stick as far as it is pushed, in tenths.
    double lean = 0;
    // Left and right pressed together cancel out and leave the lean to the stick.
    if (mDpad[kLeft] != mDpad[kRight]) {
        lean = mDpad[kLeft] ? -1 : 1;
    } else if (std::fabs(mStickX) >= kStickDeadZone) {
        // A stick at 0.34 gives 0.3, sent as 0.045 g. Rounding keeps small jitter from sending
        // fresh readings.
        lean = std::round(mStickX * 10) / 10;
    }
    if (lean != mLean) {
        mLean = lean;
        for (int i = 0; i < kTiltReadings; ++i) {
            out.acceleration(Acceleration{lean * kFullTilt, 0, -1, 0});
        }
    }
}

void GamepadKeys::releaseAll(InputReceiver& out)
{
    std::fill(std::begin(mDpad), std::end(mDpad), false);
    std::fill(std::begin(mStick), std::end(mStick), false);
    mStickX = 0;
    // Runs after the state is cleared, so it releases the held arrows and levels any lean.
    update(out);
    if (mSpaceHeld) {
        mSpaceHeld = false;
        out.keyReleased(KeyCode::kSpace);
    }
    if (mPauseHeld) {
        mPauseHeld = false;
        out.keyReleased(KeyCode::kPause);
    }
}

} // namespace stage
