#pragma once

#include "stage/backend/sdl/DeviceTilt.h"
#include "stage/input/InputReceiver.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace stage {

/// Turns SDL events into the game's input: the mouse is touch 0, fingers are touches from 1 up,
/// Escape and the Android back key are the back key; the arrows, Space and Return (keypad Enter
/// too) are key presses and releases, and the held left and right arrows also lean the device
/// (DeviceTilt); text input and Backspace go to the text field; focus and minimising send the app
/// to the background and back; closing the window quits. Window coordinates become window pixels
/// with the origin at the bottom left. Game controllers are opened as they are plugged in (and
/// those already there at the start) and their buttons and left stick reported; the game's
/// rumble reaches them through Gamepad. The Pause key is the pause key.
class SdlInput {
public:
    /// `windowPixels` is the drawable size; `pixelsPerUnit` its ratio to SDL window coordinates.
    SdlInput(InputReceiver& receiver, Size windowPixels, float pixelsPerUnit);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Reads every pending SDL event, then sends the frame's tilt.
    void pollEvents(double time);
    void handleEvent(const SDL_Event& event);
    /// Sends the frame's tilt of the arrows (once at 0 after they have levelled); `time` in seconds.
    void sendFrameTilt(double time);

private:
    Vec2 fromWindow(float x, float y) const;
    Vec2 fromFinger(float x, float y) const;
    void handleController(const SDL_Event& event);

    InputReceiver& mReceiver;
    Size mWindowPixels;
    float mPixelsPerUnit;
    bool mMouseDown = false;
    std::map<int64_t, int> mFingers;
    bool mInBackground = false;
    DeviceTilt mTilt;
    bool mControllersReady = false;
    /// The open controllers by their SDL instance ids.
    std::map<int, SDL_GameController*> mControllers;
};

} // namespace stage
