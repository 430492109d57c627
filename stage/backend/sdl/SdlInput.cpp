/*
 * Turns SDL's events into calls on an InputReceiver: mouse and fingers become touches, keys become
 * key presses, tilt, back or delete, and controllers are opened, tracked and reported.
 * pollEvents() empties SDL's queue through handleEvent(), then sends the frame's tilt. What it
 * remembers (the mouse button, the fingers down, the open controllers, being in the background)
 * serves to keep beginnings and ends paired when SDL repeats or omits an event. Positions leave
 * here in window pixels with y up. The receiver is held by reference and must outlive this object.
 */
#include "stage/backend/sdl/SdlInput.h"

#include "stage/base/Log.h"
#include "stage/input/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <set>

namespace stage {

namespace {

constexpr int kMouseTouchId = 0;
// Fingers get ids from here up, so they never collide with the mouse.
constexpr int kFirstFingerId = 1;

// The keyboard keys screens may take; Escape (the back key) and Backspace are handled apart.
std::optional<KeyCode> keyCodeOf(SDL_Keycode key)
{
    // A key listed here is taken by the first branch of the key handling in handleEvent(), so
    // adding Escape or Backspace would cut off its own branch there. Both Enter keys give the same
    // code.
    switch (key) {
    case SDLK_LEFT:
        return KeyCode::kLeft;
    case SDLK_RIGHT:
        return KeyCode::kRight;
    case SDLK_UP:
        return KeyCode::kUp;
    case SDLK_DOWN:
        return KeyCode::kDown;
    case SDLK_SPACE:
        return KeyCode::kSpace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::kReturn;
    case SDLK_PAUSE:
        return KeyCode::kPause;
    default:
        return std::nullopt;
    }
}

constexpr const char* kTag = "SdlInput";

// Buttons not listed give nothing and are dropped by handleController().
std::optional<GamepadButton> buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::kA;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::kB;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::kStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::kDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::kDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::kDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::kDpadRight;
    default:
        return std::nullopt;
    }
}

// A full rumble of both motors; SDL takes the length in milliseconds.
constexpr Uint16 kRumbleStrength = 0xC000;

} // namespace

SdlInput::SdlInput(InputReceiver& receiver, Size windowPixels, float pixelsPerUnit)
    : mReceiver(receiver), mWindowPixels(windowPixels), mPixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1)
{
    // The controllers already plugged in arrive as "added" events at the first poll.
    mControllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!mControllersReady) {
        logInfo(kTag, "no game controllers: %s", SDL_GetError());
        return;
    }
    // The hook captures this object, so the destructor has to take it away. A rumble for a
    // controller no longer open is ignored; 0.25 seconds is passed as 250 ms.
    Gamepad::instance().setRumbleHook([this](int id, float seconds) {
        auto found = mControllers.find(id);
        if (found != mControllers.end()) {
            SDL_GameControllerRumble(found->second, kRumbleStrength, kRumbleStrength, Uint32(seconds * 1000));
        }
    });
}

