/*
 * Runs the game from parsed options to an exit code, in a window or headless. Input comes from the
 * window and from a script; both reach the director through one receiver before the frame that
 * uses them. Each pass of the loop delivers input, advances the director by one step and then
 * saves the screenshots due. Unreadable input gives kExitBadInput before anything is opened, and
 * later failures give kExitFailed but still pass through the shared clean-up once the application
 * has been created.
 */
#include "app/desktop/Runner.h"

#include "app/desktop/CreateApplication.h"
#include "app/desktop/InputScript.h"
#include "stage/backend/headless/HeadlessBackend.h"
#include "stage/backend/sdl/SdlBackend.h"
#include "stage/backend/sdl/SdlInput.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace desktop {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A window frame that took longer (a breakpoint, a dragged window) advances the game this much at most.
constexpr double kLongestFrame = 0.25;

// False only when the file cannot be opened; an empty file succeeds with an empty text.
bool readWholeFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

bool saveScreenshot(stage::RenderBackend& backend, const std::string& path)
{
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    return backend.readPixels(rgba, width, height) && stage::Image::savePng(path, rgba.data(), width, height);
}

// The frame a screenshot is taken after: its own, or the run's last.
int dueFrame(const Screenshot& shot, const RunnerOptions& options)
{
    return shot.frame != 0 ? shot.frame : options.frames;
}

// Asked before the frame runs, because a headless frame has to be drawn for its pixels to be read
// afterwards.
bool wantsScreenshot(const RunnerOptions& options, int frame)
{
    return std::any_of(options.screenshots.begin(), options.screenshots.end(),
                       [&](const Screenshot& shot) { return dueFrame(shot, options) == frame; });
}

// The window, its input and the frame clock of a windowed run.
struct Window {
    // Members are destroyed in reverse order, so the input goes before the backend it was set up
    // from.
    std::unique_ptr<stage::SdlBackend> backend;
    std::unique_ptr<stage::SdlInput> input;
    Uint64 lastTick = 0;

    // Seconds since the previous call, at least about one frame and at most kLongestFrame. The
    // first call has no earlier tick and returns exactly 1/60.
    double nextFrameSeconds()
    {
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = lastTick ? double(now - lastTick) / double(SDL_GetPerformanceFrequency()) : kFrameSeconds;
        // Without vsync, wait out the rest of the frame rather than spin.
        if (elapsed < kFrameSeconds) {
            // The delay is cut to whole milliseconds: after 10 ms of work, 6.67 remain and 6 are
            // slept. The clock is read again so that the step returned includes the real length of
            // the sleep.
            SDL_Delay(Uint32((kFrameSeconds - elapsed) * 1000));
            now = SDL_GetPerformanceCounter();
            elapsed = double(now - lastTick) / double(SDL_GetPerformanceFrequency());
        }
        lastTick = now;
        // A pause of three seconds advances the game by 0.25 only. lastTick has already moved on,
        // so the rest is dropped rather than caught up.
        return std::min(elapsed, kLongestFrame);
    }
};

} // namespace

