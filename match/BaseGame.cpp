/*
 * Runs one period of a match as a set of states that update() steps through every frame. While
 * playing, the clock runs down and the puck is set up again after each rest; half time, the
 * period's end and used-up equipment switch the state, and the first two wait for the puck to rest
 * before they act. The puck's contacts come back through onPuck(), onGoal(), onSave() and
 * onRink(), which count them and send the puck on. Score, clock and period number are kept in the
 * shared Preferences, from which setupMatchData() picks the match up.
 */
#include "match/BaseGame.h"

#include "core/GameEngine.h"
#include "core/MatchClock.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/TeamKits.h"
#include "core/text/LocalizedNames.h"
#include "flow/AfterPeriod.h"
#include "match/AssistMarks.h"
#include "match/ContextMenu.h"
#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/OpponentShooter.h"
#include "match/Physics.h"
#include "match/Puck.h"
#include "match/RIDUMessage.h"
#include "match/ScoreBoard.h"
#include "match/Substitution.h"
#include "core/text/Localizer.h"
#include "menus/MainMenuSwitch.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/Initialised.h"
#include "ui/OnOffButton.h"
#include "platform/sound/Soundmanager.h"
#include "ui/ScreenScene.h"

#include <algorithm>
#include <string>

namespace {

const char* const kTag = "BaseGame";
const char* const kLightAtlas = "scoreLight.plist";
// Resumed below this clock, a regular period goes on in defence.
constexpr int kResumeInDefenceBelow = 660;
constexpr float kAssistDelay = 1.0f;
constexpr float kLightStep = 0.05f;
constexpr float kSwapSeconds = 0.25f;

// The light frames: red 1–4, dark, green 1–4, dark.
const char* const kLightFrameNames[] = {
    "sb-light-red-1.png",   "sb-light-red-2.png",   "sb-light-red-3.png",   "sb-light-red-4.png",   "empty.png",
    "sb-light-green-1.png", "sb-light-green-2.png", "sb-light-green-3.png", "sb-light-green-4.png", "empty.png",
};
// Index of the first green frame in the list above. showLightFrames() also takes it as the sign
// that the period is over.
constexpr int kGreenFirst = 5;

float halfHeight(const stage::Node* node)
{
    return node->getContentSize().height / 2 * node->getScale();
}

float halfWidth(const stage::Node* node)
{
    return node->getContentSize().width / 2 * node->getScale();
}

} // namespace

float BaseGame::sAccelerometer[3] = {};
int BaseGame::sAccelerometerIndex = 0;

stage::Scene* BaseGame::scene()
{
    return resumableScreenScene(BaseGame::create(), kSceneIdMatch);
}

BaseGame* BaseGame::create()
{
    return initialised(new BaseGame(), [](BaseGame* layer) { return layer->init(); });
}

BaseGame::~BaseGame()
{
    unscheduleAllSelectors();
    // Gives back the references taken in buildLayout(). This has to come before the purges below,
    // which drop only what nobody else holds.
    for (stage::SpriteFrame* frame : mLightFrames) {
        frame->release();
    }
    stage::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    stage::TextureCache::getInstance()->removeUnusedTextures();
}

bool BaseGame::init()
{
    if (!Layer::init()) {
        return false;
    }
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    mSx = win.width / 720;
    mSy = win.height / 480;
    mS = std::min(mSx, mSy);
    setAccelerometerEnabled(true);
    // The world has to exist before the layout, because the net, the puck, the goalie and the
    // forward are created with a reference to it.
    mPhysics = std::make_unique<Physics>();
    buildLayout();
    // The match uses these parts without testing them, so a missing one ends init() here. The
    // assist's marks and the light's overlay are not on the list: they may be null and are tested
    // where they are used.
    if (!mPuck || !mGoalie || !mForward || !mGoal || !mScoreBoard || !mPauseMenu || !mSubstitution || !mMessage ||
        !mPauseButton || !mQuitButton || !mContinueButton || !mCoins || !mStickIndicator || !mPadsIndicator) {
        stage::logInfo(kTag, "init: a part of the match is missing, no match");
        return false;
    }
    mPhysics->setPuck(mPuck);
    mPhysics->setGoalie(mGoalie);
    mPhysics->setForward(mForward);
    mPhysics->setGoaleNet(mGoal);
    mPhysics->setDelegate(this);
    if (Preferences::sharedPreferences()->assist) {
        mAssistMarks = AssistMarks::create(mPuck, mForward, mGoalie);
        if (mAssistMarks) {
            mAssistMarks->setTag(kMatchTagAssist);
            addChild(mAssistMarks, 11);
        }
    }

    mPauseMenu->setControlsCallback(this, callfunc_selector(BaseGame::onControlsPressed));
    mPauseMenu->hide();
    mPauseButton->setState(true);
    mPauseButton->setEnabled(true);
    setTouchMode(stage::kTouchesAllAtOnce);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    setupMatchData();
    GameEngine::getInstance()->onMatchStarted();
    // The match opens with the equipment check, so the clock stands until the forward is ready and
    // the stick or pads agree with what the user owns; equipmentChanged() then starts play.
    mMatchState = kMatchEquipmentCheck;
    scheduleUpdate();
    mUpdateScheduled = true;
    return true;
}

