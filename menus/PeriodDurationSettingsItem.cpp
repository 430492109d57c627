/*
 * Shows the stored period length as a row's label and steps it on a press. The row starts with an
 * empty label, which showDuration fills from the shared preference; a press changes that
 * preference in place and calls showDuration again, so the label follows the stored value.
 */
#include "menus/PeriodDurationSettingsItem.h"

#include "core/MatchClock.h"
#include "core/Preferences.h"
#include "core/text/Localizer.h"
#include "platform/sound/Soundmanager.h"
#include "ui/WidgetNodes.h"

namespace {

// By "duration".
constexpr const char* kDurationKeys[kPeriodLengthCount] = {"LOC_SETTINGS_PERIOD_0", "LOC_SETTINGS_PERIOD_1",
                                                          "LOC_SETTINGS_PERIOD_2"};
constexpr float kArrowScale = 1.5f;

} // namespace

PeriodDurationSettingsItem* PeriodDurationSettingsItem::create()
{
    return initialised(new PeriodDurationSettingsItem(), [](PeriodDurationSettingsItem* item) { return item->init(); });
}

bool PeriodDurationSettingsItem::init()
{
    if (!initItem("arrow1.png", kArrowScale, "")) {
        return false;
    }
    showDuration();
    return true;
}

void PeriodDurationSettingsItem::showDuration()
{
    const int duration = Preferences::sharedPreferences()->duration;
    // The check comes before the array access, since a stored value may lie outside the key table.
    setText(isPeriodLength(duration) ? Localizer::instance()->get(kDurationKeys[duration]) : "");
}

void PeriodDurationSettingsItem::onItemPressed(stage::Ref* sender)
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    int& duration = Preferences::sharedPreferences()->duration;
    if (isPeriodLength(duration)) {
        // The remainder wraps the last length to the first: (2 + 1) % 3 = 0.
        duration = (duration + 1) % kPeriodLengthCount;
    }
    showDuration();
}
