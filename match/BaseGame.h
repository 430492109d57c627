#pragma once

#include "core/ForegroundListener.h"
#include "core/ShotRecord.h"
#include "match/Physics.h"
#include "match/PhysicsDelegate.h"
#include "match/PuckDelegate.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/render/SpriteFrame.h"
#include "stage/scene/Layer.h"

#include <memory>
#include <vector>

class AssistMarks;
class ContextMenu;
class ContinueButton;
class Forward;
class GoalNet;
class Goalie;
class IndicatorCoins;
class IndicatorPads;
class IndicatorStick;
class MatchMoments;
class OnOffButton;
class OpponentShooter;
class ButtonItem;
class Puck;
class RIDUMessage;
class ScoreBoard;
class Substitution;

namespace stage {
class Scene;
class Sprite;
class SpriteFrame;
}

/// What the match scene is doing between duels.
enum MatchState : int {
    kMatchPlaying = 0,
    kMatchPeriodOver = 1,
    kMatchSubstitution = 2,
    kMatchPeriodEnd = 3,
    kMatchEquipmentCheck = 4,
};

/// Which overlay covers the match.
enum MatchOverlay : int {
    kOverlayNone = 0,
    kOverlaySubstitution = 1024,
    kOverlayPause = 2048,
};

/// The tags of the match layer's children: what a test, a screenshot tool or the autoplayer
/// finds on screen.
enum MatchTag : int {
    kMatchTagIce = 1,
    kMatchTagCoins,
    kMatchTagStick,
    kMatchTagPads,
    kMatchTagLight,
    kMatchTagQuit,
    kMatchTagPause,
    kMatchTagContinue,
    kMatchTagScoreBoard,
    kMatchTagGoal,
    kMatchTagPuck,
    kMatchTagGoalie,
    kMatchTagForward,
    kMatchTagLeftArrow,
    kMatchTagRightArrow,
    kMatchTagBlack,
    kMatchTagPauseMenu,
    kMatchTagSubstitution,
    kMatchTagMoments,
    kMatchTagShooter,
    /// The assist's ring and side marker (only while the assist is on).
    kMatchTagAssist,
};

/// The match scene: one period of a match. The user attacks (skater against the opponent's
/// goalie) until the clock shows 10:00, the sides change, and the user defends until 00:00; an
/// overtime changes sides after every attempt and ends with the first goal. Play is a loop of
/// duels: a pass or set-up of the puck, at most one shot, and the world's judgement of it. The
/// scene counts the statistics, pays a coin per goal of the user, spends the professional
/// equipment and hands over to the after-period screen when the period is over.
class BaseGame : public stage::Layer, public PuckDelegate, public PhysicsDelegate, public ForegroundListener {
public:
    /// The scene (tag kSceneIdMatch) for the period the saved record stands at; null while it cannot be built.
    static stage::Scene* scene();
    static BaseGame* create();

    ~BaseGame() override;
    void update(float dt) override;
    bool init() override;
    void ccTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
    void ccTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
    void ccTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
    void ccTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
    void didAccelerate(stage::Acceleration* acceleration) override;
    void keyBackClicked() override;
    void keyPressed(stage::KeyCode key) override;
    void keyReleased(stage::KeyCode key) override;
    /// While play runs (no pause menu, no change of sides) the arrows, Space and Return are the
    /// player's; the pause key always is.
    bool takesKey(stage::KeyCode key) const override;
    void puckActionsComplete() override;
    void onPuck() override;
    void onGoal() override;
    void onRink() override;
    void onSave(int kind) override;

    // Period and sides.
    void setupMatchData();
    void ForwardModeOn();
    void KeeperModeOn();
    void setupIndicators();
    void animateSwapIndicator();
    /// The scheduled start of a duel.
    void assistPuck(float dt);
    void consumeStick();
    void consumePads();
    void equipmentCheck();
    void equipmentChanged();
    void riduMessageAnnounce();
    void animateLightRed();
    void animatePeriodEnd();
    void setLightFrame(stage::Node* node, int index);
    void updateTeamScores();
    void afterPeriodScene();
    void makeSubstitution();
    /// One clock step.
    void updateTimer();

    // Pause and the overlays.
    void onPausePressed();
    void onContinuePressed(stage::Ref* sender);
    void animateShowPauseNode();
    void showPauseNode();
    void resumeGame();
    void onQuitPressed();
    void goToMainMenu();
    /// The application came back from the background while this scene runs: the pause menu
    /// opens, so that play does not run on under a player who is not looking yet.
    void willEnterForeground() override;
    void onControlsPressed();

