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

    /// The phone with the gesture mark of `type`, unscaled.
    static stage::Sprite* getPhone(HowtoItemType type);
    /// The action picture of `type`, unscaled.
    static stage::Sprite* getIcon(HowtoItemType type);
    /// The explanation of `type` in the current language.
    static const char* getHowtoText(HowtoItemType type);

    /// The explanation's scale; it keeps its left edge.
    float getHowtoTextScale() const;
    void setHowtoTextScale(float scale);
    stage::Label* getTextLabel() const { return mTextLabel; }

protected:
    HowtoItem() = default;

private:
    stage::Label* mTextLabel = nullptr;
    stage::NinePatch* mBackground = nullptr;
};
