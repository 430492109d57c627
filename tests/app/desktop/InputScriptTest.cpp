/*
 * Feeds small scripts to the parser and checks what reaches the game frame by frame. play() parses
 * a script, lets an InputScriptPlayer deliver each frame into an InputJournal and joins the
 * journal's text into one log, which the tests compare as a whole, so an extra, missing or
 * misplaced event fails. The last test goes to the parser alone and checks its messages for
 * malformed lines.
 */
#include "app/desktop/runner/InputScript.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Plays a script for `frames` frames and writes what arrived, each frame's input after "frame N:".
std::string play(const std::string& script, int frames)
{
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(parseInputScript(script, commands, error)) << error;
    InputScriptPlayer player(commands);
    stage::InputJournal journal;
    std::string log;
    for (int frame = 1; frame <= frames; ++frame) {
        // Emptied before each delivery, so the text read below belongs to this frame alone.
        journal.clear();
        player.deliver(frame, journal);
        // A frame without input gets no heading, so a log that ends early also proves that the
        // remaining frames were silent.
        if (!journal.text().empty()) {
            log += "frame " + std::to_string(frame) + ":\n" + journal.text();
        }
    }
    return log;
}

TEST(InputScriptTest, TapsAndDragsBecomeTouchZeroOverTheFrames)
{
    // A tap is pressed in its own frame and released in the next. The drag covers 200 by 100 in
    // two steps of 100 by 50: it begins at 100,100 in frame 4, reaches 200,150 in frame 5, and in
    // frame 6 both arrives at 300,200 and ends.
    EXPECT_EQ(play("# a tap, then a drag\n"
                   "2 tap 600 400\n"
                   "\n"
                   "  4 drag 100 100 300 200 2   # over two frames\n",
                   8),
              "frame 2:\nbegan 0 600,400\n"
              "frame 3:\nended 0 600,400\n"
              "frame 4:\nbegan 0 100,100\n"
              "frame 5:\nmoved 0 200,150\n"
              "frame 6:\nmoved 0 300,200\nended 0 300,200\n");
}

TEST(InputScriptTest, KeysTextTiltAndMultiTouch)
{
    // The text command takes the rest of its line, # included, where other commands may be
    // followed by a comment. A tilt is held: -0.5 is delivered again in frame 3, though no command
    // stands there, until frame 4 sets 0, after which it is no longer repeated.
    EXPECT_EQ(play("1 back\n"
                   "1 text Привет # not a comment\n"
                   "2 backspace\n"
                   "2 tilt -0.5\n"
                   "4 tilt 0\n"
                   "5 touchdown 1 10 20\n"
                   "5 touchdown 2 30 40\n"
                   "6 touchmove 2 35 45\n"
                   "7 touchup 1 10 20\n",
                   8),
              "frame 1:\nback\ntext Привет # not a comment\n"
              "frame 2:\nbackspace\ntilt -0.5 0 -1\n"
              "frame 3:\ntilt -0.5 0 -1\n"
              "frame 4:\ntilt 0 0 -1\n"
              "frame 5:\nbegan 1 10,20\nbegan 2 30,40\n"
              "frame 6:\nmoved 2 35,45\n"
              "frame 7:\nended 1 10,20\n");
}

// A held direction key tilts a little more with each frame, 0.01 and then 0.02, and after its
// release the tilt falls back by the same step to 0. The key command is a press with the release
// in the next frame, and that release comes before the commands of the frame itself.
TEST(InputScriptTest, KeysHeldTogetherTheAppLeavingAndComingBack)
{
    // Moving right while shooting with Space, then the app goes to the background and back.
    EXPECT_EQ(play("1 keydown right\n"
                   "2 key space\n"
                   "3 keyup right\n"
                   "4 background\n"
                   "5 foreground\n",
                   5),
              "frame 1:\nkeydown right\ntilt 0.01 0 -1\n"
              "frame 2:\nkeydown space\ntilt 0.02 0 -1\n"
              "frame 3:\nkeyup space\nkeyup right\ntilt 0.01 0 -1\n"
              "frame 4:\nbackground\ntilt 0 0 -1\n"
              "frame 5:\nforeground\n");
}

