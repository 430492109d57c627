#pragma once

#include "menus/SettingsItem.h"

/// The row of the period length ("duration"): a press clicks and steps 0 → 1 → 2 → 0, showing
/// the new length. A stored value outside 0–2 is kept and shows no text.
class PeriodDurationSettingsItem : public SettingsItem {
public:
    static PeriodDurationSettingsItem* create();
    bool init() override;

protected:
    PeriodDurationSettingsItem() = default;

    void onItemPressed(stage::Ref* sender) override;

private:
    void showDuration();
};
