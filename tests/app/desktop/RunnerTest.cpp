#include "app/desktop/Runner.h"

#include "stage/backend/sdl/SdlBackend.h"
#include "stage/render/Image.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace desktop {
namespace {

// Runs the built program with `arguments` and gives its exit code.
int runProgram(const std::string& arguments)
{
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + BRIMFROST_RUNNER_PATH +
                          "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RunnerTest, HeadlessRunWritesTheScreenshotsAskedFor)
{
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "input.txt") << "# press the demo's button\n10 tap 116 100\n30 tilt 0.5\n40 text Hei\n";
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

TEST(RunnerTest, ScriptedTapPressesTheDemoButton)
{
    // The button sits at (70, 60) of the 720 × 480 layout, its status text to the right of it.
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "tap.txt") << "10 tap 117 100\n";
    std::ofstream(dir.path() + "none.txt") << "# nothing\n";
    for (const char* name : {"tap", "none"}) {
        ASSERT_EQ(runProgram("--headless --frames 20 --assets '" + dir.path() + "' --script '" + dir.path() + name +
                             ".txt' --screenshot '" + dir.path() + name + ".png'"),
                  kExitOk);
    }
    stage::Image tapped, untouched;
    ASSERT_TRUE(tapped.initWithFile(dir.path() + "tap.png"));
    ASSERT_TRUE(untouched.initWithFile(dir.path() + "none.png"));
    // Rows 680–720 from the top, columns 200–700: the status line.
    int differing = 0;
    for (int y = 680; y < 720; ++y) {
        for (int x = 200; x < 700; ++x) {
            std::size_t at = (std::size_t(y) * 1200 + x) * 4;
            differing += tapped.getData()[at] != untouched.getData()[at];
        }
    }
    EXPECT_GT(differing, 100);
}

TEST(RunnerTest, BadInputStopsWithExitCodeTwoAndFailuresWithOne)
{
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "bad.txt") << "10 tap 1 2\n11 wave\n";
    EXPECT_EQ(runProgram("--headless --frames 20 --script '" + dir.path() + "bad.txt'"), kExitBadInput);
    EXPECT_EQ(runProgram("--headless --frames 2 --script '" + dir.path() + "missing.txt'"), kExitBadInput);
    EXPECT_EQ(runProgram("--no-such-option"), kExitBadInput);
    EXPECT_EQ(runProgram("--help"), kExitOk);
    EXPECT_EQ(runProgram("--headless --frames 2 --screenshot '" + dir.path() + "no/folder/x.png'"), kExitFailed);
}

TEST(RunnerTest, RunsInProcessWithoutTheAssetFolder)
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

TEST(RunnerTest, AWindowClosedBeforeAScreenshotsFrameFailsTheRun)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!stage::SdlBackend::create("probe", 8, 8, false)) {
        GTEST_SKIP() << "SDL cannot open a window here";
    }
    // The user closes the window before the first frame.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    stage::test::TempDir dir;
    RunnerOptions options;
    options.width = 240;
    options.height = 160;
    options.frames = 5;
    options.assetDirectory = dir.path();
    options.screenshots.push_back(Screenshot{dir.path() + "shot.png", 3});
    EXPECT_EQ(run(options), kExitFailed);
    EXPECT_FALSE(std::ifstream(dir.path() + "shot.png"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace desktop
