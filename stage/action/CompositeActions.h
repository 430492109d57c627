#pragma once

#include "stage/action/Action.h"

#include <tuple>
#include <type_traits>
#include <vector>

namespace stage {

namespace detail {

/// The steps of a variadic create: a literal `nullptr` as the last argument only ends the list;
/// any other null (a step whose own create failed) stays in, and the create refuses the whole.
template <class... Actions>
std::vector<FiniteTimeAction*> stepsOf(Actions... actions)
{
    std::vector<FiniteTimeAction*> steps{actions...};
    if constexpr (sizeof...(Actions) > 0) {
        if (std::is_null_pointer_v<std::tuple_element_t<sizeof...(Actions) - 1, std::tuple<Actions...>>>) {
            steps.pop_back();
        }
    }
    return steps;
}

} // namespace detail

/// Waits; used between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override {}
    DelayTime* reverse() const override;
};

/// Runs actions one after the other. When one frame covers several steps, each skipped step
/// still finishes (call-backs run once each, in order). Retains its actions.
class Sequence : public ActionInterval {
public:
    /// Sequence::create(a, b, c, nullptr), the trailing nullptr optional. Null (and a log line)
    /// when empty or when a step is null: a sequence that silently lost its later steps would
    /// skip the call-back a screen waits for.
    template <class... Actions>
        requires(std::is_convertible_v<Actions, FiniteTimeAction*> && ...)
    static Sequence* create(Actions... actions)
    {
        return create(detail::stepsOf(actions...));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// The reversed steps in reverse order; null if one of them has no reverse.
    Sequence* reverse() const override;

protected:
    ~Sequence() override;

private:
    void initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> mActions;
    /// Index of the step in progress; steps before it are finished.
    std::size_t mCurrent = 0;
    bool mCurrentStarted = false;
};

/// Runs actions at the same time; it lasts as long as the longest. Retains its actions.
class Spawn : public ActionInterval {
public:
    /// Spawn::create(a, b, nullptr), the trailing nullptr optional. Null (and a log line) when
    /// empty or when a step is null.
    template <class... Actions>
        requires(std::is_convertible_v<Actions, FiniteTimeAction*> && ...)
    static Spawn* create(Actions... actions)
    {
        return create(detail::stepsOf(actions...));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ~Spawn() override;

private:
    void initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> mActions;
    std::vector<bool> mFinished;
};

/// Runs an action `times` times in a row. Retains it.
class Repeat : public ActionInterval {
public:
    /// Null when `action` is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ~Repeat() override;

private:
    FiniteTimeAction* mInner = nullptr;
    unsigned mTimes = 1;
    unsigned mCompleted = 0;
};

/// Runs an action again and again until it is stopped. Retains it.
class RepeatForever : public Action {
public:
    /// Null when `action` is null.
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override { return false; }

protected:
    ~RepeatForever() override;

private:
    ActionInterval* mInner = nullptr;
};

} // namespace stage