void BaseGame::buildLayout()
{
    // Tags and adds a part and says whether there was one, so that a part's set-up can stand
    // inside the condition and is skipped when its picture is missing.
    auto place = [this](stage::Node* node, int z, int tag) {
        if (node) {
            node->setTag(tag);
            addChild(node, z);
        }
        return node != nullptr;
    };

    if (stage::Sprite* ice = stage::Sprite::create("ice-720x480.png")) {
        ice->setAnchorPoint(stage::Vec2(0, 0));
        ice->setScaleX(mSx);
        ice->setScaleY(mSy);
        place(ice, 1, kMatchTagIce);
    }

    mCoins = IndicatorCoins::create(nullptr, false, nullptr);
    if (place(mCoins, 3, kMatchTagCoins)) {
        mCoins->setOriginalScale(mS);
        mCoins->setPosition(halfWidth(mCoins) + 2, 480 * mSy - halfHeight(mCoins));
    }
    mStickIndicator = IndicatorStick::create(nullptr, nullptr);
    mPadsIndicator = IndicatorPads::create(nullptr, nullptr);
    if (mCoins && place(mStickIndicator, 3, kMatchTagStick) && place(mPadsIndicator, 5, kMatchTagPads)) {
        for (Indicator* indicator :
             {static_cast<Indicator*>(mStickIndicator), static_cast<Indicator*>(mPadsIndicator)}) {
            indicator->setOriginalScale(mS);
            // Both indicators get the same x beside the coins. Only their height tells them apart:
            // setupIndicators() puts one in view and the other above the screen.
            indicator->setPositionX(mCoins->getPositionX() + halfWidth(mCoins) + halfWidth(indicator) + 2);
        }
    }

    stage::SpriteFrameCache* frames = stage::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kLightAtlas);
    for (const char* name : kLightFrameNames) {
        if (stage::SpriteFrame* frame = frames->spriteFrameByName(name)) {
            // The list holds plain pointers, so each frame is retained here and released in the
            // destructor.
            frame->retain();
            mLightFrames.push_back(frame);
        }
    }
    // The frame is kept while the scene lives: the caches drop unused frames when a scene goes,
    // and the next period's scene is built before this one goes.
    mLightFrame = frames->spriteFrameByName("sb-light-green.png");
    mLight = mLightFrame ? stage::Sprite::createWithSpriteFrame(mLightFrame.get()) : nullptr;
    if (place(mLight, 2, kMatchTagLight)) {
        mLight->setScale(0.7f * mS);
        mLight->setPosition(360 * mSx, 390 * mSy);
        mLightOverlay = stage::Sprite::createWithSpriteFrameName("empty.png");
        if (mLightOverlay) {
            // The overlay is a child of the light, so its place is in the light's own unscaled
            // units, and it takes on the light's scale and position.
            mLightOverlay->setPosition(mLight->getContentSize().width / 2, mLight->getContentSize().height / 2);
            mLight->addChild(mLightOverlay);
        }
    }

    mQuitButton = ButtonItem::create("Buttons-close.png", nullptr);
    if (place(mQuitButton, 13, kMatchTagQuit)) {
        mQuitButton->setOriginalScale(0.4f * mS);
        mQuitButton->setFocusRole(ButtonBase::FocusRole::kBack);
        mQuitButton->setPosition(halfWidth(mQuitButton) + 5 * mSx, 475 * mSy - halfHeight(mQuitButton));
        mQuitButton->setCallback(this, callfunc_selector(BaseGame::onQuitPressed));
        mQuitButton->setVisible(false);
    }
    mPauseButton = OnOffButton::create("Buttons-pause.png", "Buttons-back.png");
    if (place(mPauseButton, 13, kMatchTagPause)) {
        mPauseButton->setOriginalScale(0.4f * mS);
        mPauseButton->setPosition(715 * mSx - halfWidth(mPauseButton), 475 * mSy - halfHeight(mPauseButton));
        mPauseButton->setCallback(this, callfunc_selector(BaseGame::onPausePressed));
        // From the pause menu the keys resume first; quitting the match is never their first press.
        mPauseButton->setFocusRole(ButtonBase::FocusRole::kMain);
    }
    mContinueButton = ContinueButton::create(this, menu_selector(BaseGame::onContinuePressed));
    if (place(mContinueButton, 13, kMatchTagContinue)) {
        mContinueButton->setOriginalScale(mS);
        mContinueButton->setPosition(720 * mSx - halfWidth(mContinueButton), 25 * mSy + halfHeight(mContinueButton));
        mContinueButton->setVisible(false);
    }

    mScoreBoard = ScoreBoard::create();
    if (place(mScoreBoard, 11, kMatchTagScoreBoard)) {
        mScoreBoard->setScale(mS);
        // The board is centred in the room between the indicators and the pause button. With the
        // room from 200 to 660 the middle is 430, and half the board's width is taken off because
        // its x is the left edge.
        float left = mStickIndicator ? mStickIndicator->getPositionX() + halfWidth(mStickIndicator) + 5 * mSx : 0;
        float right = mPauseButton ? mPauseButton->getPositionX() - halfWidth(mPauseButton) : 720 * mSx;
        // The board is drawn from its left edge, centred on its y.
        mScoreBoard->setPosition((left + right) / 2 - halfWidth(mScoreBoard), 480 * mSy - halfHeight(mScoreBoard));
        mMessage = RIDUMessage::create();
        if (mMessage) {
            mMessage->setPosition(mScoreBoard->getContentSize().width / 2, mMessage->getContentSize().height);
            mScoreBoard->addChild(mMessage, -1);
        }
    }

    mGoal = GoalNet::create(*mPhysics);
    if (place(mGoal, 3, kMatchTagGoal)) {
        mGoal->setScale(0.6f * mS);
        mGoal->setPosition(360 * mSx - mGoal->getContentSize().width / 2 * mGoal->getScale(), 270 * mSy);
        mGoal->physicsCreate();
    }
    mPuck = Puck::create(*mPhysics);
    if (place(mPuck, 5, kMatchTagPuck) && mGoal) {
        // The puck is told the goal's edges and scale here, which is why the net is built and
        // placed before it.
        mPuck->setGoalY1(mGoal->getBottomY());
        mPuck->setGoalY2(mGoal->getTopPostY());
        mPuck->setGoalScale(mGoal->getScale());
        mPuck->setGoalX1(mGoal->getLeftPostX());
        mPuck->setGoalX2(mGoal->getRightPostX());
        mPuck->setDelegate(this);
    }
    mGoalie = Goalie::create(*mPhysics);
    if (place(mGoalie, 4, kMatchTagGoalie)) {
        mGoalie->setScale(0.25f * mS);
        mGoalie->setPosition(360 * mSx, 336 * mSy);
        mGoalie->physicsCreate();
    }
    mForward = Forward::create(*mPhysics, Preferences::sharedPreferences()->team1);
    if (place(mForward, 10, kMatchTagForward)) {
        mForward->setPositionX(180 * mSx);
    }

    const stage::Size win = stage::Director::getInstance()->getWinSize();
    mLeftArrow = stage::Sprite::create("control_left.png");
    mRightArrow = stage::Sprite::create("control_left.png");
    if (place(mLeftArrow, 11, kMatchTagLeftArrow) && place(mRightArrow, 11, kMatchTagRightArrow)) {
        mRightArrow->setFlipX(true);
        mLeftArrow->setAnchorPoint(stage::Vec2(0, 0.5f));
        mRightArrow->setAnchorPoint(stage::Vec2(1, 0.5f));
        mLeftArrow->setPosition(0, win.height / 2);
        mRightArrow->setPosition(win.width, win.height / 2);
        for (stage::Sprite* arrow : {mLeftArrow, mRightArrow}) {
            arrow->setScale(mS);
            arrow->setOpacity(153);
        }
        // The bounding boxes depend on anchor, scale and position, so they are taken after all
        // three are set and match the arrows as drawn.
        mLeftArea = mLeftArrow->getBoundingBox();
        mRightArea = mRightArrow->getBoundingBox();
    }
    showArrows();

    mBlack = stage::Sprite::create("overlayBlack.png");
    if (place(mBlack, 12, kMatchTagBlack)) {
        mBlack->setScaleX(720 * mSx / mBlack->getContentSize().width);
        mBlack->setScaleY(480 * mSy / mBlack->getContentSize().height);
        mBlack->setPosition(360 * mSx, 240 * mSy);
        mBlack->setOpacity(127);
        mBlack->setVisible(false);
    }
    buildMoments();
    mPauseMenu = ContextMenu::create();
    place(mPauseMenu, 13, kMatchTagPauseMenu);
    mSubstitution = Substitution::create();
    place(mSubstitution, 13, kMatchTagSubstitution);
}

