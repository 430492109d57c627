#pragma once

#include "menus/CheckboxSettingsItem.h"

/// The row that switches the vibration of a goal on and off ("vibra").
class VibrationSettingsItem : public CheckboxSettingsItem {
public:
    static VibrationSettingsItem* create();
    bool init() override;

protected:
    VibrationSettingsItem() = default;
};
