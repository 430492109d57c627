#pragma once

#include "menus/MenuItem.h"
#include "menus/QuitDialog.h"
#include "menus/RateDialog.h"
#include "stage/scene/Layer.h"

class AchievementList;
class ButtonItem;
class HintBox;
class IndicatorCoins;
class IndicatorPads;
class IndicatorStick;
class IndicatorVideo;
class Leaderboard;
class OnOffButton;
class Shop;

namespace stage {
class Scene;
class Sprite;
}

/// The main menu, the hub from which every screen is reached: a column of entries (continue,
/// while a championship runs; tournament, how to play, settings, about), the music, achievements
/// and leaderboard buttons at the top right, the social buttons at the bottom right, the HUD at
/// the top left opening the shop. Building it loads the texts of the saved language. A quarter of
/// a second after it is built it may ask the player to rate the game.
class MenuHead : public stage::Layer, public RateDialog::Delegate {
public:
    /// The scene (tag kSceneIdMainMenu) holding the menu (tagged the same).
    static stage::Scene* scene();
    static MenuHead* create();
    bool init() override;

    /// Every entry and button of the menu, not the HUD.
    void setEnabled(bool enabled);
    /// The four HUD indicators.
    void setHudEnabled(bool enabled);
    /// Opens the shop at `page` over the dimmed, disabled menu.
    void openShop(int page);
    void closeShop();
    /// Shows the "music" setting on its button and starts or stops the music to match.
    void updateMusicStatus();

    void onMusicButtonClicked();
    void onAchievementsClicked();
    void onLeaderboardsClicked();
    void onTwitterClicked();
    void onFacebookClicked();
    void onMoregamesClicked();
    void onCoinsIndicatorPressed(stage::Ref* sender);
    void onStickIndicatorPressed(stage::Ref* sender);
    void onPadsIndicatorPressed(stage::Ref* sender);
    void onVideoIndicatorPressed(stage::Ref* sender);
    void onShopClosePressed();
    void onLeadeboardClosed();
    void onAchievementsClosed();
    /// Escape (the back key) asks before the game closes; again, or the dialog's quit, closes
    /// it (saving as when the window closes); its stay button goes back to the menu.
    void keyBackClicked() override;
    void onQuitPressed();
    void onStayPressed();
    QuitDialog* getQuitDialog() const { return mQuitDialog; }

    void onRatemeAcceptPressed() override;
    void onRatemeCancelPressed() override;
    void onRatemeCloseComplete() override;
    void onRatemeNeverPressed() override;
    void onRatemeNotnowPressed() override;

    /// The rate-me check: opens the rate dialog when the player just won a final, holds an
    /// earlier medal, has not answered yet and was not asked in the last 12 hours.
    void checkRateme(float dt);

    /// The entry of `type`, or null (continue, when no championship is running).
    MenuItem* getEntry(MenuItem::MenuItemType type) const;
    OnOffButton* getMusicButton() const { return mMusicButton; }
    ButtonItem* getAchievementsButton() const { return mAchievementsButton; }
    ButtonItem* getLeaderboardsButton() const { return mLeaderboardsButton; }
    ButtonItem* getSocialButton(int number) const { return number == 1 ? mSocialButton1 : mSocialButton2; }
    ButtonItem* getMoreGamesButton() const { return mMoreGamesButton; }
    IndicatorCoins* getCoinsIndicator() const { return mCoinsIndicator; }
    IndicatorStick* getStickIndicator() const { return mStickIndicator; }
    IndicatorPads* getPadsIndicator() const { return mPadsIndicator; }
    IndicatorVideo* getVideoIndicator() const { return mVideoIndicator; }
    Shop* getShop() const { return mShop; }
    HintBox* getHintBox() const { return mHintBox; }
    stage::Sprite* getOverlay() const { return mOverlay; }
    RateDialog* getRateDialog() const { return mRateDialog; }
    stage::Sprite* getAttentionIcon() const { return mAttentionIcon; }
    Leaderboard* getLeaderboard() const { return mLeaderboard; }
    /// The open achievements list, or null.
    AchievementList* getAchievementList() const { return mAchievementList; }

protected:
    MenuHead() = default;

private:
    /// A button of the top row or the social column at resting scale `scale`.
    ButtonItem* addButton(const char* file, float scale, stage::SEL_CallFunc callback);
    bool addTopButtons();
    bool addEntries();
    /// The field that holds the entry of `type`.
    MenuItem*& entrySlot(MenuItem::MenuItemType type);
    bool addHud();
    bool addSocialButtons();
    void addPlayer();
    bool addOverlays();
    /// Whether the rate dialog may be shown now.
    bool shouldAskForRating() const;
    /// Saves `answer` as the rate dialog's state.
    static void saveRateAnswer(int answer);

    float mFx = 1;
    float mFy = 1;
    float mK = 1;

    MenuItem* mTournamentItem = nullptr;
    MenuItem* mHowtoItem = nullptr;
    MenuItem* mSettingsItem = nullptr;
    MenuItem* mAboutItem = nullptr;
    MenuItem* mContinueItem = nullptr;
    OnOffButton* mMusicButton = nullptr;
    ButtonItem* mAchievementsButton = nullptr;
    ButtonItem* mLeaderboardsButton = nullptr;
    ButtonItem* mSocialButton1 = nullptr;
    ButtonItem* mSocialButton2 = nullptr;
    ButtonItem* mMoreGamesButton = nullptr;
    IndicatorCoins* mCoinsIndicator = nullptr;
    IndicatorStick* mStickIndicator = nullptr;
    IndicatorPads* mPadsIndicator = nullptr;
    IndicatorVideo* mVideoIndicator = nullptr;
    Shop* mShop = nullptr;
    HintBox* mHintBox = nullptr;
    stage::Sprite* mOverlay = nullptr;
    RateDialog* mRateDialog = nullptr;
    QuitDialog* mQuitDialog = nullptr;
    Leaderboard* mLeaderboard = nullptr;
    AchievementList* mAchievementList = nullptr;
    stage::Sprite* mAttentionIcon = nullptr;
};