// --- period and sides ---------------------------------------------------------------------------

void BaseGame::setupMatchData()
{
    Preferences& prefs = *Preferences::sharedPreferences();
    const int t = int(prefs.periodTimer);
    const bool tie = prefs.team1Goals == prefs.team2Goals;
    // Overtime needs a level score and either a third period played out or a period number already
    // at 4. Saved as period 3, clock 0 and 2:2, the match goes on as period 4 with the overtime
    // clock. Further overtimes keep the number 4.
    mOvertime = (prefs.periodNum == 3 && t == 0 && tie) || (prefs.periodNum >= 4 && tie);
    // A clock at 0 means the saved period is finished, so the next one starts, with the user
    // attacking. Otherwise the saved period goes on: a regular one with 500 left resumes in
    // defence, one with 900 left in attack, and overtime in attack.
    if (t == 0) {
        prefs.periodNum = prefs.periodNum < 3 ? prefs.periodNum + 1 : 4;
        prefs.periodTimer = mOvertime ? kOvertimeClock : kPeriodClock;
        ForwardModeOn();
    } else if (!mOvertime && t < kResumeInDefenceBelow) {
        KeeperModeOn();
        if (t == kHalfTime) {
            // Drops the fraction so that half time is not called twice. From kHalfTime + 0.4 a
            // small tick would still truncate to kHalfTime and ask for another change of sides;
            // from the whole number the first tick falls below it.
            prefs.periodTimer = float(kHalfTime);
        }
    } else {
        ForwardModeOn();
    }
    mPeriodSeconds = mOvertime ? kOvertimeSeconds : periodSecondsFor(prefs.duration);
    mScoreBoard->setMatchPeriod(prefs.periodNum);
    const int c = int(prefs.periodTimer);
    mScoreBoard->setMatchTime(c / 60, c % 60);
    setupIndicators();
}

