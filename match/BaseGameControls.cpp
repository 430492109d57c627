// The match's controls: taps shoot and dive; the on-screen arrows (or the tilt) move the
// player, slowing down near the end of its range. On the desktop the arrow keys hold the
// on-screen arrows and Space taps, so that a player can move and shoot at once.

#include "match/BaseGame.h"

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "match/Forward.h"
#include "match/Goalie.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"
#include "ui/OnOffButton.h"

#include <algorithm>

namespace {

enum Direction : int {
    kDirectionNone = 0,
    kDirectionLeft = 1,
    kDirectionRight = 2,
};

bool arrowsOn()
{
    return Preferences::sharedPreferences()->ctrls;
}

// The step of one frame with `p` percent of the range still open, `d` units short of its end:
// a crawl below `crawl` percent, slower and slower below `slow` percent, else the full speed,
// which alone is capped at the distance left.
float slowdown(float position, float speed, float left, float right, bool towardLeft, float crawl, float slow)
{
    const float d = towardLeft ? position - left : right - position;
    const float p = d * 100 / (right - left);
    if (p > 0 && p <= crawl) {
        return 0.1f * speed;
    }
    if (p > crawl && p <= slow) {
        return p * speed / 45;
    }
    return std::min(speed, d);
}

} // namespace

float BaseGame::slowdownForwardLeft(float position, float speed, float left, float right)
{
    return slowdown(position, speed, left, right, true, 5, 35);
}

float BaseGame::slowdownPlayerLeft(float position, float speed, float left, float right)
{
    return slowdown(position, speed, left, right, true, 15, 45);
}

float BaseGame::slowdownPlayerRight(float position, float speed, float left, float right)
{
    return slowdown(position, speed, left, right, false, 15, 45);
}

float BaseGame::smoothAccelerometer() const
{
    return (sAccelerometer[0] + sAccelerometer[1] + sAccelerometer[2]) / 3 * 100;
}

void BaseGame::didAccelerate(stage::Acceleration* acceleration)
{
    sAccelerometer[sAccelerometerIndex] = float(acceleration->x);
    sAccelerometerIndex = (sAccelerometerIndex + 1) % 3;
}

void BaseGame::showArrows()
{
    if (mLeftArrow && mRightArrow) {
        mLeftArrow->setVisible(arrowsOn());
        mRightArrow->setVisible(arrowsOn());
    }
}

void BaseGame::onControlsPressed()
{
    showArrows();
}

void BaseGame::updatePlayerPosition()
{
    const float a = smoothAccelerometer();
    if (!arrowsOn()) {
        mMoveDirection = a > 0 ? kDirectionRight : a < 0 ? kDirectionLeft : kDirectionNone;
    }
    stage::Node* node = mKeeperMode ? static_cast<stage::Node*>(mGoalie) : mForward;
    const float left = (mKeeperMode ? 310 : 50) * mSx;
    const float right = (mKeeperMode ? 410 : 450) * mSx;
    const float arrowSpeed = mKeeperMode ? (right - left) * 0.05f : 10 * mSx;
    const float tiltSpeed = mKeeperMode ? 1.5f * a : a;
    float x = node->getPositionX();
    if (mMoveDirection == kDirectionLeft && x > left) {
        const float speed = arrowsOn() ? arrowSpeed : -tiltSpeed;
        x -= mKeeperMode ? slowdownPlayerLeft(x, speed, left, right) : slowdownForwardLeft(x, speed, left, right);
    } else if (mMoveDirection == kDirectionRight && x < right) {
        const float speed = arrowsOn() ? arrowSpeed : tiltSpeed;
        x += slowdownPlayerRight(x, speed, left, right);
    } else {
        return;
    }
    node->setPositionX(x);
}

void BaseGame::makeSave(float x)
{
    const float width = stage::Director::getInstance()->getWinSize().width;
    if (GameEngine::getInstance()->getPads() <= 0) {
        x < width / 2 ? mGoalie->saveLeft() : mGoalie->saveRight();
        return;
    }
    if (x < 0.33f * width) {
        mGoalie->saveLeft();
    } else if (x <= 0.66f * width) {
        mGoalie->saveCenter();
    } else {
        mGoalie->saveRight();
    }
}

