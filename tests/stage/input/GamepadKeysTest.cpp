/*
 * Feeds controller events, tagged with a controller id, into GamepadKeys and compares the lines it
 * writes to an InputJournal with the keys expected. Connection and rumble state live in the shared
 * Gamepad instance, so the fixture disconnects it before and after a test. Key lines are read
 * through keys(), which also empties the journal, so a check sees just what was written since the
 * one before.
 */
#include "stage/input/GamepadKeys.h"

#include "stage/input/Gamepad.h"
#include "stage/input/InputReceiver.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

class GamepadKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Gamepad::instance().setDisconnected(); }
    void TearDown() override { Gamepad::instance().setDisconnected(); }

    /// The keys (without the leans) since the last look.
    std::string keys()
    {
        std::string lines;
        std::istringstream all(mOut.text());
        for (std::string line; std::getline(all, line);) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (line.rfind("tilt", 0) != 0) {
                lines += line + "\n";
            }
        }
        mOut.clear();
        return lines;
    }

    GamepadKeys mKeys;
    InputJournal mOut;
};

TEST_F(GamepadKeysTest, ButtonsAreTheKeysTheScreensTake)
{
    mKeys.added(7, true, mOut);
    mKeys.button(7, GamepadButton::kA, true, mOut);
    mKeys.button(7, GamepadButton::kA, false, mOut);
    // B writes a single back line on its press and nothing on its release, unlike the buttons that
    // give a keydown and a keyup.
    mKeys.button(7, GamepadButton::kB, true, mOut);
    mKeys.button(7, GamepadButton::kB, false, mOut);
    mKeys.button(7, GamepadButton::kStart, true, mOut);
    mKeys.button(7, GamepadButton::kStart, false, mOut);
    mKeys.button(7, GamepadButton::kDpadUp, true, mOut);
    mKeys.button(7, GamepadButton::kDpadUp, false, mOut);
    EXPECT_EQ(keys(), "keydown space\nkeyup space\nback\nkeydown pause\nkeyup pause\nkeydown up\nkeyup up\n");
}

TEST_F(GamepadKeysTest, TheStickHoldsAnArrowPastHalfAndLetsGoNearTheMiddle)
{
    mKeys.added(1, false, mOut);
    // The steps depend on their order, as the result follows from the key already held: 0.4 from
    // rest presses nothing, while 0.35 after 0.6 keeps right held. The jump from -0.9 to 0.9 must
    // release left before it presses right.
    const struct {
        float x;
        const char* keys;
    } steps[] = {
        {0.4f, ""},                  // not far enough
        {0.6f, "keydown right\n"},   // held
        {0.35f, ""},                 // still held above the release
        {0.2f, "keyup right\n"},     // let go
        {-0.9f, "keydown left\n"},
        {0.9f, "keyup left\nkeydown right\n"},
    };
    for (const auto& step : steps) {
        mKeys.axis(1, GamepadAxis::kLeftX, step.x, mOut);
        EXPECT_EQ(keys(), step.keys) << "at " << step.x;
    }
    // The d-pad and the stick on one arrow: it is held until both let go.
    mKeys.button(1, GamepadButton::kDpadRight, true, mOut);
    // The stick still holds right from the last step at 0.9, so the d-pad press adds no second
    // keydown and centring the stick gives no keyup yet.
    mKeys.axis(1, GamepadAxis::kLeftX, 0, mOut);
    EXPECT_EQ(keys(), "");
    mKeys.button(1, GamepadButton::kDpadRight, false, mOut);
    EXPECT_EQ(keys(), "keyup right\n");
}

TEST_F(GamepadKeysTest, TheStickLeansTheDeviceForTheTiltControls)
{
    mKeys.added(1, false, mOut);
    // The journal also gets the arrow's key line here, so the tilt is searched for instead of
    // comparing the whole text.
    mKeys.axis(1, GamepadAxis::kLeftX, -1, mOut);
    EXPECT_NE(mOut.text().find("tilt -0.15 0 -1"), std::string::npos) << mOut.text();
    mOut.clear();
    mKeys.axis(1, GamepadAxis::kLeftX, 0.1f, mOut);  // inside the dead zone: level
    EXPECT_NE(mOut.text().find("tilt 0 0 -1"), std::string::npos) << mOut.text();
}

TEST_F(GamepadKeysTest, ASecondControllerIsIgnoredUntilTheFirstGoesWhichReleasesWhatItHeld)
{
    mKeys.added(1, false, mOut);
    mKeys.added(2, true, mOut);
    EXPECT_TRUE(Gamepad::instance().isConnected());
    EXPECT_FALSE(Gamepad::instance().canRumble());  // the first is played with
    // Controller 2 is not in use yet, so this press leaves no line; the one keydown space below
    // comes from controller 1.
    mKeys.button(2, GamepadButton::kA, true, mOut);
    mKeys.button(1, GamepadButton::kDpadLeft, true, mOut);
    mKeys.button(1, GamepadButton::kA, true, mOut);
    EXPECT_EQ(keys(), "keydown left\nkeydown space\n");
    mKeys.removed(1, mOut);
    EXPECT_EQ(keys(), "keyup left\nkeyup space\n");
    // The second takes its place.
    EXPECT_TRUE(Gamepad::instance().canRumble());
    mKeys.button(2, GamepadButton::kB, true, mOut);
    EXPECT_EQ(keys(), "back\n");
    mKeys.removed(2, mOut);
    EXPECT_FALSE(Gamepad::instance().isConnected());
}

TEST_F(GamepadKeysTest, RumbleReachesOnlyAControllerThatCan)
{
    int rumbles = 0;
    Gamepad::instance().setRumbleHook([&](int id, float seconds) {
        EXPECT_EQ(id, 4);
        EXPECT_FLOAT_EQ(seconds, 0.2f);
        ++rumbles;
    });
    // Nothing is connected yet, so the hook must stay silent. Of the later calls, only the one
    // made while controller 4 is connected counts.
    Gamepad::instance().rumble(0.2f);
    mKeys.added(4, true, mOut);
    Gamepad::instance().rumble(0.2f);
    mKeys.removed(4, mOut);
    mKeys.added(5, false, mOut);
    Gamepad::instance().rumble(0.2f);
    EXPECT_EQ(rumbles, 1);
    // The hook refers to the local counter and sits in the shared instance, so it must be cleared
    // before the test returns.
    Gamepad::instance().setRumbleHook(nullptr);
}

} // namespace
