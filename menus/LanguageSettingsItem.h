#pragma once

#include "menus/SettingsItem.h"
#include "ui/OwnerCallback.h"

/// The row of the interface language: the current language's flag and name. It only reads the
/// setting; a press calls the owner, which opens the language chooser.
class LanguageSettingsItem : public SettingsItem {
public:
    /// `callback` is called on `target` with the row as sender.
    static LanguageSettingsItem* create(stage::Ref* target, stage::SEL_MenuHandler callback);
    bool init(stage::Ref* target, stage::SEL_MenuHandler callback);

protected:
    LanguageSettingsItem() = default;

    void onItemPressed(stage::Ref* sender) override;

private:
    OwnerSenderCallback mCallback;
};
