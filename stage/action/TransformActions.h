#pragma once

#include "stage/action/Action.h"
#include "stage/base/Geometry.h"

namespace stage {

/// Moves the target by `delta` from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* reverse() const override;

protected:
    bool initWithDuration(float duration, const Vec2& delta);

    Vec2 mDelta;
    Vec2 mStart;
};

/// Moves the target to `position` (in its parent's space).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    /// A move to a place has no way back (where it came from is known only once it runs): null.
    MoveBy* reverse() const override;

private:
    Vec2 mEnd;
};

/// Scales the target to the given scale (uniform, or per axis).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float duration, float scaleX, float scaleY);

    float mStartX = 1, mStartY = 1;
    float mEndX = 1, mEndY = 1;
};

/// Multiplies the target's scale by the given factor (uniform, or per axis).
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* reverse() const override;

private:
    float mFactorX = 1, mFactorY = 1;
};

/// Turns the target to `degrees` (clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float mEnd = 0;
    float mStart = 0;
    float mDelta = 0;
};

/// Turns the target by `degrees` (clockwise; more than 360 makes several turns).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* reverse() const override;

private:
    float mDelta = 0;
    float mStart = 0;
};

} // namespace stage
