/*
 * Gives the inherited checkbox setup the sound preference and the key of its label.
 */
#include "menus/SoundsSettingsItem.h"
#include "ui/Initialised.h"


SoundsSettingsItem* SoundsSettingsItem::create()
{
    return initialised(new SoundsSettingsItem(), [](SoundsSettingsItem* item) { return item->init(); });
}

bool SoundsSettingsItem::init()
{
    return initCheckbox(&Preferences::sound, "LOC_SETTINGS_SOUDNS");
}