void BaseGame::touchBeganAt(int id, const stage::Vec2& location)
{
    if (arrowsOn()) {
        if (mLeftArea.containsPoint(location)) {
            mLeftTouchId = id;
            mMoveDirection = kDirectionLeft;
            return;
        }
        if (mRightArea.containsPoint(location)) {
            mRightTouchId = id;
            mMoveDirection = kDirectionRight;
            return;
        }
    }
    if (mKeeperMode) {
        makeSave(location.x);
    } else {
        mForward->shoot();
    }
}

void BaseGame::recomputeDirection()
{
    if (mLeftTouchId == -1) {
        mMoveDirection = mRightTouchId != -1 ? kDirectionRight : kDirectionNone;
    } else if (mRightTouchId == -1) {
        mMoveDirection = kDirectionLeft;
    }
}

void BaseGame::touchGone(int id)
{
    if (id == mLeftTouchId) {
        mLeftTouchId = -1;
    } else if (id == mRightTouchId) {
        mRightTouchId = -1;
    }
}

void BaseGame::ccTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event*)
{
    if (!touches.empty()) {
        touchBeganAt(touches.front()->getId(), touches.front()->getLocation());
    }
}

void BaseGame::ccTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event*)
{
    if (!arrowsOn()) {
        return;
    }
    for (const stage::Touch* touch : touches) {
        if (touch->getId() == mLeftTouchId && !mLeftArea.containsPoint(touch->getLocation())) {
            mLeftTouchId = -1;
        } else if (touch->getId() == mRightTouchId && !mRightArea.containsPoint(touch->getLocation())) {
            mRightTouchId = -1;
        }
    }
    recomputeDirection();
}

void BaseGame::ccTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event*)
{
    if (!arrowsOn()) {
        return;
    }
    for (const stage::Touch* touch : touches) {
        touchGone(touch->getId());
    }
    recomputeDirection();
}

void BaseGame::ccTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event)
{
    ccTouchesEnded(touches, event);
}

bool BaseGame::takesKey(stage::KeyCode key) const
{
    // Over the pause menu and the change of sides the keys move the focus between their
    // buttons; in play every one is the player's, so none lands on the corners' buttons.
    return key == stage::KeyCode::kPause || mOverlay == kOverlayNone;
}

void BaseGame::keyPressed(stage::KeyCode key)
{
    if (key == stage::KeyCode::kPause) {
        // As the pause button: it pauses, and resumes from the pause menu.
        if (mPauseButton && mPauseButton->isReachable()) {
            mPauseButton->press();
        }
        return;
    }
    // Keys act as fingers do: not while play is held.
    if (!isTouchEnabled()) {
        return;
    }
    if (key == stage::KeyCode::kSpace) {
        // A tap beside the arrows, on the side the held arrow points to.
        const float share = mMoveDirection == kDirectionLeft ? 0.25f : mMoveDirection == kDirectionRight ? 0.75f : 0.5f;
        const float x = share * stage::Director::getInstance()->getWinSize().width;
        if (mKeeperMode) {
            makeSave(x);
        } else {
            mForward->shoot();
        }
        return;
    }
    if (!arrowsOn()) {
        return;
    }
    // The key holds its arrow as a finger on it would.
    if (key == stage::KeyCode::kLeft) {
        mLeftTouchId = kLeftKeyTouchId;
        mMoveDirection = kDirectionLeft;
    } else if (key == stage::KeyCode::kRight) {
        mRightTouchId = kRightKeyTouchId;
        mMoveDirection = kDirectionRight;
    }
}

void BaseGame::keyReleased(stage::KeyCode key)
{
    if (!arrowsOn() || (key != stage::KeyCode::kLeft && key != stage::KeyCode::kRight)) {
        return;
    }
    touchGone(key == stage::KeyCode::kLeft ? kLeftKeyTouchId : kRightKeyTouchId);
    recomputeDirection();
}
