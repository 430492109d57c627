#pragma once

#include "stage/scene/Layer.h"

class ContinueButton;
class HintBox;
class Indicator;
class Shop;

namespace stage {
class Label;
class Scene;
class Sprite;
}

/// The screen before a match, new or resumed: the round's name and the two teams on a stadium
/// picture, the coin, stick, pads and video indicators that open the shop, and after a second's
/// spinner the continue arrow, which (as the back key) starts the match a second later; the back
/// key closes an open shop first.
class BeforeMatch : public stage::Layer {
public:
    /// Tags of the layer's parts, for tests and tools.
    enum Tag : int {
        kTagCoins = 2,
        kTagStick,
        kTagPads,
        kTagVideo,
        kTagRoundName,
        kTagCard,
        kTagUserFlag,
        kTagOpponentFlag,
        kTagUserCode,
        kTagOpponentCode,
        kTagSpinner,
        kTagHintBox,
        kTagShop,
        kTagOverlay,
        kTagContinue,
        kTagRoundBand,
    };

    /// The scene (tag kSceneIdBeforeMatch) for a new match (true) or a resumed one (false),
    /// recorded as the championship's scene; null when the screen cannot be built.
    static stage::Scene* scene(bool newMatch);
    static BeforeMatch* create(bool newMatch);
    bool init(bool newMatch);

    void onCoinsIndicatorPressed(stage::Ref* sender);
    void onStickIndicatorPressed(stage::Ref* sender);
    void onPadsIndicatorPressed(stage::Ref* sender);
    void onVideoIndicatorPressed(stage::Ref* sender);

    /// Opens the shop at `page` (0 coins, 1 video, 2 stick, 3 pads) without a sound.
    void openShop(int page);
    void closeShop();
    void onShopClosePressed();

    /// The spinner's first turn is over: the continue arrow comes.
    void showContinueIcon();
    void hideLoadingBar();

    void onContinuePressed(stage::Ref* sender);
    void keyBackClicked() override;
    void goToMatch();

    /// The user continued; the match starts a second later.
    bool isLeaving() const { return mLeaving; }

protected:
    BeforeMatch() = default;
    ~BeforeMatch() override;

private:
    void createHudPanel();
    void createPictures();
    stage::Label* createInfoLine(int round);
    /// The team's flag centred at `centre`, and its code between the flag and the card's middle
    /// (`codeEdge` is the card's centre x 50 units towards the flag).
    void addTeam(int team, const stage::Vec2& centre, float codeEdge, int flagTag, int codeTag);
    void openShopFromIndicator(int page);

    bool mNewMatch = false;
    bool mLeaving = false;
    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
    Shop* mShop = nullptr;
    HintBox* mHintBox = nullptr;
    stage::Sprite* mSpinner = nullptr;
    ContinueButton* mContinueButton = nullptr;
    stage::Sprite* mOverlay = nullptr;
    Indicator* mCoinsIndicator = nullptr;
    Indicator* mStickIndicator = nullptr;
    Indicator* mPadsIndicator = nullptr;
    Indicator* mVideoIndicator = nullptr;
};