    // Controls.
    void updatePlayerPosition();
    float smoothAccelerometer() const;
    /// The step of one frame for a player `position` short of its range [left, right] at `speed`.
    static float slowdownForwardLeft(float position, float speed, float left, float right);
    static float slowdownPlayerLeft(float position, float speed, float left, float right);
    static float slowdownPlayerRight(float position, float speed, float left, float right);
    /// The goalie's dive for a tap at screen x.
    void makeSave(float x);

    bool isKeeperMode() const { return mKeeperMode; }
    bool isOvertime() const { return mOvertime; }
    int getMatchState() const { return mMatchState; }
    int getOverlay() const { return mOverlay; }
    float getPeriodSeconds() const { return mPeriodSeconds; }
    int getMoveDirection() const { return mMoveDirection; }
    /// The period is over and the scene has asked for the after-period screen.
    bool hasHandedOver() const { return mHandedOver; }

    Puck* getPuck() const { return mPuck; }
    Goalie* getGoalie() const { return mGoalie; }
    Forward* getForward() const { return mForward; }
    OpponentShooter* getShooter() const { return mShooter; }
    /// The assist's marks, null while the assist is off.
    AssistMarks* getAssistMarks() const { return mAssistMarks; }
    ContextMenu* getPauseMenu() const { return mPauseMenu; }
    /// The scene's physics world, made with it and freed with it.
    Physics* getPhysics() const { return mPhysics.get(); }

    /// Touch ids that the desktop's arrow keys use when they hold the on-screen arrows.
    static constexpr int kLeftKeyTouchId = -100;
    static constexpr int kRightKeyTouchId = -101;

protected:
    BaseGame() = default;

private:
    void buildLayout();
    void cancelAssist();
    /// Holds (releases) the players, the touches and the layer's own update and actions.
    void pausePlay();
    void resumePlay();
    void showArrows();
    void recomputeDirection();
    /// The tap of the touch-began rule at `location`: an arrow press, a shot or a dive.
    void touchBeganAt(int id, const stage::Vec2& location);
    void touchGone(int id);
    void showLightFrames(int first);
    /// Keeps the shot just judged in the match's shot record, at the point the world judged it.
    void recordShot(ShotResult result);

    // The moments laid over play (BaseGameMoments.cpp): they show what the duel did, and change
    // none of it.
    void buildMoments();
    /// The user's shot is away: the skater fades so that the shot and its end are seen.
    void momentOfShot();
    void momentOfGoal();
    void momentOfSave(int kind);
    void momentOfWide();
    /// The opponent's set-up: its forward stands at the puck and winds up.
    void momentOfSetUp();
    /// Once a frame: the opponent's forward swings when its shot leaves.
    void followOpponentShot();
    /// The skaters back as they stand between duels.
    void endMoment();

    bool mKeeperMode = false;
    int mMatchState = kMatchEquipmentCheck;
    int mOverlay = kOverlayNone;
    bool mOvertime = false;
    float mPeriodSeconds = 30;
    bool mAssistScheduled = false;
    bool mEquipmentChecked = false;
    bool mAnnounced = false;
    bool mUpdateScheduled = false;
    bool mHandedOver = false;
    int mLeftTouchId = -1;
    int mRightTouchId = -1;
    int mMoveDirection = 0;
    stage::Rect mLeftArea;
    stage::Rect mRightArea;

    float mSx = 1;
    float mSy = 1;
    float mS = 1;

    /// Made before the objects that put their bodies in it; it goes before the scene's
    /// children, which it keeps until then.
    std::unique_ptr<Physics> mPhysics;
    IndicatorCoins* mCoins = nullptr;
    IndicatorStick* mStickIndicator = nullptr;
    IndicatorPads* mPadsIndicator = nullptr;
    stage::Sprite* mLight = nullptr;
    stage::Sprite* mLightOverlay = nullptr;
    ButtonItem* mQuitButton = nullptr;
    OnOffButton* mPauseButton = nullptr;
    AssistMarks* mAssistMarks = nullptr;
    ContinueButton* mContinueButton = nullptr;
    ScoreBoard* mScoreBoard = nullptr;
    RIDUMessage* mMessage = nullptr;
    GoalNet* mGoal = nullptr;
    Puck* mPuck = nullptr;
    Goalie* mGoalie = nullptr;
    Forward* mForward = nullptr;
    stage::Sprite* mLeftArrow = nullptr;
    stage::Sprite* mRightArrow = nullptr;
    stage::Sprite* mBlack = nullptr;
    ContextMenu* mPauseMenu = nullptr;
    Substitution* mSubstitution = nullptr;
    MatchMoments* mMoments = nullptr;
    OpponentShooter* mShooter = nullptr;
    /// The goal light's frames, retained while the scene lives.
    std::vector<stage::SpriteFrame*> mLightFrames;
    stage::RefPtr<stage::SpriteFrame> mLightFrame;

    /// The last three tilt readings across, in g.
    static float sAccelerometer[3];
    static int sAccelerometerIndex;
};
