/*
 * Gives the inherited checkbox setup the vibration preference and the key of its label.
 */
#include "menus/VibrationSettingsItem.h"
#include "ui/Initialised.h"


VibrationSettingsItem* VibrationSettingsItem::create()
{
    return initialised(new VibrationSettingsItem(), [](VibrationSettingsItem* item) { return item->init(); });
}

bool VibrationSettingsItem::init()
{
    return initCheckbox(&Preferences::vibra, "LOC_SETTINGS_VIBRA");
}
