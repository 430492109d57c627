#pragma once

#include "stage/base/Ref.h"

namespace stage {

class Node;

/// Something a node does over time. An action is started on a target by the action manager
/// (Node::runAction), stepped once per frame until it is done, then stopped and released. The
/// action does not retain its target; the action manager keeps the target alive while it runs.
class Action : public Ref {
public:
    /// Binds the action to `target` and takes its starting values from it.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed; the target is forgotten.
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Applies the state at `t`, 0 at the start and 1 at the end (easings may go beyond).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return mTarget; }
    /// The node the action was started on (kept after stop(), unlike getTarget()).
    Node* getOriginalTarget() const { return mOriginalTarget; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

protected:
    Action() = default;
    /// Hands a freshly made action to the autorelease pool, as every create() does.
    template <class T>
    static T* autoreleased(T* action)
    {
        action->autorelease();
        return action;
    }

    Node* mTarget = nullptr;
    Node* mOriginalTarget = nullptr;
    int mTag = -1;
};

/// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return mDuration; }
    /// The action that undoes this one, autoreleased; null (and a log line) when there is none.
    virtual FiniteTimeAction* reverse() const;

protected:
    FiniteTimeAction() = default;

    float mDuration = 0;
};

/// A finite action spread over its duration. It ends on the step where the elapsed time
/// reaches the duration (within 1e-5 s, so that summed frame times land on the end value) and
/// then applies exactly t = 1; a zero duration ends on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return mElapsed; }

    /// How close to the duration the elapsed time must come to count as done.
    static constexpr float kTimeEpsilon = 1e-5f;

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

    float mElapsed = 0;
};

/// An action that happens at once: it applies itself on its first step and is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return mDone; }

protected:
    ActionInstant() = default;

private:
    bool mDone = false;
};

} // namespace stage
