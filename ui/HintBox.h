#pragma once

#include "stage/scene/Node.h"
#include "ui/OwnerCallback.h"

namespace stage {
class Label;
class Sprite;
}

/// A one-line message strip along the top right of the screen that slides in from the right
/// border. The node is as big as the strip is drawn (its picture is stretched to it) and
/// centred on its position; the text is shrunk to 90 % of the strip, never enlarged.
/// One per screen: whether a hint is showing is shared by all (isAnimating).
class HintBox : public stage::Node {
public:
    /// A strip fx × 719 − marginX wide and fy × 479 − marginY high (fx, fy: the window over the
    /// 720 × 480 design), placed hidden just right of the screen, its top at fy × 479.
    static HintBox* create(float marginX, float marginY);
    bool init(float marginX, float marginY);

    /// Changes the text (the same text again changes nothing) and fits it.
    void setText(const char* text);
    const std::string& getText() const;
    /// Stretches the strip to `size` and fits the text again.
    void setBoxSize(const stage::Size& size);

    /// Jumps to the hidden place and slides in (0.5 s); with `delay` > 0 it slides out again
    /// `delay` seconds after arriving.
    void animateShow(float delay);
    /// Slides out (0.5 s), then calls the auto-hide call-back if one is set.
    void animateHide();
    /// Jumps out at once.
    void hide();
    /// True from the start of a show until a hide begins.
    static bool isAnimating();

    void setAutohideCallback(stage::Ref* target, stage::SEL_CallFunc callback);

    stage::Vec2 getShownPosition() const;
    stage::Vec2 getHiddenPosition() const;

protected:
    HintBox() = default;

private:
    void fitText();

    stage::Label* mLabel = nullptr;
    stage::Sprite* mBackground = nullptr;
    OwnerCallback mCallback;
    float mScreenX = 1;
    float mScreenY = 1;

    static bool sHintShowing;
};
