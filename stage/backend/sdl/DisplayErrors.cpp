#include "stage/backend/sdl/DisplayErrors.h"

#include "stage/base/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace stage {

namespace {

constexpr const char* kTag = "Display";
bool sDisplayLost = false;
std::function<void()> sOnConnectionLost;
unsigned long sWindowId = 0;

#if defined(SDL_VIDEO_DRIVER_X11)
int onError(Display* display, XErrorEvent* error)
{
    // The window, or the drawable the renderer draws into, is gone; a GL drawable's error comes
    // from an extension (codes past the core's) and names our window.
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable ||
                      (error->error_code >= FirstExtensionError && error->resourceid == sWindowId);
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    if (gone && !sDisplayLost) {
        logInfo(kTag, "the display reports the window gone (%s, request %d); leaving", text, error->request_code);
        sDisplayLost = true;
    } else if (!gone) {
        logInfo(kTag, "the display reports an error (%s, request %d); going on", text, error->request_code);
    }
    return 0;
}

int onConnectionLost(Display*)
{
    logInfo(kTag, "the connection to the display is lost; saving and leaving");
    if (sOnConnectionLost) {
        std::exchange(sOnConnectionLost, nullptr)();
    }
    // The display library ends the process when this returns; end it here, the state written.
    std::_Exit(0);
}
#endif

} // namespace

void watchDisplayErrors(SDL_Window* window, std::function<void()> onLost)
{
    sDisplayLost = false;
    sOnConnectionLost = std::move(onLost);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    sWindowId = info.info.x11.window;
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
#else
    (void)window;
#endif
}

bool displayLost()
{
    return sDisplayLost;
}

} // namespace stage
