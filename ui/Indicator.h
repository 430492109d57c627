#pragma once

#include "ui/ButtonBase.h"
#include "ui/OwnerCallback.h"

#include <string>

class GameEngine;
class Soundmanager;

namespace stage {
class Label;
class Sprite;
}

/// What tells one HUD indicator from another.
struct IndicatorLook {
    /// The plate: a separate image file when `plateFile` is set, else a frame of "hud.plist".
    const char* plateFrame = nullptr;
    const char* plateFile = nullptr;
    /// The icon, a frame of "hud.plist".
    const char* iconFrame = nullptr;
    /// Where the label's centre sits on the plate.
    float labelX = 70;
    /// The number shown and polled; null for an indicator with a fixed text.
    int (GameEngine::*value)() const = nullptr;
    /// The text of an indicator without a value.
    const char* fixedText = "0";
    /// A frame of "hud.plist" drawn right after the fixed text, as tall as its letters (the
    /// coin after "+40"); null for none.
    const char* textIconFrame = nullptr;
    /// Played when the polled number rises.
    void (Soundmanager::*riseSound)() = nullptr;
};

/// A heads-up indicator of the screens around a match: a plate with an icon at its left and a
/// label. Value indicators show a number of the game engine, poll it every 0.5 s and pop the
/// label when it changes (with a sound when it rises). A tap, when a target is set, jumps to
/// 110 % and springs back in 0.2 s, and calls the target with the indicator as sender.
/// The node is (plate width, icon-background height) big and centred on its position.
class Indicator : public ButtonBase {
public:
    /// Sets the label and fits it again.
    void setString(const char* text);
    const std::string& getString() const;
    /// The number now shown (value indicators).
    int getValue() const { return mValue; }
    /// The poll: reads the number again and, when it changed, shows and pops it.
    void updateValue(float dt);

protected:
    Indicator() = default;

    bool initIndicator(const IndicatorLook& look, stage::Ref* target, stage::SEL_MenuHandler callback);
    void onPressed() override;

private:
    int readValue() const;
    void showValue(int value);
    /// The label's resting scale for the current plate and text.
    float labelScale() const;
    /// The fixed text's icon after the label, sized and placed for the label's scale.
    void placeTextIcon();

    IndicatorLook mLook;
    stage::Sprite* mPlate = nullptr;
    stage::Sprite* mIconBackground = nullptr;
    stage::Label* mLabel = nullptr;
    stage::Sprite* mTextIcon = nullptr;
    float mLabelScale = 0.75f;
    int mValue = 0;
    OwnerSenderCallback mCallback;
};
