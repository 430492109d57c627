// The game in the browser: one canvas as big as the page, the frames on the browser's animation
// frame, the store in IndexedDB, the host's services in the page's JavaScript (web/host/).
#include "app/desktop/rigs/autoplay/MatchAutoplayer.h"
#include "app/web/PageAdvice.h"
#include "menus/SaveFileTransfer.h"
#include "menus/ScreenRebuild.h"
#include "platform/sound/Soundmanager.h"
#include "stage/input/InputReceiver.h"
#include "stage/backend/sdl/SdlBackend.h"
#include "stage/backend/sdl/SdlInput.h"
#include "stage/backend/web/WebJavaVM.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "stage/scene/Scene.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_stage_StageRenderer_nativeInit(JNIEnv* env, jclass cls, jint width, jint height);
}

// The page's part: the window's size in CSS pixels, the page settings, and keeping each write of
// the store (a quick copy at once, the data folder in IndexedDB after it; see page.js).
EM_JS(int, webWindowWidth, (), { return Math.max(1, Math.round(window.innerWidth)); });
EM_JS(int, webWindowHeight, (), { return Math.max(1, Math.round(window.innerHeight)); });
EM_JS(int, webAutoplaysMatches, (), { return Module.webHost.settings.autoplay ? 1 : 0; });
EM_JS(int, webAdvisesMatches, (), { return Module.webHost.settings.advise ? 1 : 0; });
EM_JS(void, webStoreFlushed, (), { Module.webHost.storeWritten(); });
EM_JS(void, webStarted, (), { Module.webHost.started(); });
// The saved record as a file: offered as a download, chosen by the player (its text comes back
// through webSaveFileChosen), and the player's answers.
EM_JS(void, webOfferSaveFile, (const char* text), { Module.webHost.offerSaveFile(UTF8ToString(text)); });
EM_JS(void, webChooseSaveFile, (), { Module.webHost.chooseSaveFile(); });
EM_JS(int, webAsk, (const char* question), { return window.confirm(UTF8ToString(question)) ? 1 : 0; });
EM_JS(void, webTell, (const char* message), { window.alert(UTF8ToString(message)); });
// The screen on show (its scene id) changed: the page tells whoever watches it (the browser test).
EM_JS(void, webSceneShown, (int id), { Module.webHost.sceneShown(id); });
// An asset of the later download the game asks for before it arrived: fetched now (1), or not
// one the page knows (0).
EM_JS(int, webFetchAsset, (const char* name), { return Module.webHost.fetchAsset(UTF8ToString(name)) ? 1 : 0; });

namespace {

constexpr double kLongestFrame = 0.25;

struct WebGame {
    std::unique_ptr<stage::SdlBackend> backend;
    std::unique_ptr<stage::SdlInput> input;
    stage::DirectorInput receiver;
    std::optional<autoplay::MatchAutoplayer> autoplayer;
    /// Where the autoplayer's input goes: the game, or the page as advice.
    stage::InputReceiver* autoplayed = &receiver;
    PageAdvice advice;
    double lastFrame = 0;
    double clock = 0;
    int shownScene = -1;
};

WebGame* sGame = nullptr;

// The page's focus comes and goes with every click outside the canvas; only a hidden page
// is the background (the page tells, see webSetVisible).
bool isFocusEvent(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED);
}

// The canvas follows the window. The frame takes the new size when the screen on show can be
// built anew for it (the menus); a match or a championship screen holds what no record does, so
// it goes on at its size, fitted into the window, until a menu comes.
void followWindow(WebGame& game)
{
    SDL_Window* window = game.backend->getWindow();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const int wantedWidth = webWindowWidth(), wantedHeight = webWindowHeight();
    if (width != wantedWidth || height != wantedHeight) {
        SDL_SetWindowSize(window, wantedWidth, wantedHeight);
    }
    const stage::Size output = game.backend->getOutputSizeInPixels();
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    if (output != game.backend->getWindowSizeInPixels() && running && isRebuildableScreen(running->getTag()) &&
        game.backend->resizeFrame()) {
        if (stage::Scene* rebuilt = rebuildScreen(running->getTag())) {
            stage::Director::getInstance()->replaceScene(rebuilt);
        }
    }
    game.input->setView(output, game.backend->getPixelsPerWindowUnit(), game.backend->getFrameOnWindow(),
                        game.backend->getWindowSizeInPixels());
}

