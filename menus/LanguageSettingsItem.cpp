/*
 * Fills a settings row with the saved language's flag and name, read once at building, and passes
 * presses on to the owner.
 */
#include "menus/LanguageSettingsItem.h"

#include "core/Preferences.h"
#include "core/text/LocalizedNames.h"
#include "core/text/UiLanguage.h"
#include "ui/Initialised.h"

namespace {

constexpr float kFlagScale = 0.7f;

} // namespace

LanguageSettingsItem* LanguageSettingsItem::create(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    return initialised(new LanguageSettingsItem(),
                       [&](LanguageSettingsItem* item) { return item->init(target, callback); });
}

bool LanguageSettingsItem::init(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    // Stored before the row is built, so that it is in place whenever a press arrives.
    mCallback = {target, callback};
    const auto language = static_cast<EUiLanguage>(Preferences::sharedPreferences()->lang);
    return initItem(getLanguageIcon(language), kFlagScale, getLanguageText(language));
}

void LanguageSettingsItem::onItemPressed(stage::Ref* sender)
{
    mCallback(sender);
}
