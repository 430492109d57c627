#include "stage/base/SystemPreferences.h"

#include "stage/base/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace stage {

namespace {

bool askSystem()
{
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
        return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
    }) != 0;
#else
    return false;
#endif
}

} // namespace

bool systemPrefersReducedMotion()
{
    // Asked once: it is the default of a setting, read whenever a record is made.
    static const bool sReduced = [] {
        const bool reduced = askSystem();
        if (reduced) {
            logInfo("System", "the system asks for reduced motion");
        }
        return reduced;
    }();
    return sReduced;
}

} // namespace stage
