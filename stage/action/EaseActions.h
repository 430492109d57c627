#pragma once

#include "stage/action/Action.h"

namespace stage {

/// Runs an inner action along an easing curve instead of linearly; it lasts as long as the
/// inner action. Retains the inner action.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return mInner; }

protected:
    ActionEase() = default;
    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);
    /// A new autoreleased T around `action`; null (and a log line) without an action.
    template <class T>
    static T* wrap(ActionInterval* action)
    {
        if (!action) {
            logNullAction();
            return nullptr;
        }
        T* ease = new T();
        ease->initWithAction(action);
        return autoreleased(ease);
    }
    static void logNullAction();
    /// The eased progress for the linear progress `t`.
    virtual float ease(float t) const = 0;

    ActionInterval* mInner = nullptr;
};

/// Each create() below returns null when `action` is null.

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

/// What the elastic eases share: the length of one swing (0.3 is usual, 0.45 for in-out).
class EaseElastic : public ActionEase {
protected:
    template <class T>
    static T* wrapWithPeriod(ActionInterval* action, float period)
    {
        T* ease = wrap<T>(action);
        if (ease) {
            ease->mPeriod = period;
        }
        return ease;
    }

    float mPeriod = 0.3f;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float t) const override;
};

/// The plain elastic ease (easing::elasticInOut).
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.45f);

protected:
    float ease(float t) const override;
};

/// t to the power `rate`.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    float mRate = 1;
};

/// t to the power 1 / `rate`.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    float mRate = 1;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

} // namespace stage
