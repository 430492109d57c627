#include "app/desktop/runner/Runner.h"

#include "app/desktop/rigs/ChampionshipSession.h"
#include "app/desktop/runner/CreateApplication.h"
#include "app/desktop/runner/InputFile.h"
#include "app/desktop/runner/InputScript.h"
#include "app/desktop/runner/QuitSignals.h"
#include "app/desktop/rigs/MatchSession.h"
#include "app/desktop/runner/ModuleFolder.h"
#include "app/desktop/runner/SaveTransfer.h"
#include "app/desktop/runner/SavedState.h"
#include "app/desktop/catalogue/SceneCatalogue.h"
#include "app/desktop/runner/ScratchStore.h"
#include "core/text/UiLanguage.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/audio/AudioEngine.h"
#include "stage/backend/sdl/DisplayErrors.h"
#include "stage/backend/sdl/SdlBackend.h"
#include "stage/backend/sdl/SdlInput.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "stage/render/Image.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>

namespace desktop {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A window frame that took longer (a breakpoint, a dragged window) advances the game this much at most.
constexpr double kLongestFrame = 0.25;

// The largest script and saved state read; far beyond any written by hand or by a tool.
constexpr std::size_t kScriptLimit = 4 << 20;
constexpr std::size_t kStateLimit = 1 << 20;

// Reads the file `path` names and hands its text to `parse`; false after saying what is wrong.
bool loadFile(const char* what, const std::string& path, std::size_t limit,
              const std::function<bool(const std::string& text, std::string& reason)>& parse)
{
    std::string text, reason;
    if (!readInputFile(path, limit, text, reason)) {
        complain(std::string(what) + " " + path + " " + reason);
        return false;
    }
    if (!parse(text, reason)) {
        complain(std::string(what) + " " + path + ", " + reason);
        return false;
    }
    return true;
}

int languageValue(const std::string& code)
{
    return code == "ru" ? kUiLanguageRussian : code == "fi" ? kUiLanguageFinnish : kUiLanguageEnglish;
}

// The state a run shows: the scene's own, the --state file over it, then --lang over both.
bool loadState(const RunnerOptions& options, const SceneEntry* scene, std::vector<StateEntry>& state)
{
    std::string error;
    if (scene && !parseSavedState(scene->state, state, error)) {
        complain(std::string("the built-in state of the scene ") + scene->name + ", " + error);
        return false;
    }
    if (!options.statePath.empty()) {
        std::vector<StateEntry> fromFile;
        auto parse = [&](const std::string& text, std::string& reason) {
            return parseSavedState(text, fromFile, reason);
        };
        if (!loadFile("the state", options.statePath, kStateLimit, parse)) {
            return false;
        }
        state.insert(state.end(), fromFile.begin(), fromFile.end());
    }
    if (!options.language.empty()) {
        state.push_back(StateEntry{"lang", languageValue(options.language)});
    }
    return true;
}

// The asset folder an install put at its place relative to this program (or library), wherever
// the install's prefix lies; empty when there is none, as in the build tree.
std::string installedAssetDirectory()
{
    const std::filesystem::path folder = moduleFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder / BRIMFROST_INSTALLED_ASSET_PATH, error)) {
        return {};
    }
    return (folder / BRIMFROST_INSTALLED_ASSET_PATH).lexically_normal().string();
}

// The asset folder to use. One the user named must exist; the build's own may be missing, and
// the screens then draw their stand-ins.
bool chooseAssetDirectory(const RunnerOptions& options, std::string& directory)
{
    const char* fromEnvironment = std::getenv("BRIMFROST_ASSETS");
    directory = resolveAssetDirectory(options.assetDirectory, fromEnvironment, installedAssetDirectory(),
                                      BRIMFROST_ASSET_DIR);
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        return true;
    }
    if (!options.assetDirectory.empty() || (fromEnvironment && *fromEnvironment != '\0')) {
        complain("the asset folder " + directory + " (--assets or $BRIMFROST_ASSETS) is not a folder");
        return false;
    }
    complain("no asset folder at " + directory + " (build the target assets): pictures are drawn stand-ins");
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

// Keeps frames to the wall clock: a windowed run, and a headless one with --realtime.
struct FrameClock {
    Uint64 lastTick = 0;

