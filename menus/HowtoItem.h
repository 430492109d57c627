#pragma once

#include "stage/scene/Node.h"

namespace stage {
class Label;
class NinePatch;
class Sprite;
}

/// One strip of the how-to-play screen: the player's action at its left end, a phone with the
/// gesture at its right end and a one-line explanation between them, on a blue band 99 % of the
/// screen wide. The explanation is fitted to the room between the pictures. The node is as big
/// as its band and centred on its position.
class HowtoItem : public stage::Node {
public:
    enum HowtoItemType : int {
        kHowtoItemCtrlLeft = 0,
        kHowtoItemCtrlRight = 1,
        /// Any other value reads as this one.
        kHowtoItemTouchToShot = 2,
    };

    /// Null when a picture cannot be read.
    static HowtoItem* create(HowtoItemType type);
    bool init(HowtoItemType type);

    /// Tags of the keyboard's key and of the puck passed to it (the shooting strip's).
    enum Tag : int { kTagKey = 1, kTagPuck };

    /// The phone with the gesture mark of `type`, unscaled.
    static stage::Sprite* getPhone(HowtoItemType type);
    /// Where the player has neither touch nor tilt: the keyboard with the key of `type` (the
    /// arrows, the space bar), unscaled; the space bar is pressed as a puck slides in to it.
    static stage::Sprite* getKeyboard(HowtoItemType type);
    /// The strips explain the keys: the machine has neither a touch screen nor a tilt sensor.
    static bool explainsKeys();
    /// The explanation of `type`'s key in the current language.
    static const char* getKeysText(HowtoItemType type);
    /// The action picture of `type`, unscaled.
    static stage::Sprite* getIcon(HowtoItemType type);
    /// The explanation of `type` in the current language.
    static const char* getHowtoText(HowtoItemType type);

    /// The explanation's scale; it keeps its left edge.
    float getHowtoTextScale() const;
    void setHowtoTextScale(float scale);
    stage::Label* getTextLabel() const { return mTextLabel; }
    /// The picture at the strip's right end: the phone, or the keyboard.
    stage::Sprite* getDevice() const { return mDevice; }

protected:
    HowtoItem() = default;

private:
    stage::Label* mTextLabel = nullptr;
    stage::NinePatch* mBackground = nullptr;
    stage::Sprite* mDevice = nullptr;
};
