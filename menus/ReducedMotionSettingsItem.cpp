/*
 * Hands the inherited checkbox setup the reduced motion preference and its label key; the row adds
 * no behaviour of its own.
 */
#include "menus/ReducedMotionSettingsItem.h"

#include "ui/Initialised.h"

ReducedMotionSettingsItem* ReducedMotionSettingsItem::create()
{
    return initialised(new ReducedMotionSettingsItem(), [](ReducedMotionSettingsItem* item) { return item->init(); });
}

bool ReducedMotionSettingsItem::init()
{
    return initCheckbox(&Preferences::reducedMotion, "LOC_SETTINGS_REDUCED_MOTION");
}
