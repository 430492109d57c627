#pragma once

#include "stage/base/Ref.h"
#include "stage/render/Texture2D.h"
#include "ui/ButtonBase.h"
#include "ui/OwnerCallback.h"

#include <array>

namespace stage {
class Sprite;
}

/// A two-picture toggle whose state the owner sets: a press animates like a ButtonItem, calls
/// the owner, and clicks after the call-back (so a call-back that switches the sound off is
/// heard at once). Pressing never changes the state by itself.
class OnOffButton : public ButtonBase {
public:
    /// The "on" and "off" image files, through the texture cache; starts on. Null when either
    /// cannot be read.
    static OnOffButton* create(const char* on, const char* off);
    bool init(const char* on, const char* off);

    void setCallback(stage::Ref* target, stage::SEL_CallFunc callback);
    /// Shows the picture of `on`; the same state again changes nothing.
    void setState(bool on);
    bool getState() const { return mState; }
    /// Shows the picture of the current state again.
    void updateSprite();

protected:
    OnOffButton() = default;

    void onPressed() override;

private:
    bool mState = true;
    stage::Sprite* mSprite = nullptr;
    /// 0 the "on" picture, 1 the "off" one.
    std::array<stage::RefPtr<stage::Texture2D>, 2> mTextures;
    OwnerCallback mCallback;
};