void BaseGame::ForwardModeOn()
{
    mKeeperMode = false;
    if (mAssistMarks) {
        mAssistMarks->setKeeperMode(false);
    }
    mForward->show();
    const Preferences& prefs = *Preferences::sharedPreferences();
    // One Goalie node serves both sides. In attack it stands for the opponent, in a kit chosen
    // against the user's, and in defence KeeperModeOn() dresses it as the user's team; either way
    // it starts again from the middle.
    mGoalie->setTeam(prefs.team2, awayWearsAlternate(prefs.team1, prefs.team2));
    mGoalie->setPosition(360 * mSx, 336 * mSy);
    endMoment();
}

void BaseGame::KeeperModeOn()
{
    mKeeperMode = true;
    if (mAssistMarks) {
        mAssistMarks->setKeeperMode(true);
    }
    mForward->hide();
    mGoalie->setTeam(Preferences::sharedPreferences()->team1);
    mGoalie->setPosition(360 * mSx, 336 * mSy);
    endMoment();
}

void BaseGame::setupIndicators()
{
    const float top = 480 * mSy;
    Indicator* shown = mKeeperMode ? static_cast<Indicator*>(mPadsIndicator) : mStickIndicator;
    Indicator* parked = mKeeperMode ? static_cast<Indicator*>(mStickIndicator) : mPadsIndicator;
    // The shown indicator touches the top of the screen from below and the parked one sits just
    // beyond it. With the top at 480 and a half height of 30 they stand at 450 and 510.
    shown->setPositionY(top - halfHeight(shown));
    parked->setPositionY(top + halfHeight(parked));
}

void BaseGame::animateSwapIndicator()
{
    const float top = 480 * mSy;
    // The coming mode is the other one.
    Indicator* shown = mKeeperMode ? static_cast<Indicator*>(mStickIndicator) : mPadsIndicator;
    Indicator* parked = mKeeperMode ? static_cast<Indicator*>(mPadsIndicator) : mStickIndicator;
    shown->runAction(stage::MoveTo::create(kSwapSeconds, stage::Vec2(shown->getPositionX(), top - halfHeight(shown))));
    parked->runAction(
        stage::MoveTo::create(kSwapSeconds, stage::Vec2(parked->getPositionX(), top + halfHeight(parked))));
}

// --- the frame ----------------------------------------------------------------------------------

