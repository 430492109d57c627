#pragma once

#include "stage/scene/Layer.h"

#include <array>

class ContinueButton;
class HintBox;
class Indicator;
class Shop;

namespace stage {
class Label;
class Scene;
class Sprite;
}

/// The screen between periods and after regular time: the score period by period with the two
/// flags, team names and the round's name, the HUD indicators with the shop, and once per
/// championship the reminder that a professional stick could turn the match. Continuing (or the
/// back key) leads to the next period or overtime, or out of the match by the round.
class AfterPeriod : public stage::Layer {
public:
    /// Tags of the layer's parts, for tests and tools.
    enum Tag : int {
        kTagCoins = 2,
        kTagStick,
        kTagPads,
        kTagVideo,
        kTagHintBox,
        kTagShop,
        kTagOverlay,
        kTagContinue,
        kTagSpinner,
        kTagUserTotal,
        kTagOpponentTotal,
        kTagUserName,
        kTagOpponentName,
        kTagRoundName,
        kTagUserFlag,
        kTagOpponentFlag,
        /// The cells: the user's row from kTagUserCells (periods 1, 2, 3, overtime, total),
        /// the opponent's from kTagOpponentCells.
        kTagUserCells = 100,
        kTagOpponentCells = 110,
    };

    /// Where continuing leads.
    enum NextScene : int {
        kNextMatch,         ///< the next period or overtime
        kNextQualification, ///< the groups after the qualification match
        kNextPreMatchGrid,  ///< the bracket after a medal game
        kNextAfterMatch,    ///< the after-match screen of a quarter- or semi-final
        kNextChallenge,     ///< the result of the day's challenge
    };

    /// The scene (tag kSceneIdAfterPeriod); null when the screen cannot be built.
    static stage::Scene* scene();
    static AfterPeriod* create();
    bool init() override;

    /// Fills the table from the saved match and starts the second before the continue arrow.
    void updateUI();

    void onCoinsIndicatorPressed(stage::Ref* sender);
    void onStickIndicatorPressed(stage::Ref* sender);
    void onPadsIndicatorPressed(stage::Ref* sender);
    void onVideoIndicatorPressed(stage::Ref* sender);
    /// Opens the shop at `page` (0 coins, 1 video, 2 stick, 3 pads) without a sound.
    void openShop(int page);
    void closeShop();
    void onShopClosePressed();

    /// Once per championship, to a user without stick uses in a match still open: the stick
    /// could turn it. Shows the hint and opens the shop at the stick.
    void checkStick();

    void showContinueIcon();
    void onContinuePressed(stage::Ref* sender);
    void keyBackClicked() override;
    /// Leaves a second later, the spinner turning.
    void continueToGame();
    void goToNextScene();

    /// Where continuing leads from the saved match and round.
    static NextScene nextScene();

protected:
    AfterPeriod() = default;

private:
    void createHud();
    void createScoreboard();
    /// A 40 label in the system font centred at (x, y) in design units, scaled (scaleX, scaleY).
    stage::Label* addText(const std::string& text, float x, float y, float scaleX, float scaleY, int tag);
    void openShopFromIndicator(int page, bool click);

    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
    bool mLeaving = false;
    Shop* mShop = nullptr;
    HintBox* mHintBox = nullptr;
    stage::Sprite* mOverlay = nullptr;
    ContinueButton* mContinueButton = nullptr;
    stage::Sprite* mSpinner = nullptr;
    stage::Label* mScoreLabel1 = nullptr;
    stage::Label* mScoreLabel2 = nullptr;
    std::array<stage::Label*, 5> mPeriodLabels1{};
    std::array<stage::Label*, 5> mPeriodLabels2{};
    Indicator* mCoinsIndicator = nullptr;
    Indicator* mStickIndicator = nullptr;
    Indicator* mPadsIndicator = nullptr;
    Indicator* mVideoIndicator = nullptr;
};
