/*
 * Tests the runner from outside, by its exit code, error text, screenshots and saved store. Most
 * tests start the built program through the shell with runProgram(); others call run() in the test
 * process, where they can push an SDL event first or look at Preferences, UserDefault and
 * Application afterwards. The signal tests start a child that runs beside the test and end it with
 * a signal. Where a test checks what was saved, it destroys the UserDefault instance before
 * reading, so that the values come from the data folder and not from memory.
 */
#include "app/desktop/runner/Runner.h"

#include "core/Preferences.h"
#include "stage/core/Application.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

#include "stage/backend/sdl/SdlBackend.h"
#include "stage/render/Image.h"
#include "tests/app/desktop/DataFolderTest.h"
#include "tests/app/desktop/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace desktop {
namespace {

// Runs the built program with `arguments` and gives its exit code; what it wrote to stderr
// goes to `errors` when asked for. Its settings live in a folder of the test's own.
int runProgram(const std::string& arguments, std::string* errors = nullptr)
{
    // Being static, the folder is shared by the calls of this function in one test process:
    // settings saved by one run are there for the next, and stderr.txt is overwritten each time.
    static stage::test::TempDir sData;
    std::string errorFile = sData.path() + "stderr.txt";
    // The dummy drivers let the program run without a display or sound device. `arguments` goes to
    // the shell as it is, so callers put their own quotes around paths.
    std::string command = "BRIMFROST_DATA_DIR='" + sData.path() + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                          BRIMFROST_RUNNER_PATH + "' " + arguments + " >/dev/null 2>'" + errorFile + "'";
    int status = std::system(command.c_str());
    // Read as binary, so that control bytes arrive unchanged; assign() drops what an earlier run
    // left in the string.
    if (errors) {
        std::ifstream file(errorFile, std::ios::binary);
        errors->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // std::system() gives a wait status, not the exit code, so it has to be unpacked.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How many pixels of the 1200-wide screenshots differ in red inside [x0, x1) × [y0, y1) (rows from the top).
int differingPixels(const stage::Image& one, const stage::Image& other, int x0, int y0, int x1, int y1)
{
    int differing = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Four bytes a pixel, red first: x 420, y 150 is at (150 * 1200 + 420) * 4 = 721680.
            // Nothing checks the bounds, so both images must be 1200 wide and reach down to y1.
            std::size_t at = (std::size_t(y) * 1200 + x) * 4;
            differing += one.getData()[at] != other.getData()[at];
        }
    }
    return differing;
}

bool canOpenAWindow()
{
    // The last argument 0 keeps a driver already chosen in the environment. The setting stays for
    // the rest of the process, so the run() that follows uses the same driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return stage::SdlBackend::create("probe", 8, 8, false) != nullptr;
}

// The user closes the window: the event waits for the run's first frame.
void closeTheWindowBeforeTheFirstFrame()
{
    // Callers probe with canOpenAWindow() first. A failed ASSERT here returns from this helper
    // only; the test that called it goes on.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
}

// Runs in the test process keep their settings in a folder of their own too.
using RunnerTest = test::DataFolderTest;

TEST_F(RunnerTest, HeadlessRunWritesTheScreenshotsAskedFor)
{
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "input.txt") << "# tap the splash\n10 tap 116 100\n30 tilt 0.5\n40 text Hei\n";
    // Each script line starts with its frame, and 45 frames leave room for the last one at 40.
    // early.png is taken at frame 5, before any input; last.png names no frame and comes from the
    // end of the run.
    int code = runProgram("--headless --size 360x240 --frames 45 --script '" + dir.path() + "input.txt' " +
                          "--screenshot '" + dir.path() + "early.png@5' --screenshot '" + dir.path() + "last.png'");
    ASSERT_EQ(code, kExitOk);
    for (const char* name : {"early.png", "last.png"}) {
        stage::Image image;
        ASSERT_TRUE(image.initWithFile(dir.path() + name)) << name;
        EXPECT_EQ(image.getWidth(), 360);
        EXPECT_EQ(image.getHeight(), 240);
    }
}

