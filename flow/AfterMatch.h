#pragma once

#include "stage/scene/Layer.h"

#include <string>

class ButtonItem;
class ContinueButton;
class HintBox;
class ScoreBubble;

namespace stage {
class Label;
class Scene;
class Sprite;
}

/// The screen after a play-off match: the match statistics (or, after a loss with a video ready,
/// the replay offer), the line that tells what the result means for the team, the points a won
/// match adds, the cup of a medal game, fireworks or the horn. Continuing leads to the bracket
/// of the next play-off match, or out of the championship.
class AfterMatch : public stage::Layer {
public:
    /// Tags of the layer's parts, for tests and tools.
    enum Tag : int {
        kTagCoins = 2,
        kTagStick,
        kTagPads,
        kTagContinue,
        kTagPanel,
        kTagHintBox,
        kTagScoreBubble,
        kTagPointsLabel,
        kTagCup,
        kTagMedalLabel,
        kTagFireworks,
        kTagCelebration,
        kTagShotMap,
        kTagShotMapButton,
    };
    /// Tags of the statistics panel's parts: the title, the two codes, then per row its name,
    /// the user's and the opponent's value.
    enum PanelTag : int {
        kTagStatsTitle = 1,
        kTagUserCode,
        kTagOpponentCode,
        kTagRowNames = 10,
        kTagUserValues = 20,
        kTagOpponentValues = 30,
    };

    /// Where continuing leads.
    enum NextScene : int {
        kNextPreMatchGrid, ///< the bracket before the next play-off match
        kNextMainMenu,     ///< the championship is over for the user
    };

    /// The scene (tag kSceneIdAfterMatch), recorded as the championship's scene; null when the
    /// screen cannot be built.
    static stage::Scene* scene();
    /// The same with the replay offer (true) or the statistics (false) whatever the result and
    /// the video service say: for tools that show the offer where no video service runs.
    static stage::Scene* scene(bool replayOffer);
    static AfterMatch* create(bool replayOffer);
    /// The replay offer after a loss when a video is ready, else the statistics.
    bool init() override;
    bool init(bool replayOffer);

    void animateHintShow();
    /// Pops in the statistics panel (or the replay offer), or the shot map when it is chosen.
    void animateStatsShow();
    void animateCupShow();
    void animateScore();
    void animateButtonShow();
    /// The shot map's button: the shot map takes the panel's place, or gives it back.
    /// Before the opening shows the panel, it chooses the card the opening shows.
    void onShotMapPressed();
    /// Lays the celebration of a medal (or the kind word after a defeat) over the opening screen.
    void celebrate(bool won, int round);
    void animateFireworks();
    void playRewardSound();
    void onScoreAnimationComplete();

    void animateButtonHide();
    void animateHintHide();
    void animateStatsHide();
    void onContinuePressed(stage::Ref* sender);
    void keyBackClicked() override;
    void gotToNextScene();

    /// Where continuing leads from the saved result and round (read when continuing, so that a
    /// replay paid on this screen takes the way back into the lost round).
    static NextScene nextScene();
    /// The result line: what the result means, naming the team.
    static std::string getHintText();
    /// The statistics panel of the match on the saved record (unscaled, at no position); null
    /// when its picture is missing. The challenge's result screen shows it too.
    static stage::Node* buildGameStats();

protected:
    AfterMatch() = default;

private:
    void createNextButton();
    /// The shot map (hidden) where the panel stands, and the button that shows it.
    void createShotMap();
    void createRewards();
    /// A hidden 40 label in the system font at 0.6 s anchored at its left middle.
    stage::Label* addRowLabel(const char* text, int tag);
    /// A hidden cup tinted `tint`, and its medal's name.
    void addCup(const stage::Color3B& tint, const char* medalKey);

    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
    bool mLeaving = false;
    /// The opening has shown the card (the panel or the shot map).
    bool mCardShown = false;
    bool mShotMapShown = false;
    HintBox* mHintBox = nullptr;
    ScoreBubble* mScoreBubble = nullptr;
    stage::Sprite* mCup = nullptr;
    stage::Node* mPanel = nullptr;
    stage::Label* mMedalLabel = nullptr;
    stage::Label* mPointsLabel = nullptr;
    ContinueButton* mContinueButton = nullptr;
    stage::Node* mShotMap = nullptr;
    ButtonItem* mShotMapButton = nullptr;
    float mCupScale = 1;
    float mMedalScale = 1;
};
