// The window destroyed under the running game, or its display connection cut, ends the game as a
// closed window does: the state written, exit code 0. Runs the program in a window on a virtual
// display of its own (Xvfb).

#include "app/desktop/runner/Runner.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/app/desktop/DataFolderTest.h"
#include "tests/app/desktop/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace desktop {
namespace {

// A virtual display for one test, on a number no other display here uses.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
            return;
        }
        for (int number = 170 + getpid() % 200; number < 1000 && !mPid; number += 7) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            mName = ":" + std::to_string(number);
            mPid = fork();
            if (mPid == 0) {
                std::freopen("/dev/null", "w", stderr);
                execlp("Xvfb", "Xvfb", mName.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int tries = 0; tries < 200 && !mDisplay; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                mDisplay = XOpenDisplay(mName.c_str());
            }
            // A window the game drops between the listing and the question about it (SDL
            // replaces its window as it picks a renderer) answers with an error: that window is
            // simply not the one looked for, where Xlib's own handler would end the test program
            // and leave the game running.
            XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        }
    }
    ~VirtualDisplay()
    {
        if (mDisplay) {
            XCloseDisplay(mDisplay);
        }
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            test::waitForExit(mPid, 10);
        }
    }
    Display* display() const { return mDisplay; }
    const std::string& name() const { return mName; }

    /// The game's window once it is mapped, or 0 after `seconds`.
    Window gameWindow(int seconds) const
    {
        for (int tries = 0; tries < seconds * 20; ++tries) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            Window found = 0;
            if (XQueryTree(mDisplay, DefaultRootWindow(mDisplay), &root, &parent, &children, &count)) {
                for (unsigned i = 0; i < count && !found; ++i) {
                    char* name = nullptr;
                    XWindowAttributes attributes{};
                    if (XFetchName(mDisplay, children[i], &name) && name && std::string(name) == "Brimfrost" &&
                        XGetWindowAttributes(mDisplay, children[i], &attributes) && attributes.map_state == IsViewable) {
                        found = children[i];
                    }
                    XFree(name);
                }
                XFree(children);
            }
            if (found) {
                return found;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }

private:
    pid_t mPid = 0;
    std::string mName;
    Display* mDisplay = nullptr;
};

struct Loss {
    const char* what;
    void (*cause)(Display*, Window);
};

void PrintTo(const Loss& loss, std::ostream* out)
{
    *out << loss.what;
}

class DisplayLossTest : public test::DataFolderTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(DisplayLossTest, WritesTheStateAndEndsCleanly)
{
    VirtualDisplay screen;
    if (!screen.display()) {
        GTEST_SKIP() << "no virtual display (Xvfb) here";
    }
    const pid_t pid = test::startProgram(mData.path(), {"--size", "480x320", "--frames", "1000000"},
                                         {"DISPLAY=" + screen.name(), "SDL_VIDEODRIVER=x11"});
    ASSERT_GT(pid, 0);
    const Window window = screen.gameWindow(30);
    if (window == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_NE(window, 0u) << "the game's window did not appear";
    // A few frames on screen first, so the game is past its start.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    GetParam().cause(screen.display(), window);
    XSync(screen.display(), False);
    EXPECT_EQ(test::waitForExit(pid, 30), kExitOk) << GetParam().what;
    stage::UserDefault::destroyInstance();
    EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("coins", -1), 30)
        << GetParam().what << ": the state was not written";
}

INSTANTIATE_TEST_SUITE_P(Losses, DisplayLossTest,
                         ::testing::Values(Loss{"window destroyed", [](Display* d, Window w) { XDestroyWindow(d, w); }},
                                           Loss{"connection killed", [](Display* d, Window w) { XKillClient(d, w); }}),
                         [](const ::testing::TestParamInfo<Loss>& info) {
                             return std::string(info.param.what[0] == 'w' ? "WindowDestroyed" : "ConnectionKilled");
                         });

} // namespace
} // namespace desktop
