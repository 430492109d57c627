/*
 * Gives timed and instant actions their shared clock: startWithTarget() binds the target and
 * rewinds, and each step() turns elapsed seconds into the fraction that the subclass's update()
 * applies.
 */
#include "stage/action/Action.h"

#include "stage/base/Log.h"

#include <algorithm>

namespace stage {

void Action::startWithTarget(Node* target)
{
    mTarget = target;
    mOriginalTarget = target;
}

void Action::stop()
{
    mTarget = nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    logInfo("Action", "reverse: this action cannot be reversed");
    return nullptr;
}

bool ActionInterval::initWithDuration(float duration)
{
    mDuration = std::max(0.0f, duration);
    mElapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mElapsed = 0;
}

void ActionInterval::step(float dt)
{
    mElapsed += dt;
    // The isDone() branch comes first so that a zero duration is not divided by. With a duration
    // of 2 and 0.5 elapsed, update() gets 0.25.
    update(isDone() ? 1.0f : std::max(0.0f, mElapsed / mDuration));
}

bool ActionInterval::isDone() const
{
    return mElapsed >= mDuration - kTimeEpsilon;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

void ActionInstant::step(float dt)
{
    mDone = true;
    update(1);
}

} // namespace stage