void BaseGame::update(float dt)
{
    Preferences& prefs = *Preferences::sharedPreferences();
    switch (mMatchState) {
    case kMatchPlaying:
        if (prefs.periodTimer != 0) {
            updateTimer();
        }
        // The state is tested again because updateTimer() may just have ended the half or the
        // period, and no new puck should be set up then. The flag keeps the following frames of
        // the same rest from scheduling it again.
        if (mMatchState == kMatchPlaying && !mAssistScheduled && mPuck->getState() == kPuckAtRest) {
            mAssistScheduled = true;
            scheduleOnce(schedule_selector(BaseGame::assistPuck), kAssistDelay);
        }
        break;
    case kMatchSubstitution:
        cancelAssist();
        if (mPuck->getState() == kPuckAtRest) {
            // This pauses update() as well, so the panel is called up once although the state
            // stays kMatchSubstitution until resumeGame() changes it.
            pausePlay();
            mSubstitution->animateShow(this, callfunc_selector(BaseGame::makeSubstitution));
        }
        break;
    case kMatchPeriodEnd:
        cancelAssist();
        if (mPuck->getState() == kPuckAtRest) {
            GameEngine::getInstance()->onPeriodFinished();
            // No case above handles kMatchPeriodOver, so the end is reported and animated once
            // while the frames keep coming.
            mMatchState = kMatchPeriodOver;
            animatePeriodEnd();
        }
        break;
    case kMatchEquipmentCheck:
        cancelAssist();
        // The flag lets the check start once. A change of stick or pads may take many frames in
        // this state, until equipmentChanged() clears the flag.
        if (mForward->getState() == kForwardReady && !mEquipmentChecked) {
            mEquipmentChecked = true;
            equipmentCheck();
        }
        break;
    default:
        break;
    }
    followOpponentShot();
    mPhysics->simulate(dt);
    const int c = int(prefs.periodTimer);
    if (c >= 0) {
        mScoreBoard->setMatchTime(c / 60, c % 60);
    }
    updatePlayerPosition();
}

void BaseGame::updateTimer()
{
    Preferences& prefs = *Preferences::sharedPreferences();
    const float length = mOvertime ? kOvertimeClock : kPeriodClock;
    // The whole clock is spread over the period's real seconds at 60 frames each. A clock of 1200
    // played in 120 s loses 1200 / 7200, a sixth of a second, per frame. Frames are counted here,
    // not elapsed time.
    prefs.periodTimer -= length / (mPeriodSeconds * 60);
    if (prefs.periodTimer <= 0) {
        prefs.periodTimer = 0;
    }
    // Truncating ends the period as soon as the clock falls below 1, so a fraction can stay behind
    // in Preferences. setupMatchData() truncates too and therefore still reads it as 0. Overtime
    // has no half time; its sides change in puckActionsComplete().
    const int t = int(prefs.periodTimer);
    if (!mOvertime && t == kHalfTime) {
        mMatchState = kMatchSubstitution;
        prefs.periodTimer = float(kHalfTime);
    } else if (t == 0) {
        mMatchState = kMatchPeriodEnd;
    }
}

void BaseGame::cancelAssist()
{
    // Flag and timer go together: a timer left running would set up a puck during the break, and a
    // flag left true would keep update() from ever scheduling the next one.
    mAssistScheduled = false;
    unschedule(schedule_selector(BaseGame::assistPuck));
}

void BaseGame::assistPuck(float)
{
    mAssistScheduled = false;
    Statistics& statistics = *Statistics::sharedStatistics();
    if (mKeeperMode) {
        // The opponent's set-up is counted at once as an attempt and a shot. The user's counts
        // only as an attempt here, and onPuck() adds the shot when the stick meets the puck, so a
        // missed pass stays an attempt without a shot.
        mPuck->assistGoalie();
        momentOfSetUp();
        statistics.incrementTeam2Shots();
        statistics.incrementTeam2Attempts();
    } else {
        mPuck->assistForward();
        statistics.incrementTeam1Attempts();
    }
}

// --- what the world and the puck report ---------------------------------------------------------

void BaseGame::onPuck()
{
    // A touch is a shot only in attack, with the forward out of its ready state and the puck still
    // on its pass. Any other contact is ignored and costs no stick.
    if (mKeeperMode || mForward->getState() == kForwardReady || mPuck->getState() != kPuckPassing) {
        return;
    }
    Statistics::sharedStatistics()->incrementTeam1Shots();
    mPuck->shootForward();
    momentOfShot();
    mGoalie->makeSave();
    consumeStick();
}

void BaseGame::recordShot(ShotResult result)
{
    const stage::Vec2& point = mPhysics->getJudgedPoint();
    ShotRecord shot;
    shot.byUser = !mKeeperMode;
    shot.result = result;
    const float width = mPhysics->getGoalX2() - mPhysics->getGoalX1();
    const float height = mPhysics->getGoalY2() - mPhysics->getGoalY1();
    // The point is stored relative to the goal, 0 at the left post and 1 at the right, so it does
    // not depend on the window's size. With posts at 300 and 420 a shot at 330 gives 0.25 and one
    // at 450 gives 1.25, which is wide to the right. A goal without width or height gives 0.
    shot.across = width > 0 ? (point.x - mPhysics->getGoalX1()) / width : 0;
    shot.up = height > 0 ? (point.y - mPhysics->getGoalY1()) / height : 0;
    Statistics::sharedStatistics()->recordShot(shot);
}

