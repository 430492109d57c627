/*
 * Moves, scales and turns a node by interpolation. create() stores the duration and the goal;
 * startWithTarget() reads the node's present state, so an action started again works from where
 * the node then is. update() computes an absolute value from the start and the difference instead
 * of adding to the node's current one, so uneven or repeated steps build up no error. Values of t
 * outside 0 to 1, as some eases send, simply extrapolate.
 */
#include "stage/action/TransformActions.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

#include <cmath>

namespace stage {

// --- moves -----------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* action = new MoveBy();
    action->initWithDuration(duration, delta);
    return autoreleased(action);
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    ActionInterval::initWithDuration(duration);
    mDelta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    mStart = target->getPosition();
}

void MoveBy::update(float t)
{
    if (mTarget) {
        // From (10, 0) with a delta of (100, 0), t = 0.25 gives (35, 0). The position is
        // overwritten, so other changes made to it while the action runs are lost at the next
        // step.
        mTarget->setPosition(mStart + mDelta * t);
    }
}

MoveBy* MoveBy::reverse() const
{
    return MoveBy::create(mDuration, -mDelta);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* action = new MoveTo();
    // The real delta is not known yet; startWithTarget() works it out from the node's position.
    action->initWithDuration(duration, Vec2());
    action->mEnd = position;
    return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target)
{
    // The base call must come first, because it fills mStart, which the next line subtracts.
    MoveBy::startWithTarget(target);
    mDelta = mEnd - mStart;
}

MoveBy* MoveTo::reverse() const
{
    logInfo("Action", "reverse: a move to a place cannot be reversed");
    // Callers that build on reverse() must be ready for this null.
    return nullptr;
}

// --- scales ----------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    return autoreleased(action);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    ActionInterval::initWithDuration(duration);
    mEndX = scaleX;
    mEndY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!mTarget) {
        return;
    }
    mTarget->setScale(mStartX + (mEndX - mStartX) * t, mStartY + (mEndY - mStartY) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    auto* action = new ScaleBy();
    // These end scales are replaced in startWithTarget(), once the start scale is known.
    action->initWithDuration(duration, 1, 1);
    action->mFactorX = factorX;
    action->mFactorY = factorY;
    return autoreleased(action);
}

void ScaleBy::startWithTarget(Node* target)
{
    // The base call must run first to read the start scales: a node at scale 2 with factor 1.5
    // then ends at 3.
    ScaleTo::startWithTarget(target);
    mEndX = mStartX * mFactorX;
    mEndY = mStartY * mFactorY;
}

ScaleBy* ScaleBy::reverse() const
{
    // Factor 4 reverses to 0.25. A factor of 0 has no inverse, so 0 is passed on instead of
    // dividing by zero.
    return ScaleBy::create(mDuration, mFactorX != 0 ? 1 / mFactorX : 0, mFactorY != 0 ? 1 / mFactorY : 0);
}

// --- rotations -------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees)
{
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->mEnd = degrees;
    return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Compare angles within one turn and go the short way round.
    mStart = std::fmod(target->getRotation(), 360.0f);
    mDelta = mEnd - mStart;
    // Needed although mStart is already reduced, because mEnd may be any angle: from 0 to 730 the
    // difference becomes 10. The branches below then bring it within half a turn: from 350 to 10
    // it is -340, which becomes 20. Exactly 180 or -180 keeps its direction.
    mDelta = std::fmod(mDelta, 360.0f);
    if (mDelta > 180) {
        mDelta -= 360;
    } else if (mDelta < -180) {
        mDelta += 360;
    }
}

void RotateTo::update(float t)
{
    if (mTarget) {
        // The short way may end a turn away from the asked angle; land on the asked one.
        mTarget->setRotation(t == 1 ? mEnd : mStart + mDelta * t);
    }
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->mDelta = degrees;
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Unlike RotateTo, neither the start nor the delta is reduced to one turn, so 720 degrees
    // really makes two turns.
    mStart = target->getRotation();
}

void RotateBy::update(float t)
{
    if (mTarget) {
        mTarget->setRotation(mStart + mDelta * t);
    }
}

RotateBy* RotateBy::reverse() const
{
    return RotateBy::create(mDuration, -mDelta);
}

} // namespace stage