int run(const RunnerOptions& options)
{
    // The script is read and parsed before any window opens, so a bad one ends the run with
    // nothing to undo.
    std::vector<ScriptCommand> commands;
    if (!options.scriptPath.empty()) {
        std::string text, error;
        if (!readWholeFile(options.scriptPath, text)) {
            std::cerr << "brimfrost: cannot read the script " << options.scriptPath << "\n";
            return kExitBadInput;
        }
        if (!parseInputScript(text, commands, error)) {
            std::cerr << "brimfrost: script " << options.scriptPath << ", " << error << "\n";
            return kExitBadInput;
        }
    }
    InputScriptPlayer script(std::move(commands));

    stage::FileUtils::getInstance()->setResourceDirectory(
        resolveAssetDirectory(options.assetDirectory, std::getenv("BRIMFROST_ASSETS"), BRIMFROST_ASSET_DIR));

    // Declared before the window, so it outlives the SdlInput that is given it.
    stage::DirectorInput receiver;
    std::unique_ptr<stage::HeadlessBackend> headless;
    Window window;
    stage::RenderBackend* backend = nullptr;
    stage::Director* director = stage::Director::getInstance();
    if (options.headless) {
        headless = std::make_unique<stage::HeadlessBackend>(options.width, options.height);
        backend = headless.get();
    } else {
        window.backend = stage::SdlBackend::create("Brimfrost", options.width, options.height, options.fullscreen);
        if (!window.backend) {
            std::cerr << "brimfrost: cannot open a window (try --headless)\n";
            return kExitFailed;
        }
        backend = window.backend.get();
        window.input = std::make_unique<stage::SdlInput>(receiver, backend->getWindowSizeInPixels(),
                                                         window.backend->getPixelsPerWindowUnit());
        // SDL starts with text input on; the game asks for the keyboard when a text field wants it.
        SDL_StopTextInput();
        director->setKeyboardHook([](bool show) { show ? SDL_StartTextInput() : SDL_StopTextInput(); });
    }
    // The backend must be in place before the application starts and builds its first scene.
    director->setBackend(backend);

    int exitCode = kExitOk;
    std::unique_ptr<stage::Application> application = createApplication();
    if (!application->applicationDidFinishLaunching()) {
        std::cerr << "brimfrost: the application did not start\n";
        exitCode = kExitFailed;
    }
    int framesRun = 0;
    // Frames count from 1, and options.frames == 0 runs until the window is closed or something
    // fails.
    for (int frame = 1; exitCode == kExitOk && (options.frames == 0 || frame <= options.frames); ++frame) {
        double dt = kFrameSeconds;
        if (window.input) {
            dt = window.nextFrameSeconds();
            // The time passed on is counted in frames, not measured: frame 120 gives 2.0 seconds
            // however long the frames took.
            window.input->pollEvents(frame * kFrameSeconds);
            if (receiver.isQuitRequested()) {
                // Leaves before framesRun is updated, so the frame in which the window was closed
                // does not count as run.
                break;
            }
        }
        script.deliver(frame, receiver);
        bool shoot = wantsScreenshot(options, frame);
        // Headless runs skip drawing except where pixels are wanted, which lets long runs go
        // faster; a window draws every frame.
        director->setDrawingEnabled(!options.headless || options.drawEveryFrame || shoot);
        director->mainLoop(float(dt));
        framesRun = frame;
        for (const Screenshot& shot : options.screenshots) {
            if (dueFrame(shot, options) == frame && !saveScreenshot(*backend, shot.path)) {
                std::cerr << "brimfrost: cannot write the screenshot " << shot.path << "\n";
                // Ends the loop through its condition, after the other screenshots of this frame
                // have been tried.
                exitCode = kExitFailed;
            }
        }
    }
    // A window closed early leaves later screenshots untaken; that is not a successful run.
    for (const Screenshot& shot : options.screenshots) {
        // Only the first missing screenshot is reported, and none after an earlier failure. With
        // 50 frames run, a shot due at frame 80 fails the run.
        if (exitCode == kExitOk && dueFrame(shot, options) > framesRun) {
            std::cerr << "brimfrost: the run ended after frame " << framesRun << ", before the screenshot "
                      << shot.path << " of frame " << dueFrame(shot, options) << "\n";
            exitCode = kExitFailed;
        }
    }

    // The director and the caches are singletons that outlive this function, while the backend is
    // a local. They are emptied here, while it still exists, and the keyboard hook is cleared so
    // that no later call reaches SDL through it.
    director->reset();
    director->setKeyboardHook(nullptr);
    application.reset();
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    stage::TextureCache::getInstance()->removeAllTextures();
    return exitCode;
}

// Asking for help prints the usage to stdout and succeeds; bad arguments print it to stderr after
// the error.
int runCommandLine(const std::vector<std::string>& arguments)
{
    RunnerOptions options;
    std::string error;
    if (!parseArguments(arguments, options, error)) {
        std::cerr << "brimfrost: " << error << "\n" << usageText();
        return kExitBadInput;
    }
    if (options.help) {
        std::cout << usageText();
        return kExitOk;
    }
    return run(options);
}

} // namespace desktop