    /// Waits out the rest of the frame; the time since the last one, at most kLongestFrame.
    double nextFrameSeconds()
    {
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = lastTick ? double(now - lastTick) / double(SDL_GetPerformanceFrequency()) : kFrameSeconds;
        // Without vsync, wait out the rest of the frame rather than spin.
        if (elapsed < kFrameSeconds) {
            SDL_Delay(Uint32((kFrameSeconds - elapsed) * 1000));
            now = SDL_GetPerformanceCounter();
            elapsed = double(now - lastTick) / double(SDL_GetPerformanceFrequency());
        }
        lastTick = now;
        return std::min(elapsed, kLongestFrame);
    }
};

// Notes whether a log line holding a text was written since it was made (from any thread).
class LogWatch {
public:
    explicit LogWatch(const std::string& text)
    {
        sText = text;
        sSeen = false;
        stage::setLogSink(&LogWatch::line);
    }
    ~LogWatch() { stage::setLogSink(nullptr); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    bool seen() const { return sSeen; }

private:
    // The line as the terminal shows it: "I/<tag>: <message>".
    static void line(const char* tag, const char* message)
    {
        if ((std::string("I/") + tag + ": " + message).find(sText) != std::string::npos) {
            sSeen = true;
        }
    }

    static inline std::string sText;
    static inline std::atomic<bool> sSeen{false};
};

// The window and its input of a windowed run.
struct Window {
    std::unique_ptr<stage::SdlBackend> backend;
    std::unique_ptr<stage::SdlInput> input;
};

} // namespace

