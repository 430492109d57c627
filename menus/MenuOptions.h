#pragma once

#include "stage/scene/Layer.h"

#include <vector>

class ButtonItem;
class LanguageDialog;
class LanguageSettingsItem;
class SettingsItem;

namespace stage {
class Scene;
class Sprite;
}

/// The options screen: a column of setting rows sliding in from the left (language, sound,
/// period length, assist, reduced motion and, on a device with a vibrator or while a game
/// controller that rumbles is connected, vibration), a player figure sliding in at
/// the bottom right, and a back button. The language row opens the language chooser over the
/// dimmed, disabled rows. Back (button or key) closes the chooser when it is open, else slides
/// everything out and returns to the main menu.
class MenuOptions : public stage::Layer {
public:
    /// The scene (tag kSceneIdOptions) holding the screen (tagged the same).
    static stage::Scene* scene();
    static MenuOptions* create();
    bool init() override;

    /// Slides the rows and the player in (0.25 s).
    void animateShow();
    /// Slides them out (0.4 s), then goToNextScene.
    void animateHide();
    /// Replaces the running scene by the main menu.
    void goToNextScene();

    void onLanguagePressed(stage::Ref* sender);
    void hideLanguageDialog();
    /// Enables or disables the rows, hiding or showing the overlay to match.
    void setMenuEnabled(bool enabled);

    void onBackPressed();
    void keyBackClicked() override;

    /// The rows top to bottom.
    const std::vector<SettingsItem*>& getRows() const { return mRows; }
    SettingsItem* getSoundsItem() const { return mSoundsItem; }
    SettingsItem* getVibrationItem() const { return mVibrationItem; }
    SettingsItem* getPeriodItem() const { return mPeriodItem; }
    SettingsItem* getAssistItem() const { return mAssistItem; }
    SettingsItem* getReducedMotionItem() const { return mReducedMotionItem; }
    LanguageSettingsItem* getLanguageItem() const { return mLanguageItem; }
    LanguageDialog* getLanguageDialog() const { return mLanguageDialog; }
    stage::Sprite* getOverlay() const { return mOverlay; }
    stage::Sprite* getPlayer() const { return mPlayer; }
    ButtonItem* getBackButton() const { return mBackButton; }

    /// Where a row rests, and where it waits off the left edge.
    float restingX(const SettingsItem* row) const;
    float hiddenX(const SettingsItem* row) const;
    float playerRestingX() const;
    float playerHiddenX() const;

protected:
    MenuOptions() = default;

private:
    /// Adds `row` below the others, off the left edge.
    void addRow(SettingsItem* row);
    /// Places the rows top to bottom: the column stands higher when it has the vibration row.
    void layOutRows();
    /// The vibration row comes and goes with a controller that rumbles (checked every frame).
    void updateVibrationRow(float dt);

    float mSx = 1;
    float mSy = 1;
    float mS = 1;
    /// The rows' container; the rows are enabled or disabled together.
    stage::Node* mMenu = nullptr;
    std::vector<SettingsItem*> mRows;
    stage::Sprite* mOverlay = nullptr;
    LanguageDialog* mLanguageDialog = nullptr;
    stage::Sprite* mPlayer = nullptr;
    ButtonItem* mBackButton = nullptr;
    SettingsItem* mSoundsItem = nullptr;
    LanguageSettingsItem* mLanguageItem = nullptr;
    SettingsItem* mVibrationItem = nullptr;
    SettingsItem* mAssistItem = nullptr;
    SettingsItem* mReducedMotionItem = nullptr;
    /// The host's answer, taken once: the device itself can vibrate.
    bool mHostVibrates = false;
    SettingsItem* mPeriodItem = nullptr;
};