// Each step is 4000000000 / 2000000000 = 2 wide, so the three frames show 0, 2 and 4. The steps
// have to be worked out as frames are delivered.
TEST(InputScriptTest, AVeryLongDragPlaysFrameByFrameWithoutPlanningEveryStep)
{
    // Two thousand million steps: planned ahead, this would take tens of gigabytes.
    EXPECT_EQ(play("1 drag 0 0 4000000000 0 2000000000\n", 3),
              "frame 1:\nbegan 0 0,0\nframe 2:\nmoved 0 2,0\nframe 3:\nmoved 0 4,0\n");
}

TEST(InputScriptTest, LinesOutOfOrderPlayByFrame)
{
    EXPECT_EQ(play("3 back\n1 backspace\n", 3), "frame 1:\nbackspace\nframe 3:\nback\n");
}

TEST(InputScriptTest, GameControllersPlugInPressTheirButtonsMoveTheirStickAndGo)
{
    // The button command releases in the next frame, ahead of that frame's own commands. Unlike a
    // tilt, an axis value is delivered once and not repeated in frame 5.
    EXPECT_EQ(play("1 plug 0 rumble\n"
                   "1 plug 1\n"
                   "2 button 0 a\n"
                   "3 buttondown 1 start\n"
                   "4 buttonup 1 start\n"
                   "4 axis 0 leftx -0.75\n"
                   "5 unplug 0\n",
                   6),
              "frame 1:\nplug 0 rumble\nplug 1\n"
              "frame 2:\nbuttondown 0 a\n"
              "frame 3:\nbuttonup 0 a\nbuttondown 1 start\n"
              "frame 4:\nbuttonup 1 start\naxis 0 leftx -0.75\n"
              "frame 5:\nunplug 0\n");
}

TEST(InputScriptTest, MalformedLinesAreReportedWithTheirNumber)
{
    struct Case {
        const char* script;
        const char* error;
    };
    // Comment lines count towards the line number. Values are checked as numbers before they are
    // counted: "back now" complains about 'now', not about one value too many. A whole number can
    // still be refused for its size, as the touch id 1e12 and the drag of 1e300 frames are.
    const Case cases[] = {
        {"tap 1 2\n", "line 1: the line must start with a frame number"},
        {"# fine\n0 back\n", "line 2: the line must start with a frame number"},
        {"5\n", "line 1: a command must follow"},
        {"5 jump\n", "line 1: unknown command 'jump'"},
        {"5 tap 1\n", "line 1: wrong number of values; use: tap X Y"},
        {"5 tap 1 2 3\n", "line 1: wrong number of values"},
        {"5 tap 1 y\n", "line 1: 'y' is not a number"},
        {"1 back\n5 drag 0 0 1 1 0\n", "line 2: a drag lasts a whole number of frames"},
        {"5 drag 0 0 1 1 2.5\n", "line 1: a drag lasts a whole number of frames"},
        {"5 touchdown -1 0 0\n", "line 1: a touch id is a whole number"},
        {"5 touchdown 1e12 0 0\n", "line 1: a touch id is a whole number"},
        {"5 drag 0 0 1 1 1e300\n", "line 1: a drag lasts a whole number of frames"},
        {"5 text   \n", "line 1: text needs the text"},
        {"5 tilt nan\n", "line 1: 'nan' is not a number"},
        {"5 back now\n", "line 1: 'now' is not a number; use: back"},
        {"5 key jump\n", "line 1: key takes one key: left, right"},
        {"5 keydown\n", "line 1: keydown takes one key"},
        {"5 keyup left right\n", "line 1: keyup takes one key"},
        {"5 background 1\n", "line 1: wrong number of values; use: background"},
        {"5 plug\n", "line 1: a controller id is a whole number"},
        {"5 plug 1 buzz\n", "line 1: use: plug ID [rumble]"},
        {"5 unplug 1 2\n", "line 1: use: unplug ID"},
        {"5 button 1 x\n", "line 1: use: button ID"},
        {"5 buttondown -1 a\n", "line 1: a controller id is a whole number"},
        {"5 axis 1 rightx 0.5\n", "line 1: an axis value lies from -1 to 1"},
        {"5 axis 1 leftx 2\n", "line 1: an axis value lies from -1 to 1"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(parseInputScript(c.script, commands, error)) << c.script;
        // The listed error needs to be only the beginning of the message, so a case may leave out
        // the usage hint that follows.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave: " << error;
        // One bad line voids the whole script: the correct "1 back" ahead of the faulty drag is
        // not kept either.
        EXPECT_TRUE(commands.empty());
    }
}

} // namespace
} // namespace desktop
