#pragma once

#include "core/Preferences.h"
#include "menus/SettingsItem.h"

/// A row that switches one saved setting on and off, shown by a checked or empty box. A press
/// switches it, shows the new box and then clicks, so switching the sound off is silent.
class CheckboxSettingsItem : public SettingsItem {
public:
    bool isOn() const;

protected:
    CheckboxSettingsItem() = default;

    /// The row of the setting `setting` (a field of Preferences) named by `textKey`.
    bool initCheckbox(bool Preferences::*setting, const char* textKey);
    void onItemPressed(stage::Ref* sender) override;

private:
    bool Preferences::*mSetting = nullptr;
};
