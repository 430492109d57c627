#pragma once

#include "ui/ButtonBase.h"
#include "ui/OwnerCallback.h"

namespace stage {
class Sprite;
class SpriteFrame;
}

/// The ordinary push button: a picture, optionally another one shown while the finger is down.
/// A press clicks, jumps to 115 % of the resting scale and springs back in 0.2 s, and tells the
/// owner at once. The node is as big as its normal picture and centred on its position.
class ButtonItem : public ButtonBase {
public:
    /// Two image files; `selected` may be null. Null when the normal image cannot be read.
    static ButtonItem* create(const char* normal, const char* selected);
    /// The same from sprite frames; `selected` may be null.
    static ButtonItem* createWithSpriteFrame(stage::SpriteFrame* normal, stage::SpriteFrame* selected);
    bool init(const char* normal, const char* selected);
    bool initWithSpriteFrame(stage::SpriteFrame* normal, stage::SpriteFrame* selected);

    /// The owner's parameterless call-back; a later call replaces it.
    void setCallback(stage::Ref* target, stage::SEL_CallFunc callback);
    /// Mirrors both pictures; the size stays.
    void setFlipX(bool flipX);

protected:
    ButtonItem() = default;

    void onPressed() override;
    void showPressed(bool pressed) override;

private:
    bool initWithSprites(stage::Sprite* normal, stage::Sprite* selected);

    stage::Sprite* mNormalSprite = nullptr;
    stage::Sprite* mSelectedSprite = nullptr;
    OwnerCallback mCallback;
};