void BaseGame::onGoal()
{
    recordShot(ShotResult::kGoal);
    momentOfGoal();
    mPuck->bounceInGoal();
    Soundmanager::sharedSoundmanager()->onGoalSound();
    Statistics& statistics = *Statistics::sharedStatistics();
    if (mKeeperMode) {
        statistics.incrementTeam2Goals();
        statistics.incrementTeam2ShotsOnGoal();
    } else {
        statistics.incrementTeam1Goals();
        statistics.incrementTeam1ShotsOnGoal();
        // Only the user's own goals earn coins; in defence a goal belongs to the opponent.
        GameEngine::getInstance()->rewardCoinsScore();
    }
    mScoreBoard->update();
    animateLightRed();
}

void BaseGame::onSave(int kind)
{
    // Collision kinds from kCollisionGoalieFirst upward are the goalie, those below it the posts
    // and the crossbar.
    const bool goalieSave = kind >= kCollisionGoalieFirst;
    recordShot(goalieSave ? ShotResult::kSave : ShotResult::kFrame);
    momentOfSave(kind);
    if (goalieSave) {
        mPuck->bounceGoalie(mGoalie->getAnimationId());
        Soundmanager::sharedSoundmanager()->onGoalieSound();
    } else {
        mPuck->bounceBack();
        Soundmanager::sharedSoundmanager()->onFrameSound();
    }
    Statistics& statistics = *Statistics::sharedStatistics();
    // A shot off the frame also counts as a shot on goal and as a save for the defending side,
    // although the shot record keeps it as kFrame. Pads are used up only when the goalie makes the
    // stop.
    if (mKeeperMode) {
        statistics.incrementTeam2ShotsOnGoal();
        statistics.incrementTeam1Saves();
        if (goalieSave) {
            consumePads();
        }
    } else {
        statistics.incrementTeam1ShotsOnGoal();
        statistics.incrementTeam2Saves();
    }
}

void BaseGame::onRink()
{
    recordShot(ShotResult::kWide);
    momentOfWide();
    mPuck->bounceBack();
    Soundmanager::sharedSoundmanager()->onBoartSound();
}

void BaseGame::puckActionsComplete()
{
    if (!mOvertime) {
        return;
    }
    const Preferences& prefs = *Preferences::sharedPreferences();
    // Overtime is decided by the next goal: once the score is no longer level the period ends,
    // otherwise the sides change after this shot. Only the state is set here; update() acts on it
    // when the puck rests.
    mMatchState = prefs.team1Goals != prefs.team2Goals ? kMatchPeriodEnd : kMatchSubstitution;
}

// --- equipment ----------------------------------------------------------------------------------

void BaseGame::consumeStick()
{
    GameEngine& engine = *GameEngine::getInstance();
    if (engine.getStick() <= 0) {
        return;
    }
    engine.consumeStick();
    // Using the last stick asks for a change back to the basic one. The state is switched only
    // from kMatchPlaying, so a half time or period end that is already due is not overwritten.
    // consumePads() keeps the same rule.
    if (engine.getStick() == 0 && mMatchState == kMatchPlaying) {
        mMatchState = kMatchEquipmentCheck;
    }
}

void BaseGame::consumePads()
{
    GameEngine& engine = *GameEngine::getInstance();
    if (engine.getPads() <= 0) {
        return;
    }
    engine.consumePads();
    if (engine.getPads() == 0 && mMatchState == kMatchPlaying) {
        mMatchState = kMatchEquipmentCheck;
    }
}

void BaseGame::equipmentCheck()
{
    GameEngine& engine = *GameEngine::getInstance();
    if (!mKeeperMode) {
        const bool professional = mForward->getStickType() == kStickProfessional;
        // A change is due when what is in the forward's hands disagrees with the stock: a
        // professional stick with none left, or a basic one with three in store. If they agree,
        // play goes on at once without the sound or the change.
        if (professional != (engine.getStick() > 0)) {
            Soundmanager::sharedSoundmanager()->onEquipmentSound();
            mForward->changeStick(this, callfunc_selector(BaseGame::equipmentChanged));
        } else {
            equipmentChanged();
        }
        // The opponent's goalie never wears the user's pads.
        if (mGoalie->getPadsType() == kPadsProfessional) {
            mGoalie->setBasicPads();
        }
        return;
    }
    const bool professional = mGoalie->getPadsType() == kPadsProfessional;
    if (professional != (engine.getPads() > 0)) {
        Soundmanager::sharedSoundmanager()->onEquipmentSound();
        mGoalie->changePads(this, callfunc_selector(BaseGame::equipmentChanged));
    } else {
        equipmentChanged();
    }
}