int run(const RunnerOptions& options)
{
    std::vector<ScriptCommand> commands;
    auto parseScript = [&](const std::string& text, std::string& reason) {
        return parseInputScript(text, commands, reason);
    };
    if (!options.scriptPath.empty() && !loadFile("the script", options.scriptPath, kScriptLimit, parseScript)) {
        return kExitBadInput;
    }
    InputScriptPlayer script(std::move(commands));

    const SceneEntry* scene = nullptr;
    if (!options.sceneName.empty() && !(scene = findScene(options.sceneName))) {
        complain("there is no scene '" + options.sceneName + "'; the scenes are: " + sceneNames());
        return kExitBadInput;
    }
    std::vector<StateEntry> state;
    std::string assetDirectory;
    if (!loadState(options, scene, state) || !chooseAssetDirectory(options, assetDirectory)) {
        return kExitBadInput;
    }
    stage::FileUtils::getInstance()->setResourceDirectory(assetDirectory);
    // Outlives the application, whose last writes land in it.
    std::optional<ScratchStore> scratch;
    if (options.viewsAGivenState()) {
        scratch.emplace();
        if (!scratch->isReady()) {
            complain("cannot make a scratch folder for the settings in the temporary folder");
            return kExitFailed;
        }
        applySavedState(state, *stage::UserDefault::getInstance());
    }

    // Before any SDL subsystem starts: SDL would put in handlers of its own that only a window
    // reads, so a headless run would not hear the signals.
    installQuitSignals();
    stage::DirectorInput receiver;
    std::unique_ptr<stage::SoftwareRasterizer> headless;
    Window window;
    stage::RenderBackend* backend = nullptr;
    stage::Director* director = stage::Director::getInstance();
    if (options.headless) {
        headless = std::make_unique<stage::SoftwareRasterizer>(options.width, options.height);
        backend = headless.get();
    } else {
        window.backend = stage::SdlBackend::create("Brimfrost", options.width, options.height, options.fullscreen);
        if (!window.backend) {
            complain("cannot open a window (try --headless)");
            return kExitFailed;
        }
        backend = window.backend.get();
        // The window destroyed under the game, or the display gone, ends it as a closed window
        // does: the state is written first.
        stage::watchDisplayErrors(window.backend->getWindow(), [&receiver] { receiver.enterBackground(); });
        window.input = std::make_unique<stage::SdlInput>(receiver, backend->getWindowSizeInPixels(),
                                                         window.backend->getPixelsPerWindowUnit());
        // SDL starts with text input on; the game asks for the keyboard when a text field wants it.
        SDL_StopTextInput();
        director->setKeyboardHook([](bool show) { show ? SDL_StartTextInput() : SDL_StopTextInput(); });
    }
    director->setBackend(backend);
    // Headless runs play nothing (the audio journal still hears every sound); a window opens its
    // sound card aside, so that a missing one keeps the first frame from nobody.
    stage::AudioEngine::setDeviceOpening(options.headless ? stage::AudioEngine::DeviceOpening::kNever
                                                          : stage::AudioEngine::DeviceOpening::kInBackground);
    // A desktop has no tilt sensor (the held arrow keys stand in for it), and a touch screen
    // only where SDL finds one; headless runs have neither.
    director->setInputDevices({!options.headless && SDL_GetNumTouchDevices() > 0, false});

    int exitCode = kExitOk;
    // Watches from the application's start, whose lines count too.
    std::optional<LogWatch> logWatch;
    if (!options.untilLog.empty()) {
        logWatch.emplace(options.untilLog);
    }
    std::optional<MatchSession> match;
    if (options.match.enabled) {
        match.emplace(options.match);
    }
    std::optional<ChampionshipSession> championships;
    if (options.playsChampionships()) {
        championships.emplace(options.championships, options.match.skills);
    }
    // A --match run plays straight from the match scene; every other run starts as the phone does.
    std::unique_ptr<stage::Application> application =
        match ? match->createApplication() : startApplication(scene, backend->getWindowSizeInPixels());
    if (application && match && !application->applicationDidFinishLaunching()) {
        application.reset();
    }
    if (!application) {
        complain("the application did not start");
        exitCode = kExitFailed;
    }
    int framesRun = 0;
    FrameClock clock;
    // The frame after the awaited line is the run's last: drawn, and saved by the screenshots
    // due at the end.
    bool lastFrame = false;
    for (int frame = 1; exitCode == kExitOk && (options.frames == 0 || frame <= options.frames); ++frame) {
        if (logWatch && logWatch->seen()) {
            lastFrame = true;
        }
        double dt = kFrameSeconds;
        if (window.input) {
            dt = clock.nextFrameSeconds();
            window.input->pollEvents(frame * kFrameSeconds);
        } else if (options.realtime) {
            clock.nextFrameSeconds();
        }
        script.deliver(frame, receiver);
        if (match) {
            match->beforeFrame(receiver);
        }
        if (championships) {
            championships->beforeFrame(receiver);
        }
        if (quitSignalReceived() || stage::displayLost()) {
            receiver.quit();
        }
        // The window closed or gone, a back key no screen took, or a quit signal: the game leaves
        // as a phone leaves it.
        if (receiver.isQuitRequested()) {
            receiver.enterBackground();
            break;
        }
        auto due = [&](const Screenshot& shot) {
            return dueFrame(shot, options) == frame || (lastFrame && shot.frame == 0);
        };
        bool shoot = std::any_of(options.screenshots.begin(), options.screenshots.end(), due);
        director->setDrawingEnabled(!options.headless || options.drawEveryFrame || shoot);
        director->mainLoop(float(dt));
        framesRun = frame;
        if (match && !match->afterFrame()) {
            break;
        }
        // The autoplayer done, the game leaves as when its window closes: its progress is saved.
        if (championships && !championships->afterFrame()) {
            receiver.enterBackground();
            break;
        }
        for (const Screenshot& shot : options.screenshots) {
            if (due(shot) && !saveScreenshot(*backend, shot.path)) {
                complain("cannot write the screenshot " + shot.path);
                exitCode = kExitFailed;
            }
        }
        if (lastFrame) {
            break;
        }
    }
    // A window closed early leaves later screenshots untaken; that is not a successful run.
    for (const Screenshot& shot : options.screenshots) {
        if (exitCode == kExitOk && dueFrame(shot, options) > framesRun && !(lastFrame && shot.frame == 0)) {
            complain("the run ended after frame " + std::to_string(framesRun) + ", before the screenshot " + shot.path +
                     " of frame " + std::to_string(dueFrame(shot, options)));
            exitCode = kExitFailed;
        }
    }

    if (((match && !match->finish()) || (championships && !championships->finish())) && exitCode == kExitOk) {
        exitCode = kExitFailed;
    }
    director->reset();
    director->setKeyboardHook(nullptr);
    application.reset();
    stage::AudioEngine::setDeviceOpening(stage::AudioEngine::DeviceOpening::kAtOnce);
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    stage::TextureCache::getInstance()->removeAllTextures();
    return exitCode;
}

int runCommandLine(const std::vector<std::string>& arguments)
{
    RunnerOptions options;
    std::string error;
    if (!parseArguments(arguments, options, error)) {
        complain(error);
        std::cerr << usageText();
        return kExitBadInput;
    }
    if (options.listScenes) {
        for (const SceneEntry& entry : sceneCatalogue()) {
            std::cout << entry.name << "\n";
        }
        return kExitOk;
    }
    if (options.help) {
        std::cout << usageText();
        return kExitOk;
    }
    if (!options.exportSavePath.empty()) {
        return exportSave(options.exportSavePath);
    }
    if (!options.importSavePath.empty()) {
        return importSave(options.importSavePath, !options.replaceWithoutAsking, std::cin, isatty(STDIN_FILENO));
    }
    return run(options);
}

} // namespace desktop
