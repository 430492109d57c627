/*
 * Turns touch and tilt input into webAdvise calls to the page's JavaScript, one per touch.
 */
#include "app/web/PageAdvice.h"

#include <emscripten.h>

EM_JS(void, webAdvise, (const char* what, int id, double x, double y),
      { Module.webHost.advise(UTF8ToString(what), id, x, y); });

namespace {

void tell(const char* what, const stage::TouchPoints& touches)
{
    for (const auto& [id, at] : touches) {
        webAdvise(what, id, at.x, at.y);
    }
}

} // namespace

void PageAdvice::touchesBegan(const stage::TouchPoints& touches)
{
    tell("down", touches);
}

void PageAdvice::touchesMoved(const stage::TouchPoints& touches)
{
    tell("move", touches);
}

void PageAdvice::touchesEnded(const stage::TouchPoints& touches)
{
    tell("up", touches);
}

void PageAdvice::touchesCancelled(const stage::TouchPoints& touches)
{
    // Told as "up", so the page cannot tell a cancelled touch from a lifted one.
    tell("up", touches);
}

void PageAdvice::acceleration(const stage::Acceleration& acceleration)
{
    // A tilt has no touch id or second coordinate, so both go as 0.
    webAdvise("tilt", 0, acceleration.x, 0);
}
