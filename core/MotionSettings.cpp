/*
 * Reads the setting from the shared record on every call, uncached.
 */
#include "core/MotionSettings.h"

#include "core/Preferences.h"

bool reducedMotion()
{
    return Preferences::sharedPreferences()->reducedMotion;
}
