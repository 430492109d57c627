#pragma once

#include "stage/scene/Layer.h"

class ButtonItem;
class HowtoItem;

namespace stage {
class FiniteTimeAction;
class Scene;
}

/// The how-to-play screen: three strips (skate left, skate right, tap to shoot or save) that
/// slide in from the left one after the other, every explanation drawn at the same size, and a
/// back button. Back (button or key) slides them out, the middle one to the right, and returns
/// to the main menu 0.796 s later.
class MenuHowtoplay : public stage::Layer {
public:
    /// The scene (tag kSceneIdHowToPlay) holding the screen (tagged the same).
    static stage::Scene* scene();
    static MenuHowtoplay* create();
    bool init() override;

    void onBackButtonClicked();
    /// The strips start sliding in 0, 0.132 and 0.396 s after this, 0.4 s each.
    void animateShow();
    void animateShowCtrlleft();
    void animateShowCtrlright();
    void animateShowTouchtoshot();
    /// The strips jump to the middle and leave: tap 0 s, right 0.132 s, left 0.396 s after this,
    /// 0.4 s each; then goToNextScene.
    void animateHide();
    void animateHideTouchtoshot();
    void animateHideCtrlright();
    void animateHideCtrlleft();
    /// Replaces the running scene by the main menu.
    void goToNextScene();
    void keyBackClicked() override;

    HowtoItem* getCtrlLeftItem() const { return mCtrlLeftItem; }
    HowtoItem* getCtrlRightItem() const { return mCtrlRightItem; }
    HowtoItem* getTouchToShotItem() const { return mTouchToShotItem; }
    ButtonItem* getBackButton() const { return mBackButton; }

    /// Where a strip waits off the left edge, rests, and leaves to the right.
    float leftOutX(const HowtoItem* strip) const;
    float centreX() const;
    float rightOutX(const HowtoItem* strip) const;

protected:
    MenuHowtoplay() = default;

private:
    /// Stops the strip and slides it from `fromX` to `toX` (0.4 s; back-out in, back-in out), then `then`.
    void slide(HowtoItem* strip, float fromX, float toX, bool arriving, stage::FiniteTimeAction* then = nullptr);
    /// Runs the three steps on the layer, the waits between them.
    void runSteps(stage::SEL_CallFunc first, stage::SEL_CallFunc second, stage::SEL_CallFunc third);
    void stopStrips();

    float mSx = 1;
    float mSy = 1;
    HowtoItem* mCtrlLeftItem = nullptr;
    HowtoItem* mCtrlRightItem = nullptr;
    HowtoItem* mTouchToShotItem = nullptr;
    ButtonItem* mBackButton = nullptr;
};
