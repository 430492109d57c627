/*
 * Builds actions out of other actions and drives them by hand. Sequence, Spawn and Repeat turn
 * their own progress back into seconds and give each inner action its fraction through update(),
 * so the inner action's own step() and elapsed time play no part. RepeatForever has no length and
 * calls step() on its inner action instead. Inner actions are retained at creation and released in
 * the destructor. A call-back during an inner update may stop the whole composite, which clears
 * mTarget, so the loops check it before going on.
 */
#include "stage/action/CompositeActions.h"

#include "stage/base/Log.h"

#include <algorithm>

namespace stage {

namespace {

/// Whether `actions` can make a sequence or spawn (tag `tag`): not empty and no step null.
bool acceptable(const char* tag, const std::vector<FiniteTimeAction*>& actions)
{
    if (actions.empty()) {
        logInfo(tag, "create: no actions given, nothing made");
        return false;
    }
    auto null = std::find(actions.begin(), actions.end(), nullptr);
    if (null != actions.end()) {
        // The position is counted from 1: a null at index 2 of four actions is logged as step 3 of
        // 4.
        logInfo(tag, "create: step %td of %zu is null, the whole action is refused", null - actions.begin() + 1,
                actions.size());
        return false;
    }
    return true;
}

// Takes one reference per place in the list, so an action listed twice is retained twice, and
// releaseAll() gives back as many.
std::vector<FiniteTimeAction*> retainedAll(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions) {
        action->retain();
    }
    return actions;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions) {
        action->release();
    }
    actions.clear();
}

} // namespace

// --- delay -----------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration)
{
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

DelayTime* DelayTime::reverse() const
{
    return DelayTime::create(mDuration);
}

// --- sequence --------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    if (!acceptable("Sequence", actions)) {
        return nullptr;
    }
    auto* sequence = new Sequence();
    sequence->initWithActions(actions);
    return autoreleased(sequence);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    // Goes through the vector form, so a null `second` is a refused step and not the end marker it
    // may be in the variadic create().
    return create(std::vector<FiniteTimeAction*>{first, second});
}

void Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    mActions = retainedAll(actions);
    float duration = 0;
    for (FiniteTimeAction* action : mActions) {
        duration += action->getDuration();
    }
    ActionInterval::initWithDuration(duration);
}

Sequence::~Sequence()
{
    releaseAll(mActions);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    mCurrent = 0;
    // No step is started here. update() starts each one when its turn comes, so that it takes its
    // starting values from what the steps before it left.
    mCurrentStarted = false;
}

void Sequence::stop()
{
    // Only the step in progress needs a stop: those before it were stopped as they finished, and
    // those after it have not started.
    if (mCurrentStarted && mCurrent < mActions.size()) {
        mActions[mCurrent]->stop();
    }
    mCurrentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    // Eased progress may leave [0, 1]; the steps only run forwards within it.
    float time = std::clamp(t, 0.0f, 1.0f) * mDuration;
    // Decided from t and not from the summed times, since rounding could leave `time` just short
    // of the last step's end and its final state would not be applied.
    bool finishing = t >= 1;
    float start = 0;
    for (std::size_t i = 0; i < mCurrent; ++i) {
        start += mActions[i]->getDuration();
    }
    // With steps of 0.5 s and 1 s, t = 0.6 gives a time of 0.9: the first step finishes, `start`
    // becomes 0.5 and the second gets 0.4.
    while (mTarget && mCurrent < mActions.size()) {
        FiniteTimeAction* action = mActions[mCurrent];
        float duration = action->getDuration();
        if (!mCurrentStarted) {
            action->startWithTarget(mTarget);
            mCurrentStarted = true;
        }
        if (!finishing && time < start + duration - kTimeEpsilon) {
            // If easing moves t back, finished steps stay finished and the current one gets a
            // negative fraction: at time 0.4 with a start of 0.5 and a length of 1 it gets -0.1.
            action->update(duration > 0 ? (time - start) / duration : 1);
            return;
        }
        // Every step the frame passed over still finishes, so its call-backs run once, in order.
        action->update(1);
        if (!mTarget) {
            // A call-back stopped this sequence (stop() already stopped the step).
            return;
        }
        action->stop();
        mCurrentStarted = false;
        ++mCurrent;
        start += duration;
    }
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = mActions.rbegin(); it != mActions.rend(); ++it) {
        // Spawn and Repeat inherit the reverse() that gives null, so a sequence holding one of
        // them cannot be reversed.
        FiniteTimeAction* action = (*it)->reverse();
        if (!action) {
            return nullptr;
        }
        reversed.push_back(action);
    }
    return create(reversed);
}

