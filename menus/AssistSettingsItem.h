#pragma once

#include "menus/CheckboxSettingsItem.h"

/// The row that switches the assist on and off ("assist"): slower passes and shots and the marks
/// that show when to shoot and where a shot goes. Its text says that assisted results stay off
/// the daily leaderboard.
class AssistSettingsItem : public CheckboxSettingsItem {
public:
    static AssistSettingsItem* create();
    bool init() override;

protected:
    AssistSettingsItem() = default;
};
