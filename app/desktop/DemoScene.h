#pragma once

#include "stage/scene/Layer.h"

namespace stage {
class Label;
class Scene;
}

namespace desktop {

/// A tour of the engine shown until the game's screens take over: moving sprites with eased
/// actions, labels in the game's three languages, a working button, fireworks and a scrolling
/// list, and the name of the interface language in that language. Pictures come from the asset
/// folder when they are there, and are drawn in code when not.
class DemoScene : public stage::Layer {
public:
    /// A scene holding one demo layer, laid out for the window's size.
    static stage::Scene* scene();
    static DemoScene* create();
    bool init() override;

private:
    DemoScene() = default;
    void addBackground();
    void addGreetings();
    void addLanguageName();
    void addMovingSprites();
    void addButton();
    void addList();
    void launchFireworks(float dt);
    void onButtonPressed();

    stage::Label* mStatus = nullptr;
    int mPresses = 0;
    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
};

} // namespace desktop
