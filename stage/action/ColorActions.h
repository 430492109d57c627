#pragma once

#include "stage/action/Action.h"
#include "stage/base/Color.h"

#include <cstdint>

namespace stage {

/// Fades the target's opacity from its current value to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float duration, uint8_t from, uint8_t to, bool fromCurrent);

private:
    uint8_t mFrom = 255;
    uint8_t mTo = 255;
    bool mFromCurrent = true;
};

/// Fades the target from transparent to opaque (it starts at 0 whatever its opacity was).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FiniteTimeAction* reverse() const override;
};

/// Fades the target from opaque to transparent (it starts at 255 whatever its opacity was).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FiniteTimeAction* reverse() const override;
};

/// Tints the target from its current colour to (r, g, b).
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B mFrom;
    Color3B mTo;
};

} // namespace stage
