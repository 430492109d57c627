#pragma once

#include "stage/scene/Layer.h"

class SpeechBubble;

namespace stage {
class Scene;
}

/// The about screen: the about text in a speech bubble that pops open, and a back button that
/// closes the bubble and returns to the main menu (the back key returns at once). Laid out in the
/// 720 × 480 design frame scaled by the window.
class MenuAbout : public stage::Layer {
public:
    /// Tags of the layer's children.
    enum Tag : int {
        kTagBubble = 1,
        kTagBack = 2,
    };

    /// The scene (tag kSceneIdAbout) holding the layer (tagged the same).
    static stage::Scene* scene();
    static MenuAbout* create();
    bool init() override;

    /// Closes the bubble in 0.2 s, then goes to the main menu; a second press starts it over.
    void onBackButtonClicked();
    /// Pops the bubble open from nothing to its scale in 0.2 s.
    void animateBubbleShow(float dt);
    /// To the main menu.
    void goToNextScene();
    /// To the main menu at once.
    void keyBackClicked() override;

private:
    MenuAbout() = default;

    SpeechBubble* mBubble = nullptr;
    float mK = 1;
};
