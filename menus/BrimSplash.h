#pragma once

#include "core/LoadingScreen.h"

namespace stage {
class Scene;
class Sprite;
}

/// The first screen: the background and the logo while the application finishes its start, then
/// a turning spinner for a second, then the continue button that leads to the main menu (as does
/// the back key once the button is there). Each passage to the main menu counts in the saved
/// "mainmenu". Laid out in the 720 × 480 design frame scaled by the window.
class BrimSplash : public LoadingScreen {
public:
    /// Tags of the layer's children.
    enum Tag : int {
        kTagSpinner = 3,
        kTagContinue = 4,
    };

    /// The scene (tag kSceneIdSplash) holding the layer (tagged the same).
    static stage::Scene* scene();
    static BrimSplash* create();
    bool init() override;

    /// Shows the spinner and the continue button a second later.
    void continueLoading() override;
    /// Swaps the spinner for the continue button; once.
    void showContinueIcon(float dt);
    void onContinuePressed(stage::Ref* sender);
    /// The same as the continue button once it is shown; nothing before.
    void keyBackClicked() override;

private:
    BrimSplash() = default;

    void goToMainMenu();

    float mFx = 1;
    float mFy = 1;
    float mK = 1;
    stage::Sprite* mSpinner = nullptr;
    bool mContinueShown = false;
    /// The main menu has been asked for; it takes over at the end of the frame.
    bool mLeaving = false;
};
