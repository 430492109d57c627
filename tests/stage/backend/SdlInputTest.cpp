/*
 * Feeds hand-built SDL events to an SdlInput and compares the text its InputJournal has gathered
 * by the end. The helpers each fill in one kind of event, and the tests pass them in the order a
 * user would cause them. The expected text is matched whole, so an extra, missing or reordered
 * line fails the test just as a wrong number does.
 */
#include "stage/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace stage {
namespace {

// The position is in window units from the top left, as SDL reports it. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0)
{
    // The empty braces zero the event, so fields the helper leaves unset do not hold stray values.
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in window
// units like the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

TEST(SdlInputTest, MouseIsTouchZeroInPixelsFromTheBottomLeft)
{
    InputJournal journal;
    // A high-density window: 2 pixels per window unit.
    SdlInput input(journal, Size(200, 100), 2);
    // Movement with no button down leaves nothing in the journal.
    input.handleEvent(mouseMotion(5, 5));
    // Scaled by 2 this is (20, 40), and y is then flipped in the 100 pixel height: 20,60.
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.handleEvent(mouseMotion(30, 40));
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 31, 41));
    // SDL's mouse copies of finger touches are ignored.
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(journal.text(), "began 0 20,60\nmoved 0 60,20\nended 0 62,18\n");
}

TEST(SdlInputTest, FingersGetTheirOwnIdsAboveTheMouse)
{
    InputJournal journal;
    SdlInput input(journal, Size(200, 100), 1);
    // x is 0.5 * 200 = 100 and y is 100 - 0.25 * 100 = 75. The first finger gets id 1, since 0
    // belongs to the mouse.
    input.handleEvent(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
    input.handleEvent(finger(SDL_FINGERDOWN, 1002, 0.1f, 0.9f));
    input.handleEvent(finger(SDL_FINGERMOTION, 1002, 0.2f, 0.9f));
    input.handleEvent(finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
    // A new finger takes the freed id; an unknown finger's events are dropped.
    input.handleEvent(finger(SDL_FINGERDOWN, 1003, 0, 0));
    input.handleEvent(finger(SDL_FINGERUP, 9999, 0, 0));
    EXPECT_EQ(journal.text(), "began 1 100,75\nbegan 2 20,10\nmoved 2 40,10\nended 1 100,75\nbegan 1 0,100\n");
}

TEST(SdlInputTest, AFingerDownAgainWithoutItsLiftCancelsTheOldTouch)
{
    InputJournal journal;
    SdlInput input(journal, Size(200, 100), 1);
    input.handleEvent(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    // The same finger goes down twice. The old touch is cancelled at the new position, 50,50, and
    // its id 1 is used again at once.
    input.handleEvent(finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
    input.handleEvent(finger(SDL_FINGERUP, 1001, 0.25f, 0.5f));
    EXPECT_EQ(journal.text(), "began 1 100,50\ncancelled 1 50,50\nbegan 1 50,50\nended 1 50,50\n");
}

TEST(SdlInputTest, KeysGiveBackTextAndKeyPressesWithoutRepeats)
{
    InputJournal journal;
    SdlInput input(journal, Size(200, 100), 1);
    // Escape and the back key each give a "back" line, while the repeated Escape between them
    // gives none.
    input.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_AC_BACK));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The bound keeps the text within SDL's fixed array and always ends it with a zero byte.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Привет");
    input.handleEvent(text);
    // Moving and shooting at once: an arrow held while Space goes down and up.
    input.handleEvent(key(SDL_KEYDOWN, SDLK_LEFT));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_LEFT, true));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_SPACE));
    input.handleEvent(key(SDL_KEYUP, SDLK_SPACE));
    input.handleEvent(key(SDL_KEYUP, SDLK_LEFT));
    // The keypad's Enter is reported as "return", the same name as the main key.
    input.handleEvent(key(SDL_KEYDOWN, SDLK_KP_ENTER));
    input.handleEvent(key(SDL_KEYUP, SDLK_KP_ENTER));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_RETURN));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_UP));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_DOWN));
    // A key no screen takes.
    input.handleEvent(key(SDL_KEYDOWN, SDLK_q));
    EXPECT_EQ(journal.text(), "back\nback\nbackspace\ntext Привет\n"
                              "keydown left\nkeydown space\nkeyup space\nkeyup left\n"
                              "keydown return\nkeyup return\nkeydown return\nkeydown up\nkeydown down\n");
}

TEST(SdlInputTest, HeldArrowsLeanTheDevice)
{
    InputJournal journal;
    SdlInput input(journal, Size(200, 100), 1);
    // With no arrow held, this first call writes no tilt.
    input.sendFrameTilt(0);
    input.handleEvent(key(SDL_KEYDOWN, SDLK_RIGHT));
    input.sendFrameTilt(1 / 60.0);
    input.handleEvent(key(SDL_KEYUP, SDLK_RIGHT));
    // Once the key is up, one level tilt is written. The next call finds nothing changed and adds
    // no line.
    input.sendFrameTilt(2 / 60.0);
    input.sendFrameTilt(3 / 60.0);
    EXPECT_EQ(journal.text(), "keydown right\ntilt 0.01 0 -1\nkeyup right\ntilt 0 0 -1\n");
}

TEST(SdlInputTest, FocusAndMinimisingSendTheAppToTheBackgroundOnce)
{
    InputJournal journal;
    SdlInput input(journal, Size(200, 100), 1);
    // The app counts as in the foreground from the start, so gaining focus here writes nothing.
    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Already in the background through the lost focus, so minimising adds no second line.
    // Likewise, restoring and regaining focus together give one "foreground".
    input.handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    input.handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handleEvent(quit);
    EXPECT_EQ(journal.text(), "background\nforeground\nquit\n");
}

} // namespace
} // namespace stage
