/*
 * Ties a settings row to one bool of Preferences through a member pointer, so the row keeps no
 * copy of the state and reads it afresh.
 */
#include "menus/CheckboxSettingsItem.h"

#include "core/text/Localizer.h"
#include "platform/sound/Soundmanager.h"

namespace {

const char* checkbox(bool on)
{
    return on ? "checkboxon.png" : "checkboxoff.png";
}

} // namespace

bool CheckboxSettingsItem::initCheckbox(bool Preferences::*setting, const char* textKey)
{
    // Has to come first: isOn reads through this pointer, which is null until now.
    mSetting = setting;
    return initItem(checkbox(isOn()), 1, Localizer::instance()->get(textKey));
}

bool CheckboxSettingsItem::isOn() const
{
    return Preferences::sharedPreferences()->*mSetting;
}

void CheckboxSettingsItem::onItemPressed(stage::Ref* sender)
{
    Preferences& prefs = *Preferences::sharedPreferences();
    prefs.*mSetting = !(prefs.*mSetting);
    setIconFrame(checkbox(isOn()));
    Soundmanager::sharedSoundmanager()->onClickSound();
}
