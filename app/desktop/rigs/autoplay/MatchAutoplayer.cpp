#include "app/desktop/rigs/autoplay/MatchAutoplayer.h"

#include "app/desktop/rigs/autoplay/NodeCentre.h"
#include "core/SceneId.h"
#include "match/AssistMarks.h"
#include "match/BaseGame.h"
#include "match/Puck.h"
#include "stage/scene/Sprite.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "ui/Indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace autoplay {

namespace {

constexpr int kTapId = 1;
constexpr int kHoldId = 2;
// What a player learns of the skater: the blade rests this far right of the skater's middle and
// this high, in layout units, and a tap reaches the puck a few frames after it is made.
constexpr float kBladeX = 187;
constexpr float kBladeY = 90;
constexpr float kTapLeadFrames = 4;
// The goal mouth's height on screen, where a shot is judged, in layout units.
constexpr float kGoalY = 300;
// Closer than this the skater or the goalie is where the player wants it, in layout units.
constexpr float kDeadBand = 6;
// Closer than this to the goalie a shot is met standing, or with the centre save when the pads
// allow one, in layout units.
constexpr float kCentreBand = 18;
// The goalie's range in front of the goal, in layout units.
constexpr float kGoalieLeft = 310;
constexpr float kGoalieRight = 410;
// A ring that closes in to a green moment is easier to time than a puck's own path: the
// player's timing error shrinks to this share of it.
constexpr float kRingTimingShare = 0.3f;

// The assist's marks on screen, or null while the assist is off.
const AssistMarks* assistMarks(stage::Node* layer)
{
    auto* game = dynamic_cast<BaseGame*>(layer);
    return game ? game->getAssistMarks() : nullptr;
}

// The puck as the player sees it: its picture, which is what moves (the match layer's space).
const stage::Node* puckPicture(stage::Node* layer)
{
    auto* puck = dynamic_cast<Puck*>(layer->getChildByTag(kMatchTagPuck));
    return puck ? puck->getSprite() : nullptr;
}

bool shown(const stage::Node* node)
{
    return node && node->isVisible();
}

} // namespace

int Skill::reactionFrames() const
{
    return int(std::lround(4 + (1 - level) * 14));
}

float Skill::aimSpread() const
{
    return 4 + (1 - level) * 70;
}

float Skill::timingSpread() const
{
    return 0.5f + (1 - level) * 7;
}

float Skill::blunderChance() const
{
    return 0.02f + (1 - level) * 0.3f;
}

MatchAutoplayer::MatchAutoplayer(Skill skill, unsigned seed) : mSkill(skill), mRandom(seed) {}

float MatchAutoplayer::gaussian(float spread)
{
    return std::normal_distribution<float>(0, spread)(mRandom);
}

bool MatchAutoplayer::chance(float share)
{
    return std::uniform_real_distribution<float>(0, 1)(mRandom) < share;
}

stage::Node* MatchAutoplayer::matchLayer()
{
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    return scene && scene->getTag() == kSceneIdMatch ? scene->getChildByTag(kSceneIdMatch) : nullptr;
}

void MatchAutoplayer::play(stage::InputReceiver& input)
{
    if (mTapDown) {
        input.touchesEnded({{kTapId, mTapAt}});
        mTapDown = false;
    }
    stage::Node* layer = matchLayer();
    if (layer != mLayer) {
        // A new scene: nothing seen of it yet, no arrow held on it.
        mLayer = layer;
        mSeenPuck = false;
        mMovingFrames = -1;
        mHeldDirection = 0;
    }
    if (!layer) {
        return;
    }
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    mSx = win.width / 720;
    mSy = win.height / 480;
    mS = std::min(mSx, mSy);

    if (shown(layer->getChildByTag(kMatchTagContinue))) {
        tapContinue(layer, input);
        return;
    }
    mContinueWait = -1;
    const stage::Node* puck = puckPicture(layer);
    if (!puck) {
        return;
    }
    const stage::Vec2 position = puck->getPosition();
    const bool moving = mSeenPuck && position.distance(mLastPuck) > 0.01f;
    if (moving) {
        if (mMovingFrames < 0) {
            mMovingFrames = 0;
            mAnswered = false;
            mAimError = gaussian(mSkill.aimSpread());
            mTimingError = gaussian(mSkill.timingSpread());
            mBlunder = chance(mSkill.blunderChance());
            mGreenFrames = 0;
        }
        ++mMovingFrames;
    } else {
        mMovingFrames = -1;
    }
    stage::Node* forward = layer->getChildByTag(kMatchTagForward);
    const bool attacking =
        forward && !forward->getChildren().empty() && forward->getChildren().front()->getOpacity() > 0;
    attacking ? attack(layer, input) : defend(layer, input);
    mLastPuck = position;
    mSeenPuck = true;
}