void BaseGame::equipmentChanged()
{
    mMatchState = kMatchPlaying;
    mEquipmentChecked = false;
    const bool professional = mKeeperMode ? mGoalie->getPadsType() == kPadsProfessional
                                          : mForward->getStickType() == kStickProfessional;
    // The name of the professional equipment is shown first, with the match's name handed on as
    // the callback. In overtime or with basic equipment the match's name is asked for directly.
    if (professional && !mOvertime) {
        const char* key = mKeeperMode ? "LOC_IAP_TITLE_PADS" : "LOC_IAP_TITLE_STICK";
        mMessage->animateShow(Localizer::instance()->get(key), this, callfunc_selector(BaseGame::riduMessageAnnounce));
    } else {
        riduMessageAnnounce();
    }
}

void BaseGame::riduMessageAnnounce()
{
    // equipmentChanged() comes by after every check, also after a change of sides, so this flag
    // keeps the match's name to one showing per scene.
    if (mAnnounced) {
        return;
    }
    mAnnounced = true;
    mMessage->animateShow(playedMatchName(), nullptr, nullptr);
}

// --- the lights and the period's end ------------------------------------------------------------

void BaseGame::setLightFrame(stage::Node* node, int index)
{
    auto* sprite = static_cast<stage::Sprite*>(node);
    // The list holds only the frames that were found, so the index is checked against its real
    // length.
    if (sprite && index >= 0 && index < int(mLightFrames.size())) {
        sprite->setDisplayFrame(mLightFrames[std::size_t(index)]);
    }
}

void BaseGame::showLightFrames(int first)
{
    if (!mLightOverlay) {
        return;
    }
    // A new run replaces the one in progress, so that two do not set frames on the same sprite.
    // Stopping a green run would also drop the scene change at its end.
    mLightOverlay->stopAllActions();
    std::vector<stage::FiniteTimeAction*> steps;
    // Two rounds of five frames at 0.05 s each make half a second of light.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            const int index = first + i;
            // The index is captured by value because the step runs long after this loop has ended.
            steps.push_back(stage::CallFuncN::create([this, index](stage::Node* node) { setLightFrame(node, index); }));
            steps.push_back(stage::DelayTime::create(kLightStep));
        }
    }
    if (first == kGreenFirst) {
        steps.push_back(stage::CallFunc::create(this, callfunc_selector(BaseGame::afterPeriodScene)));
    }
    mLightOverlay->runAction(stage::Sequence::create(steps));
}

void BaseGame::animateLightRed()
{
    showLightFrames(0);
}

void BaseGame::animatePeriodEnd()
{
    // The period's goals are settled before the lights start, as the green run ends in the next
    // scene. Without an overlay there is nothing to run, and that scene follows at once.
    updateTeamScores();
    Soundmanager::sharedSoundmanager()->onPeriodEndsSound();
    if (!mLightOverlay) {
        afterPeriodScene();
        return;
    }
    showLightFrames(kGreenFirst);
}

void BaseGame::updateTeamScores()
{
    Preferences& prefs = *Preferences::sharedPreferences();
    const int period = prefs.periodNum;
    if (period <= 0) {
        return;
    }
    // The period's goals are the total less those of the periods before it: with 1 goal in the
    // first and 3 in all, the second gets 2. Everything from period 4 on shares the last slot. The
    // slot being written is not part of the sum, so calling this again gives the same result.
    const int last = std::min(period, 4) - 1;
    int earlier1 = 0;
    int earlier2 = 0;
    for (int i = 0; i < last; ++i) {
        earlier1 += prefs.team1GoalsInPeriod[i];
        earlier2 += prefs.team2GoalsInPeriod[i];
    }
    prefs.team1GoalsInPeriod[last] = prefs.team1Goals - earlier1;
    prefs.team2GoalsInPeriod[last] = prefs.team2Goals - earlier2;
}

void BaseGame::afterPeriodScene()
{
    mHandedOver = true;
    if (stage::Scene* next = AfterPeriod::scene()) {
        stage::Director::getInstance()->replaceScene(next);
    }
}

// --- the substitution and the pause -------------------------------------------------------------

