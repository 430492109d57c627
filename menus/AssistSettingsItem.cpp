/*
 * Binds the assist flag of Preferences and its text key to the general checkbox row.
 */
#include "menus/AssistSettingsItem.h"

#include "ui/Initialised.h"

AssistSettingsItem* AssistSettingsItem::create()
{
    return initialised(new AssistSettingsItem(), [](AssistSettingsItem* item) { return item->init(); });
}

bool AssistSettingsItem::init()
{
    return initCheckbox(&Preferences::assist, "LOC_SETTINGS_ASSIST");
}
