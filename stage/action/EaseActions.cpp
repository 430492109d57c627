/*
 * Lets an interval action follow a curve: ActionEase retains the inner action, starts and stops it
 * along with itself, and on update hands it ease(t) in place of t. The subclasses add only ease(),
 * which forwards to a function in stage::easing, and a create() built on wrap() or
 * wrapWithPeriod(). A null inner action is turned away there, before an object exists, so
 * starting, stopping and updating use mInner unchecked.
 */
#include "stage/action/EaseActions.h"

#include "stage/action/Easing.h"
#include "stage/base/Log.h"

namespace stage {

void ActionEase::logNullAction()
{
    logInfo("ActionEase", "create: the action is null, no easing made");
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    // This reference is given back in the destructor, so the inner action lives at least as long
    // as the ease. The caller must pass a non-null action; wrap() sees to that.
    action->retain();
    mInner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

ActionEase::~ActionEase()
{
    if (mInner) {
        mInner->release();
    }
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    mInner->startWithTarget(target);
}

void ActionEase::stop()
{
    mInner->stop();
    ActionInterval::stop();
}

// The eased value goes on unclamped, so the inner action must cope with values outside 0 to 1:
// backIn(0.5) is about -0.088, which puts a MoveBy of 100 units 8.8 units behind its start.
// RotateTo relies on receiving exactly 1 at the end.
void ActionEase::update(float t)
{
    // The end is exact whatever the curve computes in floating point.
    mInner->update(t >= 1 ? 1.0f : ease(t));
}

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return wrap<EaseBackIn>(action);
}

float EaseBackIn::ease(float t) const
{
    return easing::backIn(t);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return wrap<EaseBackOut>(action);
}

float EaseBackOut::ease(float t) const
{
    return easing::backOut(t);
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return wrap<EaseExponentialOut>(action);
}

float EaseExponentialOut::ease(float t) const
{
    return easing::exponentialOut(t);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    // The period is stored as given; elasticOut() uses 0.3 in place of a value of zero or less.
    return wrapWithPeriod<EaseElasticOut>(action, period);
}

float EaseElasticOut::ease(float t) const
{
    return easing::elasticOut(t, mPeriod);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return wrapWithPeriod<EaseElasticInOut>(action, period);
}

float EaseElasticInOut::ease(float t) const
{
    return easing::elasticInOut(t, mPeriod);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    auto* ease = wrap<EaseIn>(action);
    if (ease) {
        // Set after wrap(), which takes no curve parameters, and before the caller gets the
        // action, so no update runs with the default rate.
        ease->mRate = rate;
    }
    return ease;
}

float EaseIn::ease(float t) const
{
    return easing::easeIn(t, mRate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    auto* ease = wrap<EaseOut>(action);
    if (ease) {
        ease->mRate = rate;
    }
    return ease;
}

float EaseOut::ease(float t) const
{
    // With rate 2, t = 0.25 gives 0.5. A rate of 0 would divide by zero, so easeOut() then returns
    // t unchanged.
    return easing::easeOut(t, mRate);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return wrap<EaseSineInOut>(action);
}

float EaseSineInOut::ease(float t) const
{
    return easing::sineInOut(t);
}

} // namespace stage
