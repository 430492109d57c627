#pragma once

#include "stage/backend/sdl/InputReceiver.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace stage {

/// The tilt a runner sends while it is held: x in g, sent every frame while not 0 and once at 0
/// when levelled, as the accelerometer would report a tilted device.
class HeldTilt {
public:
    void set(double x);
    /// Sends the frame's reading, if any, to `receiver`; `time` in seconds.
    void sendFrame(InputReceiver& receiver, double time);

private:
    double mX = 0;
    bool mLevelPending = false;
};

/// Turns SDL events into the game's input: the mouse is touch 0, fingers are touches from 1 up,
/// Escape and the Android back key are the back key, held left/right arrows tilt the device by
/// ∓0.5 g, text input and Backspace go to the text field, focus and minimising send the app to
/// the background and back, closing the window quits. Window coordinates become window pixels
/// with the origin at the bottom left.
class SdlInput {
public:
    /// `windowPixels` is the drawable size; `pixelsPerUnit` its ratio to SDL window coordinates.
    SdlInput(InputReceiver& receiver, Size windowPixels, float pixelsPerUnit);

    /// Reads every pending SDL event, then sends the frame's tilt.
    void pollEvents(double time);
    void handleEvent(const SDL_Event& event);
    /// Sends the tilt of the arrows held now (once at 0 after they are released).
    void sendFrameTilt(double time);

private:
    Vec2 fromWindow(float x, float y) const;
    Vec2 fromFinger(float x, float y) const;
    void updateArrowTilt();

    InputReceiver& mReceiver;
    Size mWindowPixels;
    float mPixelsPerUnit;
    bool mMouseDown = false;
    std::map<int64_t, int> mFingers;
    bool mLeftHeld = false;
    bool mRightHeld = false;
    bool mInBackground = false;
    HeldTilt mTilt;
};

} // namespace stage
