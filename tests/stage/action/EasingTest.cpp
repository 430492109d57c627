/*
 * Checks the easing functions as plain maths, without a scene or an action. One table pins values
 * at chosen t, and two further tests sample curves densely to check their shape: how far they
 * overshoot, and whether the elastic in-out curve mirrors itself about its middle.
 */
#include "stage/action/Easing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace stage {
namespace {

struct Case {
    // Only a label for the failure message; the call itself goes through function.
    std::string curve;
    std::function<float(float)> function;
    float t;
    float expected;
};

TEST(EasingTest, CurvesTakeTheirValuesAtChosenPoints)
{
    // Several rows can be worked out by hand. exponentialOut is 1 - 2^(-10t), so 0.1 gives 1 - 1/2
    // and 0.5 gives 1 - 1/32 = 0.96875. At t = 1 that formula leaves about 0.99902, outside the
    // tolerance below, so the end needs its own exact value. easeOut with rate 2 is a square root,
    // taking 0.25 to 0.5, and backOut at 0.5 is 1 minus backIn at 0.5.
    const Case cases[] = {
        {"backIn", easing::backIn, 0, 0},
        {"backIn", easing::backIn, 0.5f, -0.0876975f},
        {"backIn", easing::backIn, 1, 1},
        {"backOut", easing::backOut, 0, 0},
        {"backOut", easing::backOut, 0.5f, 1.0876975f},
        {"backOut", easing::backOut, 1, 1},
        {"exponentialOut", easing::exponentialOut, 0, 0},
        {"exponentialOut", easing::exponentialOut, 0.1f, 0.5f},
        {"exponentialOut", easing::exponentialOut, 0.5f, 0.96875f},
        {"exponentialOut", easing::exponentialOut, 1, 1},
        {"elasticOut", [](float t) { return easing::elasticOut(t); }, 0, 0},
        {"elasticOut", [](float t) { return easing::elasticOut(t); }, 0.075f, 1},
        {"elasticOut", [](float t) { return easing::elasticOut(t); }, 0.5f, 1.015625f},
        {"elasticOut", [](float t) { return easing::elasticOut(t); }, 1, 1},
        {"elasticOut period 0.45", [](float t) { return easing::elasticOut(t, 0.45f); }, 0.1125f, 1},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, 0, 0},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, 0.25f, 0.0119694f},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, 0.5f, 0.5f},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, 0.6f, 1.1174616f},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, 0.75f, 0.9880306f},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, 1, 1},
        {"easeIn rate 2", [](float t) { return easing::easeIn(t, 2); }, 0.5f, 0.25f},
        {"easeIn rate 3", [](float t) { return easing::easeIn(t, 3); }, 0.5f, 0.125f},
        {"easeOut rate 2", [](float t) { return easing::easeOut(t, 2); }, 0.25f, 0.5f},
        {"easeOut rate 2", [](float t) { return easing::easeOut(t, 2); }, 1, 1},
        {"sineInOut", easing::sineInOut, 0, 0},
        {"sineInOut", easing::sineInOut, 0.25f, 0.1464466f},
        {"sineInOut", easing::sineInOut, 0.5f, 0.5f},
        {"sineInOut", easing::sineInOut, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.function(c.t), c.expected, 1e-5f) << c.curve << " at t = " << c.t;
    }
}

TEST(EasingTest, BackAndElasticCurvesOvershootOnTheirSide)
{
    // Back-in dips below 0 early; back-out and elastic-out pass 1 late.
    EXPECT_LT(easing::backIn(0.2f), 0);
    EXPECT_GT(easing::backOut(0.8f), 1);
    float highest = 0;
    // Takes 101 samples with both ends included, close enough together to catch the first and
    // highest swing.
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, easing::elasticOut(i / 100.0f));
    }
    EXPECT_GT(highest, 1.1f);
}

TEST(EasingTest, ThePlainElasticEaseSwingsAboutBothEndsAlike)
{
    // Point-symmetric: the strip that drops out under it comes back under it the same way.
    float lowest = 0;
    float highest = 0;
    for (int i = 0; i <= 200; ++i) {
        float t = i / 200.0f;
        // The table above shows the rule for one pair: 0.0119694 at t = 0.25 and 0.9880306 at t =
        // 0.75 add up to 1.
        EXPECT_NEAR(easing::elasticInOut(1 - t), 1 - easing::elasticInOut(t), 1e-5f) << "t = " << t;
        lowest = std::min(lowest, easing::elasticInOut(t));
        highest = std::max(highest, easing::elasticInOut(t));
    }
    EXPECT_LT(lowest, -0.1f) << "a swing back before it leaves";
    EXPECT_GT(highest, 1.1f) << "a swing past the end";
    EXPECT_NEAR(easing::elasticInOut(0.98f), 1, 1e-3f) << "settled at the end";
}

} // namespace
} // namespace stage