TEST_F(RunnerTest, ScriptedTapFlipsTheGallerysToggle)
{
    // The sound toggle sits at (270, 372) of the 720 × 480 layout: (450, 620) of the window.
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "tap.txt") << "10 tap 450 620\n";
    std::ofstream(dir.path() + "none.txt") << "# nothing\n";
    for (const char* name : {"tap", "none"}) {
        // The two runs differ only in their script, so a difference between the pictures comes
        // from the tap.
        ASSERT_EQ(runProgram("--headless --scene gallery --frames 40 --script '" + dir.path() + name +
                             ".txt' --screenshot '" + dir.path() + name + ".png'"),
                  kExitOk);
    }
    stage::Image tapped, untouched;
    ASSERT_TRUE(tapped.initWithFile(dir.path() + "tap.png"));
    ASSERT_TRUE(untouched.initWithFile(dir.path() + "none.png"));
    // Script taps count y from the bottom, image rows from the top: 800 - 620 = 180, so the box of
    // 60 × 60 pixels is centred on the toggle at (450, 180). At least 101 of its 3600 pixels must
    // change.
    EXPECT_GT(differingPixels(tapped, untouched, 420, 150, 480, 210), 100);
}

TEST_F(RunnerTest, TheGameStartsOnTheSplashWhichOffersContinueAfterItsSecond)
{
    stage::test::TempDir dir;
    // The button appears at frame 62, so frame 30 lies before it and the last frame, 90, after it.
    ASSERT_EQ(runProgram("--headless --frames 90 --screenshot '" + dir.path() + "early.png@30' --screenshot '" +
                         dir.path() + "late.png'"),
              kExitOk);
    stage::Image early, late;
    ASSERT_TRUE(early.initWithFile(dir.path() + "early.png"));
    ASSERT_TRUE(late.initWithFile(dir.path() + "late.png"));
    // The bottom-right corner: the spinner's place at first, the continue button's later.
    EXPECT_GT(differingPixels(early, late, 1100, 720, 1200, 800), 1000);
}

TEST_F(RunnerTest, BadInputStopsWithExitCodeTwoAndFailuresWithOne)
{
    stage::test::TempDir dir;
    // The first line is a good one, so it is the unknown command in the second that must be
    // refused.
    std::ofstream(dir.path() + "bad.txt") << "10 tap 1 2\n11 wave\n";
    EXPECT_EQ(runProgram("--headless --frames 20 --script '" + dir.path() + "bad.txt'"), kExitBadInput);
    EXPECT_EQ(runProgram("--headless --frames 2 --script '" + dir.path() + "missing.txt'"), kExitBadInput);
    EXPECT_EQ(runProgram("--no-such-option"), kExitBadInput);
    EXPECT_EQ(runProgram("--help"), kExitOk);
    // The options are in order here; it is the writing that fails, hence the other exit code.
    EXPECT_EQ(runProgram("--headless --frames 2 --screenshot '" + dir.path() + "no/folder/x.png'"), kExitFailed);
}

TEST_F(RunnerTest, ScriptsThatAreNotSmallRegularFilesAreRefused)
{
    stage::test::TempDir dir;
    // Sparse: larger than any script, without taking the disk.
    std::ofstream(dir.path() + "huge.txt").close();
    // 5 << 20 is 5242880 bytes, above the limit of 4194304.
    std::filesystem::resize_file(dir.path() + "huge.txt", 5 << 20);
    struct Case {
        std::string script;
        const char* message;
    };
    // Reading /dev/zero never reaches an end, so it has to be refused by its kind and not by
    // counting what was read.
    const Case cases[] = {
        {dir.path(), "is a folder, not a file"},
        {"/dev/zero", "is not a regular file"},
        {dir.path() + "huge.txt", "is larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(runProgram("--headless --frames 2 --script '" + c.script + "'", &errors), kExitBadInput) << c.script;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
}

TEST_F(RunnerTest, ScriptBytesInErrorsAreShownEscaped)
{
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "bad.txt") << "3 \x1b[2J\x1b]0;owned\x07\n";
    std::string errors;
    EXPECT_EQ(runProgram("--headless --frames 5 --script '" + dir.path() + "bad.txt'", &errors), kExitBadInput);
    EXPECT_NE(errors.find("line 1: unknown command '\\x1b[2J\\x1b]0;owned\\x07'"), std::string::npos) << errors;
    // Finding the escaped text is not enough: the raw bytes must not occur anywhere else in the
    // error output either.
    EXPECT_EQ(errors.find('\x1b'), std::string::npos);
    EXPECT_EQ(errors.find('\x07'), std::string::npos);
}

TEST_F(RunnerTest, AnAssetFolderThatIsNotThereIsRefused)
{
    stage::test::TempDir dir;
    std::string errors;
    EXPECT_EQ(runProgram("--headless --assets '" + dir.path() + "missing'", &errors), kExitBadInput);
    EXPECT_NE(errors.find("the asset folder " + dir.path() + "missing/ (--assets or $BRIMFROST_ASSETS) is not a folder"),
              std::string::npos)
        << errors;
    // An existing folder is enough, even an empty one: the run ends well without any asset in it.
    EXPECT_EQ(runProgram("--headless --assets '" + dir.path() + "'"), kExitOk);
}

TEST_F(RunnerTest, ABackKeyNoScreenTakesEndsTheRun)
{
    // The gallery takes no back key: the run stops before frame 3 is run, so the screenshot of
    // frame 10 is never taken.
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "back.txt") << "3 back\n";
    std::string errors;
    EXPECT_EQ(runProgram("--headless --scene gallery --frames 20 --script '" + dir.path() + "back.txt' --screenshot '" + dir.path() +
                             "shot.png@10'",
                         &errors),
              kExitFailed);
    EXPECT_NE(errors.find("the run ended after frame 2"), std::string::npos) << errors;
}

