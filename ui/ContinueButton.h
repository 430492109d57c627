#pragma once

#include "stage/base/Ref.h"
#include "stage/render/Texture2D.h"
#include "ui/ButtonBase.h"
#include "ui/OwnerCallback.h"

#include <array>

namespace stage {
class Sprite;
}

/// The blinking "continue" arrow of the flow screens: it swaps its two pictures every 0.5 s, and
/// a press clicks, jumps to 115 % of the scale it has at that moment and springs back in 0.2 s;
/// only then is the owner told, with the button as sender. A second press within the spring
/// starts over, so the owner hears once, 0.2 s after the last press.
class ContinueButton : public ButtonBase {
public:
    static ContinueButton* create(stage::Ref* listener, stage::SEL_MenuHandler callback);
    bool init(stage::Ref* listener, stage::SEL_MenuHandler callback);

    /// The blink step: shows the other picture.
    void setDisplayFrame(float dt);
    /// Calls the owner with this button as sender, if there is an owner.
    void notifyListener();

protected:
    ContinueButton() = default;

    void onPressed() override;

private:
    stage::Sprite* mSprite = nullptr;
    /// "continue_ctrl1.png" and "continue_ctrl2.png".
    std::array<stage::RefPtr<stage::Texture2D>, 2> mTextures;
    OwnerSenderCallback mListener;
    bool mBlinkPhase = false;
};
