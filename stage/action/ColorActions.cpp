/*
 * Animates a node's opacity and colour by blending 8-bit channels between two ends. The fades
 * share FadeTo's code and differ in the ends and the flag their create() passes. Current values
 * are read in startWithTarget() and not at creation, so a fade or tint placed later in a sequence
 * begins from what the earlier steps left.
 */
#include "stage/action/ColorActions.h"

#include "stage/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

/// `from` → `to` at t, rounded; eased t may overshoot, so the result is clamped.
uint8_t lerpChannel(uint8_t from, uint8_t to, float t)
{
    // The difference is taken in float so that it can be negative: 200 to 100 at 0.25 gives 175.
    // From 0 to 255 at 1.1 the value passes 280 and ends as 255.
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* action = new FadeTo();
    // The 255 only fills the place of `from`; the true flag makes startWithTarget() replace it
    // with the target's opacity.
    action->initWithDuration(duration, 255, opacity, true);
    return autoreleased(action);
}

bool FadeTo::initWithDuration(float duration, uint8_t from, uint8_t to, bool fromCurrent)
{
    ActionInterval::initWithDuration(duration);
    mFrom = from;
    mTo = to;
    mFromCurrent = fromCurrent;
    return true;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (mFromCurrent) {
        mFrom = target->getOpacity();
    }
}

void FadeTo::update(float t)
{
    // The target is null once the action is stopped, and an update after that changes nothing.
    if (mTarget) {
        mTarget->setOpacity(lerpChannel(mFrom, mTo, t));
    }
}

FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn();
    action->initWithDuration(duration, 0, 255, false);
    return autoreleased(action);
}

FiniteTimeAction* FadeIn::reverse() const
{
    return FadeOut::create(mDuration);
}

FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut();
    action->initWithDuration(duration, 255, 0, false);
    return autoreleased(action);
}

FiniteTimeAction* FadeOut::reverse() const
{
    return FadeIn::create(mDuration);
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b)
{
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->mTo = {r, g, b};
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    mFrom = target->getColor();
}

void TintTo::update(float t)
{
    if (mTarget) {
        mTarget->setColor({lerpChannel(mFrom.r, mTo.r, t), lerpChannel(mFrom.g, mTo.g, t),
                           lerpChannel(mFrom.b, mTo.b, t)});
    }
}

} // namespace stage
