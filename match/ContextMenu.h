#pragma once

#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"
#include "ui/OwnerCallback.h"

#include <array>

class OnOffButton;

namespace stage {
class Label;
class LabelBMFont;
class Sprite;
}

/// The pause menu: a panel with the running match's statistics (shots, shots on goal, goals,
/// saves and the save percentage of both sides) and two check boxes, for the sound and for the
/// on-screen arrows; a player picture fills the corner beside it.
class ContextMenu : public stage::Node {
public:
    static ContextMenu* create();
    bool init() override;

    void buildStats();
    /// Writes the ten values from the saved match record.
    void updateUI();
    /// The shown (hidden) placement at once.
    void show();
    void hide();
    void animateShow(stage::Ref* target, stage::SEL_CallFunc callback);
    void animateHide(stage::Ref* target, stage::SEL_CallFunc callback);
    void onSoundPressed();
    void onCtrlsPressed();
    void updateSoundStatus();
    void updateCtrlsStatus();
    /// Called after the controls setting changed.
    void setControlsCallback(stage::Ref* target, stage::SEL_CallFunc callback);

    /// The value label of `row` (0 shots … 4 save percentage) of the user (`user`) or the opponent.
    stage::LabelBMFont* getValueLabel(int row, bool user) const;
    stage::Sprite* getPanel() const { return mPanel; }
    OnOffButton* getSoundBox() const { return mSoundBox; }
    OnOffButton* getControlsBox() const { return mControlsBox; }

    static constexpr int kRowCount = 5;

protected:
    ContextMenu() = default;

private:
    void stopParts();
    stage::Vec2 hiddenCornerPosition() const;

    stage::Sprite* mPanel = nullptr;
    stage::Sprite* mCorner = nullptr;
    OnOffButton* mSoundBox = nullptr;
    OnOffButton* mControlsBox = nullptr;
    std::array<stage::LabelBMFont*, kRowCount> mUserValues = {};
    std::array<stage::LabelBMFont*, kRowCount> mOpponentValues = {};
    OwnerCallback mControlsCallback;
    float mShownScale = 1;
};
