#pragma once

#include "championship/ChampionshipLayer.h"
#include "stage/base/Ref.h"
#include "stage/render/Texture2D.h"

#include <array>

namespace stage {
class Label;
class LabelBMFont;
class Sprite;
}
class ButtonItem;

/// The championship menu, where the user picks a team and starts a championship: one team at a
/// time (its player, its code between two arrows, its medals since 1920 and its ranking points),
/// back to the main menu and play. The team shown follows the saved "championshipTeam1", so the
/// next visit opens on the last team browsed. Play makes it the user's team ("team1"), starts
/// the championship and opens the qualification groups.
class MenuChampionship : public ChampionshipLayer {
public:
    /// The scene (tag kSceneIdChampionship) holding the menu, whose tag is the same.
    static stage::Scene* scene();
    static MenuChampionship* create();
    bool init() override;

    /// Tags of the menu's nodes, children of the layer unless said otherwise.
    enum Tag : int {
        kTagBack = 1,
        kTagPlay,
        kTagLeftArrow,
        kTagRightArrow,
        kTagPlayer,
        kTagCode,
        kTagRanking,
        kTagRankingTitle,
        kTagPanel,
        kTagMedalPlate,
        kTagMedalTitle,
        /// The ribbons and medals of gold, silver and bronze: kTagGoldMedal + 0, 1, 2; each
        /// medal holds its count at tag kTagMedalCount.
        kTagGoldRibbon,
        kTagGoldMedal = kTagGoldRibbon + 3,
        kTagMedalCount = kTagGoldMedal + 3,
    };

    void keyBackClicked() override;
    /// The left and right keys (a controller's d-pad) step the team as the arrows do; the
    /// others move the key focus.
    bool takesKey(stage::KeyCode key) const override;
    void keyPressed(stage::KeyCode key) override;

    void createMedalTable();
    /// Shows the medal counts of the team, each popping in.
    void updateMedalTable();
    void animateHeaderShow();
    /// Slides the title plate out and then calls `callback` on `target`.
    void animateHeaderHide(stage::Ref* target, stage::SEL_CallFunc callback);
    void prevTeamPlayer();
    void nextTeamPlayer();
    void onLeftButtonClicked();
    void onRightButtonClicked();
    void onBackButtonClicked();
    void onPlayButtonClicked();
    /// To the main menu; while it cannot be built the menu stays and shows itself again.
    void goToNextScene();
    /// Makes the team shown the user's, starts the championship and opens its groups.
    void goToMatchScene();

    int getTeam() const { return mTeam; }

protected:
    MenuChampionship() = default;
    const char* logTag() const override { return "MenuChampionship"; }

private:
    ButtonItem* addButton(const char* picture, float scale, int tag, stage::SEL_CallFunc callback);
    /// Shows `team` (player, code, medals, points) and makes it the team the next visit opens on.
    void showTeam(int team);
    /// The player pops in from 90 % of its size.
    void popPlayer();
    /// Buttons and the back key take nothing while the menu is leaving.
    void setInputEnabled(bool enabled);
    stage::Vec2 headerPosition(bool shown) const;

    int mTeam = 0;
    std::array<stage::RefPtr<stage::Texture2D>, 16> mPlayerTextures;
    stage::Sprite* mPlayer = nullptr;
    stage::Label* mCodeLabel = nullptr;
    stage::LabelBMFont* mRankingLabel = nullptr;
    stage::Label* mGoldLabel = nullptr;
    stage::Label* mSilverLabel = nullptr;
    stage::Label* mBronzeLabel = nullptr;
    stage::Sprite* mHeaderBackground = nullptr;
    stage::Label* mHeaderTitle = nullptr;
    std::array<ButtonItem*, 4> mButtons = {};
};
