#include "stage/action/Easing.h"

#include <cmath>
#include <numbers>

namespace stage::easing {

namespace {
/// The usual overshoot of the back curves (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

float backIn(float t)
{
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float backOut(float t)
{
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float exponentialOut(float t)
{
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float elasticOut(float t, float period)
{
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (period <= 0) {
        period = 0.3f;
    }
    float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period)
{
    // Each half is elastic-out at half height: the second half as it is, the first mirrored.
    return t < 0.5f ? 0.5f * (1 - elasticOut(1 - 2 * t, period)) : 0.5f * (1 + elasticOut(2 * t - 1, period));
}

float easeIn(float t, float rate)
{
    return std::pow(t, rate);
}

float easeOut(float t, float rate)
{
    return rate == 0 ? t : std::pow(t, 1 / rate);
}

float sineInOut(float t)
{
    return -0.5f * (std::cos(kPi * t) - 1);
}

} // namespace stage::easing
