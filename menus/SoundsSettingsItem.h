#pragma once

#include "menus/CheckboxSettingsItem.h"

/// The row that switches sound effects on and off ("sound").
class SoundsSettingsItem : public CheckboxSettingsItem {
public:
    static SoundsSettingsItem* create();
    bool init() override;

protected:
    SoundsSettingsItem() = default;
};
