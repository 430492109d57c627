#pragma once

#include "stage/scene/Layer.h"

class DimmNode;
class HintBox;
class OnOffButton;
class ScoreBubble;
class Shop;

namespace stage {
class Scene;
}

namespace desktop {

/// Every widget of the UI kit on one screen, for looking at them in each language and window
/// size: the HUD indicators with the hint box, the buttons, the score and speech bubbles,
/// fireworks, and the shop's cards in each of their states (the coin pack unavailable, loading,
/// offered and pending; the video, stick and pads cards). Laid out in the 720 × 480 design frame,
/// scaled by the window. The indicators open the real shop over a dimmed screen; its close button
/// closes it. The buttons work: play counts the score again, the toggles flip, continue fires.
class GalleryScene : public stage::Layer {
public:
    static stage::Scene* scene();
    static GalleryScene* create();
    bool init() override;

    /// The real shop pops open at `page` over the dimming, or closes.
    void openShop(int page);
    void closeShop();

private:
    GalleryScene() = default;

    void addIndicators();
    void addButtons();
    void addShopCards();
    void addPopup();
    /// A card of the shop, shown small at a design position.
    void placeCard(stage::Node* card, float x, float y);
    stage::Vec2 at(float x, float y) const;

    void onCoinsPressed(stage::Ref* sender);
    void onVideoPressed(stage::Ref* sender);
    void onStickPressed(stage::Ref* sender);
    void onPadsPressed(stage::Ref* sender);
    void onShopClosePressed();
    void onPlayPressed();
    void onTogglePressed();
    void onContinuePressed(stage::Ref* sender);
    void fireworks();

    HintBox* mHint = nullptr;
    Shop* mShop = nullptr;
    DimmNode* mDimm = nullptr;
    ScoreBubble* mScore = nullptr;
    OnOffButton* mToggle = nullptr;
    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
    /// The right end of the indicator row, where the hint box begins.
    float mIndicatorsRight = 0;
};

} // namespace desktop
