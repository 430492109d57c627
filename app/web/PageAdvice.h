#pragma once

#include "stage/input/InputReceiver.h"

/// The match autoplayer's input, told to the page instead of given to the game (the page
/// setting advise=1): a script driving the browser performs it as real input, touches and keys,
/// so that it reaches the game as a player's does. Touches go as "down", "move" and "up" with
/// their id and window position (pixels, origin bottom left), a tilt as "tilt" with its x.
class PageAdvice : public stage::InputReceiver {
public:
    void touchesBegan(const stage::TouchPoints& touches) override;
    void touchesMoved(const stage::TouchPoints& touches) override;
    void touchesEnded(const stage::TouchPoints& touches) override;
    void touchesCancelled(const stage::TouchPoints& touches) override;
    void acceleration(const stage::Acceleration& acceleration) override;
    // The autoplayer gives nothing else.
    void backKey() override {}
    void keyPressed(stage::KeyCode) override {}
    void keyReleased(stage::KeyCode) override {}
    void textInput(const std::string&) override {}
    void deleteBackward() override {}
    void enterBackground() override {}
    void enterForeground() override {}
    void quit() override {}
    void controllerAdded(int, bool) override {}
    void controllerRemoved(int) override {}
    void controllerButton(int, stage::GamepadButton, bool) override {}
    void controllerAxis(int, stage::GamepadAxis, float) override {}
};
