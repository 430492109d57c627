#pragma once

#include "championship/ChampionshipLayer.h"

namespace stage {
class Label;
class Sprite;
}
class ScoreBubble;
class SpeechBubble;

/// The two qualification groups side by side and the user's group match below them.
/// Before the match (from the championship menu's play) it draws the groups and the opponent,
/// lists both groups without points and says that only the best eight go on; continue opens the
/// before-match screen and back returns to the championship menu. After the match (or from the
/// main menu's continue) the simulated tables stand in order with their points, the panel shows
/// the score and the bubble whether the user goes on; a won match counts up its points with the
/// horn. Continue (and back) lead into the play-off, or out of the championship when it is over.
class QualificationDialog : public ChampionshipLayer {
public:
    /// The scene (tag kSceneIdQualification) in the given mode; records it in "sceneID".
    static stage::Scene* scene(bool afterMatch);
    static QualificationDialog* create(bool afterMatch);
    bool init(bool afterMatch);

    /// Tags of the dialog's nodes, children of the layer unless said otherwise.
    enum Tag : int {
        kTagHeaderA = 1,
        kTagHeaderB,
        kTagMatchPanel,
        kTagBubble,
        kTagScoreBubble,
        kTagPointsLabel,
        kTagContinue,
        /// The row of group slot k (0–15) is kTagRow + k; its code kTagCode + k.
        kTagRow = 100,
        kTagCode = 200,
    };
    /// Tags of a row's children.
    enum RowTag : int {
        kTagRowFlag = 1,
        kTagRowPoints,
    };

    void keyBackClicked() override;

    /// One group table each; the last row is returned.
    stage::Sprite* createGroupA();
    stage::Sprite* createGroupB();
    stage::Sprite* createTeam(int team, int points, float x, float y, int slot);
    void createMatchTeams();
    const char* createBubblText() const;
    /// The key of the bubble's message.
    const char* bubbleKey() const;
    void createRewards();

    void animateBubbleShow();
    void animateBubbleHide();
    void animateScore();
    void onScoreAnimationComplete();
    void playRewardSound();
    void onContinuePressed(stage::Ref* sender);
    void goToNextScene();
    void goToBackScene();

    bool isAfterMatch() const { return mAfterMatch; }
    bool isQualified() const { return mQualified; }

protected:
    QualificationDialog() = default;
    const char* logTag() const override { return "QualificationDialog"; }

private:
    /// The table of one group: its header at the top corner and its eight slots below it.
    stage::Sprite* createGroup(int firstSlot, const char* titleKey);
    /// Hides the button and the bubble, then goes on with `then`; input is off meanwhile.
    void leave(stage::SEL_CallFunc then);
    /// The left and right edges of a group's rows on screen.
    float rowLeft(const stage::Sprite* row) const;
    float rowRight(const stage::Sprite* row) const;

    bool mAfterMatch = false;
    bool mQualified = false;
    ScoreBubble* mScoreBubble = nullptr;
    stage::Label* mPointsLabel = nullptr;
    SpeechBubble* mSpeechBubble = nullptr;
    stage::Sprite* mLastRowA = nullptr;
    stage::Sprite* mLastRowB = nullptr;
    float mBubbleScale = 1;
};
