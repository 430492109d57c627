#pragma once

#include "stage/action/Action.h"
#include "stage/base/Log.h"
#include "stage/base/Selectors.h"

#include <functional>

namespace stage {

/// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    FiniteTimeAction* reverse() const override;
};

/// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    FiniteTimeAction* reverse() const override;
};

/// Removes the target from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool mCleanup = true;
};

/// What CallFunc and CallFuncN share: a (target object, member function) pair or a function,
/// called with `Args`. Retains the target object until the action is destroyed.
template <class... Args>
class CallBackAction : public ActionInstant {
public:
    using Selector = void (Ref::*)(Args...);
    using Function = std::function<void(Args...)>;

protected:
    CallBackAction() = default;
    ~CallBackAction() override
    {
        if (mSelectorTarget) {
            mSelectorTarget->release();
        }
    }

    /// Hands out `action` with the pair set; null (and a log line) when either is null.
    template <class T>
    static T* made(T* action, Ref* target, Selector selector)
    {
        if (!target || !selector) {
            logMissing("no target or no selector");
            action->release();
            return nullptr;
        }
        target->retain();
        action->mSelectorTarget = target;
        action->mSelector = selector;
        return autoreleased(action);
    }
    /// Hands out `action` with the function set; null (and a log line) when it is empty.
    template <class T>
    static T* made(T* action, Function function)
    {
        if (!function) {
            logMissing("the function is empty");
            action->release();
            return nullptr;
        }
        action->mFunction = std::move(function);
        return autoreleased(action);
    }

    void call(Args... args)
    {
        // The action manager keeps this action alive even if the call-back stops it.
        if (mSelectorTarget) {
            (mSelectorTarget->*mSelector)(args...);
        } else {
            mFunction(args...);
        }
    }

private:
    static void logMissing(const char* what) { logInfo("CallFunc", "create: %s, no action made", what); }

    Ref* mSelectorTarget = nullptr;
    Selector mSelector = nullptr;
    Function mFunction;
};

/// Calls a member function of a target object, or a function.
class CallFunc : public CallBackAction<> {
public:
    /// Null when `target` or `selector` is null.
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    /// Null when `function` is empty.
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
};

/// As CallFunc, passing the node the action runs on.
class CallFuncN : public CallBackAction<Node*> {
public:
    /// Null when `target` or `selector` is null.
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    /// Null when `function` is empty.
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float t) override;
};

} // namespace stage
