#include "match/Puck.h"

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/RandomSeed.h"
#include "match/Goalie.h"
#include "match/PassDirection.h"
#include "match/Physics.h"
#include "match/PhysicsCalls.h"
#include "match/PuckDelegate.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"

#include <algorithm>
#include <cstdlib>

namespace {

// z-orders among the match scene's children: in front of the goalie while flying, behind it
// once in the net.
constexpr int kZInFront = 5;
constexpr int kZInNet = 3;

constexpr float kFlightTime = 0.7f;
constexpr float kFlightShrink = 0.4f;
constexpr float kPopUpTime = 0.2f;

/// A box of aims: x between the posts (or wide of them) and the hit level's range.
struct AimBox {
    float xLo, xHi, yLo, yHi;
};

/// lo plus a drawn whole number below `range`; lo itself when the range is empty, so a
/// degenerate goal never divides by zero.
float drawFrom(float lo, int range)
{
    return lo + float(range > 0 ? std::rand() % range : 0);
}

Soundmanager* sound()
{
    return Soundmanager::sharedSoundmanager();
}

/// The puck's body is wherever its sprite is.
void followSprite(cpBody* body, cpFloat)
{
    auto* sprite = static_cast<stage::Sprite*>(physics::userDataOf(body));
    physics::placeBody(body, sprite->getPosition(), 0);
}

} // namespace

Puck* Puck::create(Physics& world)
{
    return initialised(new Puck(world), [](Puck* puck) { return puck->init(); });
}

bool Puck::init()
{
    if (!Node::init()) {
        return false;
    }
    stage::Size window = stage::Director::getInstance()->getWinSize();
    mSx = window.width / 720;
    mSy = window.height / 480;
    mS = std::min(mSx, mSy);
    mSprite = stage::Sprite::create("puck.png");
    if (!mSprite) {
        return false;
    }
    mSprite->setScale(mS);
    mSprite->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    addChild(mSprite);

    cpSpace* space = mWorld.getSpace();
    mBody = physics::addBody(space, mSprite, followSprite);
    mShape = physics::addSensorCircle(space, mBody, 0.5f * mSprite->getContentSize().width * mSprite->getScale(),
                                      kCollisionPuck);

    RandomSeed::reseed();
    initDirection();
    mDirection = 0;
    return true;
}

Puck::~Puck()
{
    physicsFree();
}

void Puck::physicsFree()
{
    physics::freeShape(mShape);
    physics::freeBody(mBody);
}

void Puck::assistForward()
{
    mDirection = guessDirection();
    if (isVerticalPass(mDirection)) {
        assistFwdVertical();
    } else {
        assistFwdHorizontal();
    }
}

void Puck::popUpAt(const stage::Vec2& position)
{
    mSprite->setScale(0);
    mSprite->runAction(stage::EaseBackOut::create(stage::ScaleTo::create(kPopUpTime, mS)));
    mSprite->setPosition(position);
}

void Puck::assistFwdVertical()
{
    sound()->onServeSound();
    int from = std::rand() % 100 + (mDirection == kPassDownLeft ? 100 : 500);
    int to = std::rand() % 160 + 290;
    popUpAt(stage::Vec2(from * mSx, 280 * mSy));
    mSprite->runAction(stage::Sequence::create(stage::DelayTime::create(0.25f),
                                               stage::MoveTo::create(travelTime(1.0f), stage::Vec2(to * mSx, -33 * mSy)),
                                               stage::CallFunc::create([this] { stop(); }), nullptr));
    mState = kPuckPassing;
}

void Puck::assistFwdHorizontal()
{
    sound()->onServeSound();
    float half = mSprite->getContentSize().width / 2;
    float left = -half * mSx;
    float right = (720 + half) * mSx;
    bool leftToRight = mDirection == kPassLeftToRight;
    mSprite->setScale(mS);
    mSprite->setPosition(leftToRight ? left : right, 100 * mSy);
    mSprite->runAction(stage::Sequence::create(
        stage::MoveTo::create(travelTime(1.2f), stage::Vec2(leftToRight ? right : left, 100 * mSy)),
        stage::CallFunc::create([this] { stop(); }), nullptr));
    mState = kPuckPassing;
}

void Puck::shootForward()
{
    sound()->onKickSound();
    float mid = mGoalY1 + (mGoalY2 - mGoalY1) * 0.5f;
    float inset = 6 * mGoalScale;
    AimBox box;
    if (GameEngine::getInstance()->getStick() >= 1) {
        // The professional stick: inside the posts, upper half.
        box = {mGoalX1 + inset, mGoalX2 - inset, mid, mGoalY2 - inset};
    } else {
        // The basic stick: up to half a goal width wide of either post, lower half.
        float halfWidth = (mGoalX2 - mGoalX1) / 2;
        box = {mGoalX1 - halfWidth, mGoalX2 + halfWidth, mGoalY1, mid};
    }
    int xLo = int(box.xLo);
    int yLo = int(box.yLo);
    float x = drawFrom(float(xLo), int(box.xHi) - xLo);
    mHitLevel = drawFrom(float(yLo), int(box.yHi) - yLo);
    // The assist slows what comes at the player, not the player's own shot.
    fly(x, kFlightTime);
}

