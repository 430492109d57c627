/*
 * Runs a one-second MoveTo from x = 0 to x = 100 inside the ease wrappers and compares the node's
 * position with the matching easing curve. The table pairs a factory for the wrapper with a plain
 * function for the curve, so one loop can treat them alike. A second test checks what the
 * factories give when there is no action to wrap.
 */
#include "stage/action/Actions.h"
#include "stage/action/Easing.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using EaseActionsTest = test::EngineTest;

TEST_F(EaseActionsTest, WrappersFollowTheirCurveAndEndExactly)
{
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<float(float)> curve;
    };
    const Case cases[] = {
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, easing::backIn},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, easing::backOut},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, easing::exponentialOut},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4f); },
         [](float t) { return easing::elasticOut(t, 0.4f); }},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
         [](float t) { return easing::elasticInOut(t); }},
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, [](float t) { return easing::easeIn(t, 2); }},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, [](float t) { return easing::easeOut(t, 2); }},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, easing::sineInOut},
    };
    Scene* scene = runScene();
    for (const Case& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        ActionInterval* eased = c.wrap(MoveTo::create(1, Vec2(100, 0)));
        ASSERT_NE(eased, nullptr) << c.name;
        EXPECT_FLOAT_EQ(eased->getDuration(), 1) << c.name;
        node->runAction(eased);
        // Fifteen frames of 1/60 s are a quarter of the move, so t is 0.25. For EaseIn with rate 2
        // the curve gives 0.0625, and x should be 6.25.
        runFrames(15);
        EXPECT_NEAR(node->getPositionX(), 100 * c.curve(0.25f), 1e-3f) << c.name;
        runFrames(45);
        // The end has no tolerance: the last step must land on the target itself, not on a curve
        // value that rounding left slightly off.
        EXPECT_EQ(node->getPositionX(), 100) << c.name;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(EaseActionsTest, NullInnerActionGivesNoWrapper)
{
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr, 0.3f), nullptr);
    EXPECT_EQ(EaseElasticInOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

} // namespace
} // namespace stage