void frame()
{
    WebGame& game = *sGame;
    followWindow(game);
    double now = emscripten_get_now() / 1000.0;
    double dt = game.lastFrame > 0 ? std::min(now - game.lastFrame, kLongestFrame) : 1.0 / 60.0;
    game.lastFrame = now;
    game.clock += dt;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!isFocusEvent(event) && event.type != SDL_QUIT) {
            game.input->handleEvent(event);
        }
    }
    game.input->sendFrameTilt(game.clock);
    if (game.autoplayer) {
        game.autoplayer->play(*game.autoplayed);
    }
    stage::Director* director = stage::Director::getInstance();
    director->mainLoop(float(dt));
    if (stage::Scene* scene = director->getRunningScene(); scene && scene->getTag() != game.shownScene) {
        game.shownScene = scene->getTag();
        webSceneShown(game.shownScene);
    }
}

} // namespace

extern "C" {

/// The page became visible (1) or hidden (0): the game comes to the foreground or goes to the
/// background, at once, since a hidden page runs no more frames.
EMSCRIPTEN_KEEPALIVE void webSetVisible(int visible)
{
    if (sGame) {
        visible ? sGame->receiver.enterForeground() : sGame->receiver.enterBackground();
    }
}

/// The later download has arrived whole. The music is in it: it starts now if it was meant to play.
EMSCRIPTEN_KEEPALIVE void webAssetsArrived()
{
    stage::Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
        Soundmanager* sound = Soundmanager::sharedSoundmanager();
        if (sound->isMusicStarted() && !sound->isBackgroundMusicPlaying()) {
            sound->playBackgroundMusic();
        }
    });
}

/// The text of the save file the player chose.
EMSCRIPTEN_KEEPALIVE void webSaveFileChosen(const char* text)
{
    stage::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [file = std::string(text ? text : "")] { receiveSaveFile(file); });
}

/// The device's tilt from the page's orientation events, in units of g.
EMSCRIPTEN_KEEPALIVE void webTilt(double x, double y, double z)
{
    if (sGame) {
        stage::Acceleration acceleration;
        acceleration.x = x;
        acceleration.y = y;
        acceleration.z = z;
        acceleration.timestamp = sGame->clock;
        sGame->receiver.acceleration(acceleration);
    }
}

} // extern "C"

int main()
{
    // The page has mounted the stored data folder and preloaded the menus' assets (page.js);
    // the others arrive while the game runs.
    stage::FileUtils::getInstance()->setResourceDirectory("/assets/");
    stage::FileUtils::getInstance()->setAssetFetcher([](const std::string& name) { return webFetchAsset(name.c_str()) != 0; });
    stage::UserDefault::setFlushListener([] { webStoreFlushed(); });

    static WebGame game;
    sGame = &game;
    game.backend = stage::SdlBackend::create("Brimfrost", webWindowWidth(), webWindowHeight(), false);
    if (!game.backend) {
        stage::logInfo("Web", "no canvas to draw on");
        return 1;
    }
    game.input = std::make_unique<stage::SdlInput>(game.receiver, game.backend->getWindowSizeInPixels(),
                                                   game.backend->getPixelsPerWindowUnit());
    SDL_StopTextInput();
    stage::Director* director = stage::Director::getInstance();
    director->setKeyboardHook([](bool show) { show ? SDL_StartTextInput() : SDL_StopTextInput(); });
    director->setBackend(game.backend.get());
    setSaveFileHost({[](const std::string& text) { webOfferSaveFile(text.c_str()); }, [] { webChooseSaveFile(); },
                     [](const std::string& question) { return webAsk(question.c_str()) != 0; },
                     [](const std::string& message) { webTell(message.c_str()); }});
    if (webAutoplaysMatches()) {
        game.autoplayer.emplace(autoplay::Skill{0.5f}, 1u);
    } else if (webAdvisesMatches()) {
        // Advice is for a script that plays a championship through: the autoplayer's best.
        game.autoplayer.emplace(autoplay::Skill{1.0f}, 1u);
        game.autoplayed = &game.advice;
    }

    // As the phone's host starts the library: the VM first, then the drawing surface.
    JNI_OnLoad(stage::web::javaVM(), nullptr);
    stage::Size size = game.backend->getWindowSizeInPixels();
    Java_stage_StageRenderer_nativeInit(stage::web::env(), nullptr, jint(size.width), jint(size.height));
    webStarted();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