void Puck::assistGoalie()
{
    sound()->onServeSound();
    float width = mGoalX2 - mGoalX1;
    int lo = int(mGoalX1 - width);
    int hi = int(mGoalX2 + width);
    float x = drawFrom(float(lo), hi - lo);
    popUpAt(stage::Vec2(x, 20 * mSy));
    scheduleOnce([this](float) { shootGoalie(); }, "shootGoalie", 1.0f);
    mState = kPuckPassing;
    if (Preferences::sharedPreferences()->assist) {
        // The shot is drawn now so that its side can show before it comes.
        mPlannedX = drawGoalieShot();
        mPlannedHitLevel = mHitLevel;
        mShotPlanned = true;
        scheduleOnce([this](float) { mShotAnnounced = true; }, "announceShot", 1.0f - kAssistWarning);
    }
}

void Puck::shootGoalie()
{
    sound()->onKickSound();
    if (mShotPlanned) {
        mShotPlanned = false;
        mHitLevel = mPlannedHitLevel;
        fly(mPlannedX, travelTime(kFlightTime));
        return;
    }
    fly(drawGoalieShot(), travelTime(kFlightTime));
}

float Puck::travelTime(float seconds)
{
    return Preferences::sharedPreferences()->assist ? seconds / kAssistSpeed : seconds;
}

float Puck::drawGoalieShot()
{
    const Preferences& prefs = *Preferences::sharedPreferences();
    float mid = mGoalY1 + (mGoalY2 - mGoalY1) * 0.5f;
    float halfWidth = (mGoalX2 - mGoalX1) / 2;
    AimBox box{mGoalX1 - halfWidth, mGoalX2 + halfWidth, mGoalY1, mGoalY2};

    // A user leading a late play-off game faces sharper shots.
    int round = GameEngine::getInstance()->getChampRound();
    bool playOffPressure = (round == kChampRoundSemifinal || round == kChampRoundFinal || round == kChampRoundBronze)
                           && prefs.team1Goals > prefs.team2Goals;
    bool highShot = false;
    if (playOffPressure && (prefs.periodNum == 1 || prefs.periodNum == 2)) {
        box.xLo = mGoalX1;
        box.xHi = mGoalX2;
    } else if (playOffPressure && prefs.periodNum >= 3) {
        box = {mGoalX1 + 6 * mGoalScale, mGoalX2 - 6 * mGoalScale, mid, mGoalY2 - 6 * mGoalScale};
        highShot = true;
    }

    // Professional pads keep the shots off the posts, and make half of them low ones.
    if (GameEngine::getInstance()->getPads() >= 1) {
        box.xLo = mGoalX1 + 12 * mGoalScale;
        box.xHi = mGoalX2 - 12 * mGoalScale;
        if (!highShot && std::rand() % 2 == 0) {
            box.yHi = mGoalY1 + (mGoalY2 - mGoalY1) * float(std::rand() % 15 + 10) / 100;
        }
    }

    float x = drawFrom(box.xLo, int(box.xHi - box.xLo));
    mHitLevel = drawFrom(box.yLo, int(box.yHi - box.yLo));
    return x;
}

void Puck::fly(float x, float seconds)
{
    setZOrder(kZInFront);
    mSprite->stopAllActions();
    mSprite->runAction(stage::Sequence::create(
        stage::Spawn::create(stage::ScaleTo::create(seconds, kFlightShrink * mSprite->getScale()),
                             stage::MoveTo::create(seconds, stage::Vec2(x, 480 * mSy)), nullptr),
        stage::CallFunc::create([this] { stop(); }), nullptr));
    mState = kPuckShot;
}

void Puck::rebound(const stage::Vec2& target, float duration)
{
    mSprite->stopAllActions();
    mSprite->runAction(stage::Sequence::create(stage::MoveTo::create(duration, target),
                                               stage::CallFunc::create([this] { stop(); }), nullptr));
}

void Puck::bounceBack()
{
    bool leftHalf = 360 * mSx > mSprite->getPositionX();
    rebound(stage::Vec2((leftHalf ? -50 : 720) * mSx, -20 * mSy), 0.5f);
}

void Puck::bounceGoalie(int animationId)
{
    float shift = animationId == kGoalieLeft ? -75 : (animationId == kGoalieRight ? 75 : 0);
    rebound(stage::Vec2(mSprite->getPositionX() + shift * mSx, 180 * mSy), 0.33f);
}

void Puck::bounceInGoal()
{
    setZOrder(kZInNet);
    rebound(stage::Vec2(mSprite->getPositionX(), 270 * mSy), 0.15f);
}

void Puck::stop()
{
    mState = kPuckAtRest;
    mShotAnnounced = false;
    mShotPlanned = false;
    mSprite->stopAllActions();
    if (mDelegate) {
        mDelegate->puckActionsComplete();
    }
}

void Puck::pause()
{
    pauseSchedulerAndActions();
    mSprite->pauseSchedulerAndActions();
}

void Puck::resume()
{
    resumeSchedulerAndActions();
    mSprite->resumeSchedulerAndActions();
}