void MatchAutoplayer::attack(stage::Node* layer, stage::InputReceiver& input)
{
    stage::Node* forward = layer->getChildByTag(kMatchTagForward);
    const stage::Vec2 puck = puckPicture(layer)->getPosition();
    const stage::Vec2 velocity = puck - mLastPuck;
    const float bladeX = forward->getPositionX() + kBladeX * mS;
    const float bladeY = kBladeY * mS;
    // A pass comes down or across; a shot goes up, and then there is nothing to do.
    if (mMovingFrames < mSkill.reactionFrames() || velocity.y > 0.5f || mAnswered) {
        steer(layer, 0, input);
        return;
    }
    float framesToBlade = 0;
    float meetX = bladeX;
    if (velocity.y < -0.5f) {
        framesToBlade = (puck.y - bladeY) / -velocity.y;
        meetX = puck.x + velocity.x * framesToBlade;
    } else if (std::fabs(velocity.x) > 0.5f) {
        framesToBlade = (bladeX - puck.x) / velocity.x;
    } else {
        return;
    }
    if (framesToBlade < -2) {
        mAnswered = true;
        steer(layer, 0, input);
        return;
    }
    const float targetX = meetX - kBladeX * mS + mAimError * mS;
    const float gap = targetX - forward->getPositionX();
    steer(layer, std::fabs(gap) < kDeadBand * mSx ? 0 : (gap < 0 ? -1 : 1), input);
    const AssistMarks* marks = assistMarks(layer);
    bool now = framesToBlade <= kTapLeadFrames + mTimingError;
    if (marks && (marks->isRingShown() || mGreenFrames > 0)) {
        // The ring tells the moment: the player taps as it turns green, late by a share of its
        // timing error.
        const int wanted = 1 + int(std::lround(std::fabs(mTimingError) * kRingTimingShare));
        mGreenFrames += marks->isRingGreen() ? 1 : 0;
        now = mGreenFrames >= wanted || (mGreenFrames > 0 && !marks->isRingGreen());
    }
    if (now) {
        mAnswered = true;
        if (!mBlunder) {
            tap(stage::Vec2(360 * mSx, 240 * mSy), input);
        }
    }
}

void MatchAutoplayer::defend(stage::Node* layer, stage::InputReceiver& input)
{
    stage::Node* goalie = layer->getChildByTag(kMatchTagGoalie);
    const stage::Vec2 puck = puckPicture(layer)->getPosition();
    const stage::Vec2 velocity = puck - mLastPuck;
    const bool shotComing = mMovingFrames >= mSkill.reactionFrames() && velocity.y >= 1;
    if (const AssistMarks* marks = assistMarks(layer); marks && marks->getMarkedSide() != 0) {
        mMarkedSide = marks->getMarkedSide();
    } else if (!shotComing) {
        mMarkedSide = 0;
    }
    if (shotComing && !mAnswered) {
        // Where the shot will cross the goal mouth: the puck flies straight.
        const float toGoal = (kGoalY * mSy - puck.y) / velocity.y;
        mShotX = puck.x + velocity.x * toGoal + mAimError * mS;
    }
    // The goalie steps across to the shot (between shots, back to the middle of the goal).
    const float aim = std::clamp(shotComing ? mShotX : 360 * mSx, kGoalieLeft * mSx, kGoalieRight * mSx);
    const float step = aim - goalie->getPositionX();
    steer(layer, std::fabs(step) < kDeadBand * mSx ? 0 : (step < 0 ? -1 : 1), input);
    if (!shotComing || mAnswered) {
        return;
    }
    mAnswered = true;
    float side = mShotX - aim;
    if (mBlunder) {
        side = -side;
    }
    // The assist's marker has shown the side: the dive goes there, whatever the eye judged.
    if (mMarkedSide != 0 && std::fabs(side) >= kCentreBand * mS) {
        side = float(mMarkedSide) * std::fabs(side);
    }
    auto* pads = static_cast<Indicator*>(layer->getChildByTag(kMatchTagPads));
    const bool centreSave = pads && pads->getString() != "0";
    const float width = 720 * mSx;
    if (std::fabs(side) < kCentreBand * mS) {
        // A shot at the goalie's body is best met standing, or low with the professional pads.
        if (centreSave) {
            tap(stage::Vec2(0.5f * width, 240 * mSy), input);
        }
        return;
    }
    tap(stage::Vec2(side < 0 ? 0.3f * width : 0.7f * width, 240 * mSy), input);
}

void MatchAutoplayer::steer(stage::Node* layer, int direction, stage::InputReceiver& input)
{
    if (direction == mHeldDirection) {
        return;
    }
    stage::Node* left = layer->getChildByTag(kMatchTagLeftArrow);
    stage::Node* right = layer->getChildByTag(kMatchTagRightArrow);
    if (shown(left) && shown(right)) {
        if (mHeldDirection != 0) {
            input.touchesEnded({{kHoldId, centreOf(mHeldDirection < 0 ? left : right)}});
        }
        if (direction != 0) {
            input.touchesBegan({{kHoldId, centreOf(direction < 0 ? left : right)}});
        }
    } else {
        stage::Acceleration tilt;
        tilt.x = 0.1 * direction;
        // Three readings fill the game's smoothing ring.
        for (int i = 0; i < 3; ++i) {
            input.acceleration(tilt);
        }
    }
    mHeldDirection = direction;
}

void MatchAutoplayer::tap(const stage::Vec2& at, stage::InputReceiver& input)
{
    input.touchesBegan({{kTapId, at}});
    mTapDown = true;
    mTapAt = at;
}

void MatchAutoplayer::tapContinue(stage::Node* layer, stage::InputReceiver& input)
{
    if (mHeldDirection != 0) {
        steer(layer, 0, input);
    }
    if (mContinueWait < 0) {
        mContinueWait = 40 + mSkill.reactionFrames();
    }
    if (--mContinueWait == 0) {
        tap(centreOf(layer->getChildByTag(kMatchTagContinue)), input);
    }
}

} // namespace autoplay
