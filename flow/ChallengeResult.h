#pragma once

#include "stage/scene/Layer.h"

#include <array>
#include <string>

class ContinueButton;
class HintBox;

namespace stage {
class Label;
class Scene;
class Sprite;
}

/// The screen after the day's challenge: the match's statistics beside where the result stands
/// among the day's ("better than 73 % of today's players", how many played, the day's best),
/// or why it does not stand anywhere (another attempt of the day, no name, the assist, no
/// answer). While the service's answer is on its way the panel says so and looks again every
/// kPollSeconds. Continuing (or the back key) ends the challenge: the main menu.
class ChallengeResult : public stage::Layer {
public:
    /// Tags of the layer's parts, for tests and tools.
    enum Tag : int {
        kTagCoins = 2,
        kTagStick,
        kTagPads,
        kTagContinue,
        kTagStatistics,
        kTagStanding,
        kTagHintBox,
        kTagSpinner,
    };
    /// Tags of the standing panel's parts.
    enum PanelTag : int {
        kTagTitle = 1,
        /// The standing's lines, top to bottom: the share of the day's players beaten (or the
        /// first of the day, or why there is none), how many played, the day's best, a note.
        kTagLines = 10,
    };
    static constexpr int kLineCount = 4;
    static constexpr float kPollSeconds = 0.25f;

    /// The scene (tag kSceneIdChallengeResult); null when the screen cannot be built.
    static stage::Scene* scene();
    static ChallengeResult* create();
    bool init() override;

    /// The standing panel's lines from what the engine holds now; polls while a standing is
    /// on its way.
    void updateStanding();
    void checkStanding(float dt);
    void onContinuePressed(stage::Ref* sender);
    void keyBackClicked() override;
    void goToMainMenu();

    /// The lines of the standing panel as they read now (empty ones unused).
    static std::array<std::string, kLineCount> standingLines();

protected:
    ChallengeResult() = default;

private:
    stage::Node* buildStandingPanel();
    /// The text of line `index` on the panel, shrunk to the panel's width.
    void setLine(int index, const std::string& text);

    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
    bool mLeaving = false;
    stage::Node* mStandingPanel = nullptr;
    stage::Sprite* mSpinner = nullptr;
    ContinueButton* mContinueButton = nullptr;
    HintBox* mHintBox = nullptr;
};
