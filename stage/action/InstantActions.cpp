/*
 * Actions whose whole effect happens in update(), whatever t is: showing, hiding or removing the
 * target, or running a call-back. The two call-back classes share made(), which checks what it is
 * given before handing out the action, and call(), which picks the member function or the
 * std::function.
 */
#include "stage/action/InstantActions.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

namespace stage {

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
    // Builds a new action on each call, and Hide does the same the other way, so reversing twice
    // gives a fresh Show.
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
    return made(new CallFunc(), target, selector);
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    // The function is moved into the action, so whatever it captures lives until the action is
    // destroyed.
    return made(new CallFunc(), std::move(function));
}

void CallFunc::update(float t)
{
    call();
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector)
{
    return made(new CallFuncN(), target, selector);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return made(new CallFuncN(), std::move(function));
}

void CallFuncN::update(float t)
{
    // The target is passed on unchecked, so a call-back must accept null if the action can run
    // without one.
    call(mTarget);
}

} // namespace stage