TEST_F(RunnerTest, ALogLineAwaitedEndsTheRunAFrameLaterWithItsLastScreenshot)
{
    // The main menu's start logs that no host takes the leaderboard's log-in, before the first
    // frame: that frame is the last.
    stage::test::TempDir dir;
    // The 5000 frames are only a bound, should the line never be logged. The trailing space lets
    // the screenshot option be appended.
    const std::string awaited = "--until-log 'I/GameEngine: leaderboard log-in' --scene main --headless --frames 5000 ";
    EXPECT_EQ(runProgram(awaited + "--screenshot '" + dir.path() + "last.png'"), kExitOk);
    stage::Image image;
    EXPECT_TRUE(image.initWithFile(dir.path() + "last.png"));
    // A screenshot of a frame of its own past the end is not taken, and says when the run ended.
    std::string errors;
    EXPECT_EQ(runProgram(awaited + "--screenshot '" + dir.path() + "late.png@4000'", &errors), kExitFailed);
    EXPECT_NE(errors.find("the run ended after frame 1,"), std::string::npos) << errors;
}

TEST_F(RunnerTest, ScenesOpenByNameAndAnUnknownNameListsTheScenes)
{
    stage::test::TempDir dir;
    ASSERT_EQ(runProgram("--headless --scene about --lang ru --size 1024x768 --screenshot '" + dir.path() + "ru.png'"),
              kExitOk);
    stage::Image image;
    ASSERT_TRUE(image.initWithFile(dir.path() + "ru.png"));
    EXPECT_EQ(image.getWidth(), 1024);
    EXPECT_EQ(image.getHeight(), 768);
    std::string errors;
    EXPECT_EQ(runProgram("--headless --scene nowhere", &errors), kExitBadInput);
    // Only the start of the list is compared, so scenes listed after these do not break the test.
    EXPECT_NE(errors.find("there is no scene 'nowhere'; the scenes are: splash, about, gallery"), std::string::npos) << errors;
    EXPECT_EQ(runProgram("--headless --scene about --lang de"), kExitBadInput);
}

TEST_F(RunnerTest, AStateFileReachesTheGameAndLeavesThePlayersStoreAlone)
{
    stage::test::TempDir dir;
    // The file says lang 3 and the option says ru, so the 2 found afterwards can only come from
    // --lang.
    std::ofstream(dir.path() + "state.txt") << "coins = 77\nlang = 3\nusername = \"Ice Wolf\"\n";
    RunnerOptions options;
    options.headless = true;
    options.frames = 2;
    options.sceneName = "about";
    options.statePath = dir.path() + "state.txt";
    options.language = "ru";
    options.assetDirectory = dir.path();
    ASSERT_EQ(run(options), kExitOk);
    Preferences* record = Preferences::sharedPreferences();
    EXPECT_EQ(record->coins, 77);
    EXPECT_EQ(record->username, "Ice Wolf");
    // --lang has the last word.
    EXPECT_EQ(record->lang, 2);
    // A run on a given state must not create the store's file in the data folder.
    EXPECT_FALSE(std::filesystem::exists(mData.path() + "UserDefault.sqlite"));

    // The bad value stands in the second line, so the message must count lines from 1.
    std::ofstream(dir.path() + "bad.txt") << "coins = 1\ncoins = lots\n";
    std::string errors;
    EXPECT_EQ(runProgram("--headless --scene about --state '" + dir.path() + "bad.txt'", &errors), kExitBadInput);
    EXPECT_NE(errors.find("bad.txt, line 2: 'lots' is not a number"), std::string::npos) << errors;
    EXPECT_EQ(runProgram("--headless --state '" + dir.path() + "'", &errors), kExitBadInput);
    EXPECT_NE(errors.find("is a folder, not a file"), std::string::npos) << errors;
}