// --- spawn -----------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    if (!acceptable("Spawn", actions)) {
        return nullptr;
    }
    auto* spawn = new Spawn();
    spawn->initWithActions(actions);
    return autoreleased(spawn);
}

void Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    mActions = retainedAll(actions);
    float duration = 0;
    for (FiniteTimeAction* action : mActions) {
        duration = std::max(duration, action->getDuration());
    }
    ActionInterval::initWithDuration(duration);
}

Spawn::~Spawn()
{
    releaseAll(mActions);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Also clears the flags of an earlier run, so that the same spawn can be started again, for
    // instance by a repeat.
    mFinished.assign(mActions.size(), false);
    for (FiniteTimeAction* action : mActions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    // mFinished is empty until the first start, so stopping a spawn that was never started stops
    // no inner action.
    for (std::size_t i = 0; i < mActions.size() && i < mFinished.size(); ++i) {
        if (!mFinished[i]) {
            // Marked before the stop, so that a nested stop() of this spawn does not stop the same
            // action twice.
            mFinished[i] = true;
            mActions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    // With actions of 1 s and 2 s, t = 0.4 gives a time of 0.8 and the fractions 0.8 and 0.4. The
    // first action finishes at t = 0.5, the other at 1.
    float time = t * mDuration;
    for (std::size_t i = 0; i < mActions.size() && mTarget; ++i) {
        if (mFinished[i]) {
            continue;
        }
        FiniteTimeAction* action = mActions[i];
        float duration = action->getDuration();
        if (t < 1 && time < duration - kTimeEpsilon) {
            action->update(duration > 0 ? time / duration : 1);
            continue;
        }
        // Marked before update(1): if a call-back in it stops the spawn, stop() skips this action,
        // which is stopped just below in either case.
        mFinished[i] = true;
        action->update(1);
        action->stop();
    }
}

// --- repeats ---------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        logInfo("Repeat", "create: the action is null");
        return nullptr;
    }
    auto* repeat = new Repeat();
    action->retain();
    repeat->mInner = action;
    repeat->mTimes = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    return autoreleased(repeat);
}

Repeat::~Repeat()
{
    mInner->release();
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    mCompleted = 0;
    // With zero times the inner action is never started; the duration is then 0 and the repeat
    // ends on its first step.
    if (mTimes > 0) {
        mInner->startWithTarget(target);
    }
}

void Repeat::stop()
{
    // The target check leaves out an inner action that is already stopped, as it is between two
    // rounds.
    if (mCompleted < mTimes && mInner->getTarget()) {
        mInner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    float time = std::clamp(t, 0.0f, 1.0f) * mDuration;
    float duration = mInner->getDuration();
    while (mTarget && mCompleted < mTimes) {
        // For an action of 0.5 s run 4 times, t = 0.6 gives a time of 1.2: two rounds finish, and
        // the third starts at 1.0 and gets 0.4.
        float start = duration * static_cast<float>(mCompleted);
        if (t < 1 && time < start + duration - kTimeEpsilon) {
            mInner->update(duration > 0 ? (time - start) / duration : 1);
            return;
        }
        mInner->update(1);
        if (!mTarget) {
            return;
        }
        mInner->stop();
        ++mCompleted;
        if (mCompleted < mTimes) {
            mInner->startWithTarget(mTarget);
        }
    }
}

// Takes an ActionInterval because step() needs the elapsed time, which other finite actions do not
// keep.
RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) {
        logInfo("RepeatForever", "create: the action is null");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->mInner = action;
    return autoreleased(repeat);
}

RepeatForever::~RepeatForever()
{
    mInner->release();
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    mInner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (mInner->getTarget()) {
        mInner->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt)
{
    mInner->step(dt);
    // Each round starts where the last one overshot, so the rhythm does not drift.
    while (mTarget && mInner->isDone()) {
        // Read before the restart, which sets the elapsed time back to 0. With a 1 s action at 2.5
        // s elapsed, the overshoot is 1.5; that finishes another round, and the 0.5 left goes into
        // the next.
        float overshoot = mInner->getElapsed() - mInner->getDuration();
        mInner->startWithTarget(mTarget);
        // An action without length would be done again after every restart and the loop would not
        // end, so it gets one round per step.
        if (mInner->getDuration() <= 0 || overshoot <= ActionInterval::kTimeEpsilon) {
            return;
        }
        mInner->step(overshoot);
    }
}

} // namespace stage
