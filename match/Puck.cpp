/*
 * Moves the puck's sprite by scripted actions and draws at random where passes and shots go.
 * Passes, shots and rebounds end in stop(), which sets the state to rest and tells the delegate.
 * Physics reads that state, the sprite's position and the hit level to judge a shot, so the hit
 * level has to be set before fly() marks the puck as shot. The goal's measures must be set before
 * a shot is drawn. An opponent's shot runs from assistGoalie() through a one-second timer to
 * shootGoalie(), and with the assist on its aim is drawn at the start.
 */
#include "match/Puck.h"

#include "core/AimRanges.h"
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
    // The cast relies on init() having given the sprite to addBody() as user data.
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
    // The smaller factor keeps the puck round: a 1440 by 480 window gives 2 across, 1 up and a
    // scale of 1.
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
    // The radius is taken from the sprite's scale now, so the scale must be set first. It does not
    // shrink with the sprite in flight, as followSprite() only moves the body.
    mShape = physics::addSensorCircle(space, mBody, 0.5f * mSprite->getContentSize().width * mSprite->getScale(),
                                      kCollisionPuck);

    // Seeding comes first because initDirection() already draws with rand() for its shuffle.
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
    // Both calls clear their pointer and ignore null, so the world's destructor and the puck's own
    // may each run this.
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
    // In layout units the pass starts at 100–199 or 500–599 and ends at 290–449, below the bottom
    // edge.
    int from = std::rand() % 100 + (mDirection == kPassDownLeft ? 100 : 500);
    int to = std::rand() % 160 + 290;
    popUpAt(stage::Vec2(from * mSx, 280 * mSy));
    // The wait outlasts the 0.2-second pop-up, so the puck has its full size before it moves.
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
    const AimBox box = userShotBox(mouth(), GameEngine::getInstance()->getStick() >= 1);
    // Both ends are cut to whole numbers before the range is taken: 100.7 to 105.2 draws from 100
    // to 104.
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
    // The set-up spot may lie up to one mouth's width outside either post: a mouth from 300 to 420
    // draws from 180 to 539.
    int lo = int(mGoalX1 - width);
    int hi = int(mGoalX2 + width);
    float x = drawFrom(float(lo), hi - lo);
    popUpAt(stage::Vec2(x, 20 * mSy));
    scheduleOnce([this](float) { shootGoalie(); }, "shootGoalie", 1.0f);
    mState = kPuckPassing;
    if (Preferences::sharedPreferences()->assist) {
        // The shot is drawn now so that its side can show before it comes.
        mPlannedX = drawGoalieShot();
        // drawGoalieShot() returns x but leaves the height in mHitLevel, so both are kept for
        // shootGoalie() to use as a pair.
        mPlannedHitLevel = mHitLevel;
        mShotPlanned = true;
        scheduleOnce([this](float) { mShotAnnounced = true; }, "announceShot", 1.0f - kAssistWarning);
    }
}

void Puck::shootGoalie()
{
    sound()->onKickSound();
    if (mShotPlanned) {
        // A plan serves one shot; without one, the aim is drawn at the moment of shooting.
        mShotPlanned = false;
        mHitLevel = mPlannedHitLevel;
        fly(mPlannedX, travelTime(kFlightTime));
        return;
    }
    fly(drawGoalieShot(), travelTime(kFlightTime));
}

float Puck::travelTime(float seconds)
{
    // Dividing by the speed share lengthens the time: 0.7 seconds becomes about 0.93.
    return Preferences::sharedPreferences()->assist ? seconds / kAssistSpeed : seconds;
}

float Puck::drawGoalieShot()
{
    const Preferences& prefs = *Preferences::sharedPreferences();
    // A user leading a late play-off game faces sharper shots.
    int round = GameEngine::getInstance()->getChampRound();
    bool leadingLate = (round == kChampRoundSemifinal || round == kChampRoundFinal || round == kChampRoundBronze)
                       && prefs.team1Goals > prefs.team2Goals;
    ShotPressure pressure = ShotPressure::kNone;
    // Leading a semifinal 2–1 gives the early pressure in period 2 and the late one in period 3; a
    // tie gives none.
    if (leadingLate && (prefs.periodNum == 1 || prefs.periodNum == 2)) {
        pressure = ShotPressure::kEarlyPeriods;
    } else if (leadingLate && prefs.periodNum >= 3) {
        pressure = ShotPressure::kLatePeriods;
    }
    const bool pads = GameEngine::getInstance()->getPads() >= 1;
    AimBox box = opponentShotBox(mouth(), pressure, pads);
    // The odds are drawn only when a low shot is allowed, so reordering this test would change
    // every later draw from the same seed.
    if (opponentShotMayGoLow(pressure, pads) && std::rand() % kLowShotOdds == 0) {
        box.yHi = lowShotTop(mouth(), std::rand() % kLowShotPercentDraws + kLowShotLowestPercent);
    }
    // Here the lower end keeps its fraction, unlike in shootForward(): 100.7 with a width of 4.5
    // gives 100.7 to 103.7.
    float x = drawFrom(box.xLo, int(box.xHi - box.xLo));
    mHitLevel = drawFrom(box.yLo, int(box.yHi - box.yLo));
    return x;
}

GoalMouth Puck::mouth() const
{
    return {mGoalX1, mGoalX2, mGoalY1, mGoalY2, mGoalScale};
}

void Puck::fly(float x, float seconds)
{
    setZOrder(kZInFront);
    // Ends a pass still under way, whose closing stop() would otherwise put the puck to rest in
    // mid-shot.
    mSprite->stopAllActions();
    mSprite->runAction(stage::Sequence::create(
        stage::Spawn::create(stage::ScaleTo::create(seconds, kFlightShrink * mSprite->getScale()),
                             stage::MoveTo::create(seconds, stage::Vec2(x, 480 * mSy)), nullptr),
        stage::CallFunc::create([this] { stop(); }), nullptr));
    mState = kPuckShot;
}

void Puck::rebound(const stage::Vec2& target, float duration)
{
    // Cancels the flight together with its closing stop(), so the delegate hears of one end, the
    // rebound's. The state is left alone: after a shot it stays kPuckShot until the rebound is
    // over, and Physics does not judge that shot twice.
    mSprite->stopAllActions();
    mSprite->runAction(stage::Sequence::create(stage::MoveTo::create(duration, target),
                                               stage::CallFunc::create([this] { stop(); }), nullptr));
}

void Puck::bounceBack()
{
    // The puck leaves by the side it is on: at 200 layout units it heads for -50, at 500 for 720.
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
    // The next fly() brings the puck to the front again.
    setZOrder(kZInNet);
    rebound(stage::Vec2(mSprite->getPositionX(), 270 * mSy), 0.15f);
}

void Puck::stop()
{
    // State and flags are cleared before the delegate is told, so a new pass started from its
    // callback is not overwritten.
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
    // The shot timers belong to this node and the movement to the sprite, so both have to be held.
    pauseSchedulerAndActions();
    mSprite->pauseSchedulerAndActions();
}

void Puck::resume()
{
    resumeSchedulerAndActions();
    mSprite->resumeSchedulerAndActions();
}