TEST_F(RunnerTest, RunsInProcessWithoutTheAssetFolder)
{
    stage::test::TempDir dir;
    RunnerOptions options;
    options.headless = true;
    options.width = 240;
    options.height = 160;
    options.frames = 3;
    options.assetDirectory = dir.path();
    options.screenshots.push_back(Screenshot{dir.path() + "shot.png", 0});
    ASSERT_EQ(run(options), kExitOk);
    stage::Image image;
    ASSERT_TRUE(image.initWithFile(dir.path() + "shot.png"));
    // The drawn stand-ins still fill the window with something other than the clear colour.
    EXPECT_NE(image.getData()[(80 * 240 + 120) * 4 + 2], 0);
}

TEST_F(RunnerTest, AWindowClosedBeforeAScreenshotsFrameFailsTheRun)
{
    if (!canOpenAWindow()) {
        GTEST_SKIP() << "SDL cannot open a window here";
    }
    // The quit is queued before run() starts, so frame 3, which the screenshot waits for, is never
    // reached.
    closeTheWindowBeforeTheFirstFrame();
    stage::test::TempDir dir;
    RunnerOptions options;
    options.width = 240;
    options.height = 160;
    options.frames = 5;
    options.assetDirectory = dir.path();
    options.screenshots.push_back(Screenshot{dir.path() + "shot.png", 3});
    EXPECT_EQ(run(options), kExitFailed);
    // A stream that could not open its file converts to false: no picture was left behind.
    EXPECT_FALSE(std::ifstream(dir.path() + "shot.png"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(RunnerTest, TheSplashsPassageIsSavedWhenTheGameGoesToTheBackgroundAndReadAtTheNextStart)
{
    // The continue button comes at frame 62; the back key then leads on, and the background
    // writes the count.
    stage::test::TempDir dir;
    // Both frames matter: back at 70 comes after the button, and background at 75 still falls
    // within the 80 frames.
    std::ofstream(dir.path() + "script.txt") << "70 back\n75 background\n";
    RunnerOptions options;
    options.headless = true;
    options.frames = 80;
    options.scriptPath = dir.path() + "script.txt";
    // The counter hides the function of the same name, hence desktop::run() below. The second
    // round expects 2, which shows that the 1 saved by the first was read at the start.
    for (int run = 1; run <= 2; ++run) {
        ASSERT_EQ(desktop::run(options), kExitOk);
        EXPECT_EQ(stage::Application::getInstance(), nullptr) << "the runner tears the application down";
        stage::UserDefault::destroyInstance();
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("mainmenu"), run);
    }
}

TEST_F(RunnerTest, ClosingTheWindowWritesTheStateThroughTheBackground)
{
    if (!canOpenAWindow()) {
        GTEST_SKIP() << "SDL cannot open a window here";
    }
    closeTheWindowBeforeTheFirstFrame();
    RunnerOptions options;
    options.width = 240;
    options.height = 160;
    options.frames = 5;
    // The key is missing before the run, so the 30 found afterwards was written by it.
    ASSERT_FALSE(stage::UserDefault::getInstance()->hasKey("coins"));
    // The window closes as early as in the screenshot test above, but no screenshot is owed here,
    // so the run counts as a success.
    EXPECT_EQ(run(options), kExitOk);
    stage::UserDefault::destroyInstance();
    // The default of -1 tells a key that was never written from a stored value.
    EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("coins", -1), 30);
    EXPECT_EQ(stage::Application::getInstance(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The parameter is the number of the signal sent to the program.
class QuitSignalTest : public RunnerTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, EndsAHeadlessRunWithTheStateWritten)
{
    // A million frames in real time keep the program running until the signal comes, so that its
    // end is the signal's doing.
    const pid_t pid = test::startProgram(mData.path(), {"--headless", "--realtime", "--frames", "1000000"});
    ASSERT_GE(pid, 0);
    // The signal must not come during start-up: before the program handles it, its default action
    // would kill the process, and waitForExit() would give -1.
    ASSERT_TRUE(test::waitUntilItSpeaks(mData.path(), 20));
    ASSERT_EQ(kill(pid, GetParam()), 0);
    EXPECT_EQ(test::waitForExit(pid, 20), kExitOk) << "the run did not end by itself after the signal";
    // The child wrote the store, so this process has to open it afresh to see the value.
    stage::UserDefault::destroyInstance();
    EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("coins", -1), 30) << "the state was not written";
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGTERM, SIGINT));

} // namespace
} // namespace desktop
