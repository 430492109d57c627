#pragma once

#include "ui/ButtonBase.h"

namespace stage {
class Label;
class Sprite;
}

/// One row of the options screen: a wide blue plate with the setting's name at its left and
/// an icon at its right. A press pops the row (105 % of the scale it has, back in 0.2 s) and
/// then acts (onItemPressed). The node is as big as its plate and centred on its position.
class SettingsItem : public ButtonBase {
public:
    /// The plate's size.
    stage::Size getSize() const;
    const std::string& getText() const;
    stage::Sprite* getIcon() const { return mIcon; }

protected:
    SettingsItem() = default;

    /// Builds the plate with the icon frame `icon` (of "menuoptions.plist") at `iconScale` and
    /// the label `text`; false when a picture is missing.
    bool initItem(const char* icon, float iconScale, const char* text);
    /// Shows another frame of "menuoptions.plist" as the icon.
    void setIconFrame(const char* icon);
    /// Shows another label, fitted to the room left of the icon.
    void setText(const char* text);

    /// What the press does, after the pop.
    virtual void onItemPressed(stage::Ref* sender) = 0;

private:
    void onPressed() override;

    stage::Sprite* mBackground = nullptr;
    stage::Sprite* mIcon = nullptr;
    stage::Label* mLabel = nullptr;
};
