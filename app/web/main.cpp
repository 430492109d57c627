// The game in the browser: one canvas as big as the page, the frames on the browser's animation
// frame, the store in IndexedDB, the host's services in the page's JavaScript (web/host/).
#include "app/desktop/rigs/autoplay/MatchAutoplayer.h"
#include "stage/input/InputReceiver.h"
#include "stage/backend/sdl/SdlBackend.h"
#include "stage/backend/sdl/SdlInput.h"
#include "stage/backend/web/WebJavaVM.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_stage_StageRenderer_nativeInit(JNIEnv* env, jclass cls, jint width, jint height);
}

// The page's part: the window's size in CSS pixels, the page settings, and copying the data
// folder into IndexedDB (one transaction: the stored copy is the last complete flush).
EM_JS(int, webWindowWidth, (), { return Math.max(1, Math.round(window.innerWidth)); });
EM_JS(int, webWindowHeight, (), { return Math.max(1, Math.round(window.innerHeight)); });
EM_JS(int, webAutoplaysMatches, (), { return Module.webHost.settings.autoplay ? 1 : 0; });
EM_JS(void, webStoreFlushed, (), { Module.webHost.saveData(); });
EM_JS(void, webStarted, (), { Module.webHost.started(); });

namespace {

constexpr double kLongestFrame = 0.25;

struct WebGame {
    std::unique_ptr<stage::SdlBackend> backend;
    std::unique_ptr<stage::SdlInput> input;
    stage::DirectorInput receiver;
    std::optional<autoplay::MatchAutoplayer> autoplayer;
    double lastFrame = 0;
    double clock = 0;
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

void frame()
{
    WebGame& game = *sGame;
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
        game.autoplayer->play(game.receiver);
    }
    stage::Director::getInstance()->mainLoop(float(dt));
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
    // The page has mounted the stored data folder and preloaded the assets (shell.html).
    stage::FileUtils::getInstance()->setResourceDirectory("/assets/");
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
    if (webAutoplaysMatches()) {
        game.autoplayer.emplace(autoplay::Skill{0.5f}, 1u);
    }

    // As the phone's host starts the library: the VM first, then the drawing surface.
    JNI_OnLoad(stage::web::javaVM(), nullptr);
    stage::Size size = game.backend->getWindowSizeInPixels();
    Java_stage_StageRenderer_nativeInit(stage::web::env(), nullptr, jint(size.width), jint(size.height));
    webStarted();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
