#include "stage/action/InstantActions.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

namespace stage {

namespace {
constexpr const char* kTag = "CallFunc";
}

Show* Show::create()
{
    return autoreleased(new Show());
}

void Show::update(float t)
{
    if (mTarget) {
        mTarget->setVisible(true);
    }
}

FiniteTimeAction* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return autoreleased(new Hide());
}

void Hide::update(float t)
{
    if (mTarget) {
        mTarget->setVisible(false);
    }
}

FiniteTimeAction* Hide::reverse() const
{
    return Show::create();
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new RemoveSelf();
    action->mCleanup = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float t)
{
    // The action manager keeps the target alive until this step returns.
    if (mTarget) {
        mTarget->removeFromParent(mCleanup);
    }
}

// --- call-backs ------------------------------------------------------------------------------

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector)
{
    if (!target || !selector) {
        logInfo(kTag, "CallFunc::create: no target or no selector");
        return nullptr;
    }
    auto* action = new CallFunc();
    target->retain();
    action->mSelectorTarget = target;
    action->mSelector = selector;
    return autoreleased(action);
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    if (!function) {
        logInfo(kTag, "CallFunc::create: the function is empty");
        return nullptr;
    }
    auto* action = new CallFunc();
    action->mFunction = std::move(function);
    return autoreleased(action);
}

CallFunc::~CallFunc()
{
    if (mSelectorTarget) {
        mSelectorTarget->release();
    }
}

void CallFunc::update(float t)
{
    // The action manager keeps this action alive even if the call-back stops it.
    if (mSelectorTarget) {
        (mSelectorTarget->*mSelector)();
    } else {
        mFunction();
    }
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector)
{
    if (!target || !selector) {
        logInfo(kTag, "CallFuncN::create: no target or no selector");
        return nullptr;
    }
    auto* action = new CallFuncN();
    target->retain();
    action->mSelectorTarget = target;
    action->mSelector = selector;
    return autoreleased(action);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    if (!function) {
        logInfo(kTag, "CallFuncN::create: the function is empty");
        return nullptr;
    }
    auto* action = new CallFuncN();
    action->mFunction = std::move(function);
    return autoreleased(action);
}

CallFuncN::~CallFuncN()
{
    if (mSelectorTarget) {
        mSelectorTarget->release();
    }
}

void CallFuncN::update(float t)
{
    if (mSelectorTarget) {
        (mSelectorTarget->*mSelector)(mTarget);
    } else {
        mFunction(mTarget);
    }
}

} // namespace stage
