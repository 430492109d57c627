#pragma once

#include "stage/action/Action.h"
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

/// Calls a member function of a target object, or a function. Retains the target object until
/// the action is destroyed.
class CallFunc : public ActionInstant {
public:
    /// Null when `target` or `selector` is null.
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    /// Null when `function` is empty.
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

protected:
    ~CallFunc() override;

private:
    Ref* mSelectorTarget = nullptr;
    SEL_CallFunc mSelector = nullptr;
    std::function<void()> mFunction;
};

/// As CallFunc, passing the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    /// Null when `target` or `selector` is null.
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    /// Null when `function` is empty.
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float t) override;

protected:
    ~CallFuncN() override;

private:
    Ref* mSelectorTarget = nullptr;
    SEL_CallFuncN mSelector = nullptr;
    std::function<void(Node*)> mFunction;
};

} // namespace stage