void BaseGame::pausePlay()
{
    // Pausing this layer does not reach its children, so the moving parts are paused one by one.
    // The panels, indicators and buttons are left out on purpose of the pause: they have to
    // animate while play is held.
    mPuck->pause();
    mGoalie->pause();
    mForward->pause();
    if (mShooter) {
        mShooter->pause();
    }
    setTouchEnabled(false);
    pauseSchedulerAndActions();
}

void BaseGame::resumePlay()
{
    setTouchEnabled(true);
    resumeSchedulerAndActions();
    mPuck->resume();
    mGoalie->resume();
    mForward->resume();
    if (mShooter) {
        mShooter->resume();
    }
    // Touches were off during the pause, so the release of a finger that was down may never have
    // arrived. Without this reset the player could go on moving with no finger on the screen.
    mLeftTouchId = -1;
    mRightTouchId = -1;
    mMoveDirection = 0;
    mOverlay = kOverlayNone;
}

void BaseGame::makeSubstitution()
{
    mOverlay = kOverlaySubstitution;
    Soundmanager::sharedSoundmanager()->onWhistleSound();
    // The panel's mode and the indicators' swap are both worked out from the mode that is ending,
    // so they have to come before ForwardModeOn() or KeeperModeOn() flips mKeeperMode.
    mSubstitution->setMode(mKeeperMode ? 0 : 1);
    mPauseMenu->hide();
    mPauseButton->setEnabled(false);
    mContinueButton->setVisible(true);
    animateSwapIndicator();
    if (mKeeperMode) {
        ForwardModeOn();
    } else {
        KeeperModeOn();
    }
}

void BaseGame::onPausePressed()
{
    // The pause button, the back key and the continue button all lead here, and mOverlay decides
    // what the press means: close the change of sides, close the pause menu, or open the menu over
    // running play. Both ways of closing end in resumeGame().
    if (mOverlay == kOverlaySubstitution) {
        mSubstitution->animateHide(this, callfunc_selector(BaseGame::resumeGame));
    } else if (mOverlay == kOverlayPause) {
        mPauseMenu->animateHide(this, callfunc_selector(BaseGame::resumeGame));
    } else {
        pausePlay();
        mPauseMenu->animateShow(this, callfunc_selector(BaseGame::animateShowPauseNode));
    }
}

void BaseGame::onContinuePressed(stage::Ref*)
{
    // The button answers after its bounce: a second tap on it must not open the pause menu once
    // the change of sides is over.
    if (mOverlay == kOverlaySubstitution) {
        onPausePressed();
    }
}

void BaseGame::animateShowPauseNode()
{
    // This also runs as the callback at the end of the menu's entrance, so another overlay may
    // have come up since it was asked for.
    if (mOverlay != kOverlayNone) {
        return;
    }
    mOverlay = kOverlayPause;
    mPauseMenu->updateUI();
    mQuitButton->setVisible(true);
    mPauseButton->setState(false);
    mBlack->setVisible(true);
}

void BaseGame::showPauseNode()
{
    if (mOverlay != kOverlayNone) {
        return;
    }
    // The pause without an entrance, for the return to the foreground. An overlay that is already
    // open is left as it is, since its play is held already.
    animateShowPauseNode();
    pausePlay();
    mPauseMenu->show();
}

void BaseGame::resumeGame()
{
    if (mOverlay == kOverlayPause) {
        mQuitButton->setVisible(false);
        mPauseButton->setState(true);
        mBlack->setVisible(false);
        // If update() was never scheduled, it starts now by way of the equipment check. Otherwise
        // a pause leaves mMatchState alone, and a half time or period end that was pending still
        // takes place.
        if (!mUpdateScheduled) {
            mMatchState = kMatchEquipmentCheck;
            scheduleUpdate();
            mUpdateScheduled = true;
        }
    } else if (mOverlay == kOverlaySubstitution) {
        mPauseMenu->hide();
        mPauseButton->setEnabled(true);
        mContinueButton->setVisible(false);
        // The other side uses other equipment, stick against pads, so it is checked again before
        // the clock runs on.
        mMatchState = kMatchEquipmentCheck;
    }
    resumePlay();
}

void BaseGame::onQuitPressed()
{
    mPauseMenu->animateHide(this, callfunc_selector(BaseGame::goToMainMenu));
}

void BaseGame::goToMainMenu()
{
    GameEngine::getInstance()->onMatchEndPressed();
    // Without a menu to go to, the player is not left on a held match with no menu open.
    if (!switchToMainMenu(kTag)) {
        // mOverlay still says kOverlayPause here, because only resumePlay() clears it, so this
        // takes the pause branch and also puts the buttons and the dark overlay back.
        resumeGame();
    }
}

void BaseGame::willEnterForeground()
{
    showPauseNode();
}

void BaseGame::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    onPausePressed();
}
