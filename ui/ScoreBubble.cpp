/*
 * Counts a number up in scheduled steps while its label pops to full size. init creates the label
 * and fixes the node's size, animate resets the count and schedules updateUserScore, and that step
 * advances mShownScore until it reaches the target and calls the owner.
 */
#include "ui/ScoreBubble.h"

#include "stage/action/Actions.h"
#include "stage/scene/LabelBMFont.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"

#include <cstdio>

using namespace stage;

namespace {

constexpr float kPopFrom = 0.3f;
constexpr float kPopSeconds = 0.25f;
constexpr float kCountDelay = 0.5f;
constexpr double kCountSteps = 60;

} // namespace

ScoreBubble* ScoreBubble::create(int target)
{
    return initialised(new ScoreBubble(), [&](ScoreBubble* bubble) { return bubble->init(target); });
}

bool ScoreBubble::init(int target)
{
    if (!Node::init()) {
        return false;
    }
    mTargetScore = target;
    mLabel = LabelBMFont::create("", kBubbleDigitsFont);
    if (!mLabel) {
        return false;
    }
    // The target is shown first only to be measured: its size becomes the node's, and the zero
    // written at the end does not shrink it.
    show(target);
    const Size size = mLabel->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2(1, 0.5f));
    mLabel->setAnchorPoint(Vec2(1, 0.5f));
    mLabel->setPosition(Vec2(size.width, size.height * 0.5f));
    addChild(mLabel);
    show(0);
    return true;
}

void ScoreBubble::setCallback(Ref* target, SEL_CallFunc callback)
{
    mCallback = {target, callback};
}

void ScoreBubble::show(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    mLabel->setString(text);
}

const std::string& ScoreBubble::getShownText() const
{
    return mLabel->getString();
}

void ScoreBubble::animate()
{
    stopAllActions();
    unscheduleAllSelectors();
    mShownScore = 0;
    show(0);
    // The pop runs on the number only; the layout scale is the node's, so a restart mid-pop
    // still springs back to the full size.
    mLabel->stopAllActions();
    mLabel->setScale(kPopFrom);
    mLabel->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, 1)));
    schedule(schedule_selector(ScoreBubble::updateUserScore), 0, kRepeatForever, kCountDelay);
}

void ScoreBubble::updateUserScore(float dt)
{
    // With a target of 90 a step adds 1.5, so the bubble shows 1, 3, 4, 6. The fraction stays in
    // mShownScore; without it, targets below 60 would never move. A target of 0 ends at the first
    // step.
    double value = double(mShownScore) + mTargetScore / kCountSteps;
    if (int(value) >= mTargetScore) {
        value = mTargetScore;
    }
    mShownScore = float(value);
    show(int(value));
    if (value >= mTargetScore) {
        // Unscheduled before the call, so a callback that restarts the count keeps its new
        // schedule.
        unschedule(schedule_selector(ScoreBubble::updateUserScore));
        mCallback();
    }
}