SdlInput::~SdlInput()
{
    // If the subsystem did not start, no hook was set and there is nothing to shut down.
    if (!mControllersReady) {
        return;
    }
    // Cleared before the controllers are closed, so that a rumble asked for in controllerRemoved()
    // cannot reach this object while it is being taken apart.
    Gamepad::instance().setRumbleHook(nullptr);
    for (const auto& [id, controller] : mControllers) {
        mReceiver.controllerRemoved(id);
        SDL_GameControllerClose(controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::handleController(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // In an "added" event `which` is a device index, which shifts as devices come and go; in
        // the other controller events it is the instance id. The map is therefore keyed by the
        // instance id, read once the controller is open.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) {
            logInfo(kTag, "cannot open game controller %d: %s", int(event.cdevice.which), SDL_GetError());
            break;
        }
        int id = int(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
        // SDL counts the opens of a device, so closing the second one leaves the stored handle
        // valid.
        if (mControllers.count(id)) {
            // Already open (SDL reports the ones present at start-up once more).
            SDL_GameControllerClose(controller);
            break;
        }
        mControllers[id] = controller;
        mReceiver.controllerAdded(id, SDL_GameControllerHasRumble(controller) == SDL_TRUE);
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
        // An id that was not opened here is ignored. The controller is forgotten before the
        // receiver hears of it, so a rumble asked for in that call finds nothing.
        if (auto found = mControllers.find(int(event.cdevice.which)); found != mControllers.end()) {
            SDL_GameControllerClose(found->second);
            mControllers.erase(found);
            mReceiver.controllerRemoved(int(event.cdevice.which));
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (std::optional<GamepadButton> button = buttonOf(event.cbutton.button)) {
            mReceiver.controllerButton(int(event.cbutton.which), *button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            GamepadAxis axis = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? GamepadAxis::kLeftX : GamepadAxis::kLeftY;
            // SDL's range is -32768 to 32767, so a full push left or up would give slightly less
            // than -1 without the limit. The sign is SDL's: y grows downwards, unlike touch
            // positions.
            mReceiver.controllerAxis(int(event.caxis.which), axis, std::max(-1.0f, event.caxis.value / 32767.0f));
        }
        break;
    default:
        break;
    }
}

// Scales window units to pixels and turns y over: at 2 pixels a unit in a window 1200 pixels high,
// (100, 50) becomes (200, 1100).
Vec2 SdlInput::fromWindow(float x, float y) const
{
    return Vec2(x * mPixelsPerUnit, mWindowPixels.height - y * mPixelsPerUnit);
}

// SDL gives fingers as fractions of the window, so the pixel density plays no part: (0.25, 0.25)
// in 1600 × 1200 becomes (400, 900).
Vec2 SdlInput::fromFinger(float x, float y) const
{
    return Vec2(x * mWindowPixels.width, (1 - y) * mWindowPixels.height);
}

void SdlInput::pollEvents(double time)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    // Sent after the queue is empty, so a tilt key pressed since the last frame already counts in
    // this one.
    sendFrameTilt(time);
}

// The lean advances by the time since the last call, so this runs each frame even when no event
// came in.
void SdlInput::sendFrameTilt(double time)
{
    mTilt.sendFrame(mReceiver, time);
}

void SdlInput::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches are delivered as finger events; SDL's mouse copies of them would double them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        // The flag pairs each press with one release: a second press, or a release whose press was
        // not seen, sends nothing.
        if (event.type == SDL_MOUSEBUTTONDOWN && !mMouseDown) {
            mMouseDown = true;
            mReceiver.touchesBegan({{kMouseTouchId, fromWindow(float(event.button.x), float(event.button.y))}});
        } else if (event.type == SDL_MOUSEBUTTONUP && mMouseDown) {
            mMouseDown = false;
            mReceiver.touchesEnded({{kMouseTouchId, fromWindow(float(event.button.x), float(event.button.y))}});
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement without the button held is no touch, as a finger cannot hover.
        if (mMouseDown && event.motion.which != SDL_TOUCH_MOUSEID) {
            mReceiver.touchesMoved({{kMouseTouchId, fromWindow(float(event.motion.x), float(event.motion.y))}});
        }
        break;
    case SDL_FINGERDOWN: {
        // A finger that comes down again without its lift reported would leave a touch the game
        // never sees end: that touch is cancelled first.
        if (auto stale = mFingers.find(event.tfinger.fingerId); stale != mFingers.end()) {
            // Copied out first, because erasing the entry ends the iterator's life.
            int id = stale->second;
            mFingers.erase(stale);
            mReceiver.touchesCancelled({{id, fromFinger(event.tfinger.x, event.tfinger.y)}});
        }
        // Finds the lowest free id, since SDL's finger ids can be any large number. With ids 1 and
        // 3 in use the new finger gets 2; once finger 1 lifts, 1 is given out again.
        std::set<int> taken;
        for (const auto& [finger, id] : mFingers) {
            taken.insert(id);
        }
        int id = kFirstFingerId;
        while (taken.count(id)) {
            ++id;
        }
        mFingers[event.tfinger.fingerId] = id;
        mReceiver.touchesBegan({{id, fromFinger(event.tfinger.x, event.tfinger.y)}});
        break;
    }
    case SDL_FINGERMOTION:
        // A finger whose landing was not seen has no id, and its movement is dropped.
        if (auto found = mFingers.find(event.tfinger.fingerId); found != mFingers.end()) {
            mReceiver.touchesMoved({{found->second, fromFinger(event.tfinger.x, event.tfinger.y)}});
        }
        break;
    case SDL_FINGERUP:
        if (auto found = mFingers.find(event.tfinger.fingerId); found != mFingers.end()) {
            int id = found->second;
            // Removed before the receiver is told, so the finger no longer counts as down during
            // that call.
            mFingers.erase(found);
            mReceiver.touchesEnded({{id, fromFinger(event.tfinger.x, event.tfinger.y)}});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        SDL_Keycode key = event.key.keysym.sym;
        if (std::optional<KeyCode> code = keyCodeOf(key)) {
            // Auto-repeat is left out, so holding a key gives one keyPressed and one keyReleased.
            if (!event.key.repeat) {
                mTilt.setKey(*code, down);
                down ? mReceiver.keyPressed(*code) : mReceiver.keyReleased(*code);
            }
        } else if (down && !event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
            // Repeats are skipped here too: holding Escape goes back once and not through several
            // screens.
            mReceiver.backKey();
        } else if (down && key == SDLK_BACKSPACE) {
            // Repeats do count here, so holding Backspace goes on deleting.
            mReceiver.deleteBackward();
        }
        break;
    }
    case SDL_TEXTINPUT:
        // Text comes apart from the key events: with text input on, the space bar arrives both as
        // kSpace and as a space here.
        mReceiver.textInput(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Minimising a window can report both a minimise and a loss of focus; the flag lets
            // the first through and drops the second. The return works the same way, so the
            // receiver sees the two calls strictly in turn.
            if (!mInBackground) {
                mInBackground = true;
                mReceiver.enterBackground();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            if (mInBackground) {
                mInBackground = false;
                mReceiver.enterForeground();
            }
            break;
        default:
            break;
        }
        break;
    case SDL_QUIT:
        mReceiver.quit();
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        handleController(event);
        break;
    default:
        break;
    }
}

} // namespace stage
