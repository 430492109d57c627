/*
 * Checks actions that change a node's opacity and colour over time, both halfway and at the end.
 * At 60 frames a second, 30 frames are half of each one-second action.
 */
#include "stage/action/Actions.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using ColorActionsTest = test::EngineTest;

TEST_F(ColorActionsTest, FadesAndTintsLandOnTheirEnd)
{
    Scene* scene = runScene();
    Node* fadeTo = Node::create();
    Node* fadeIn = Node::create();
    Node* fadeOut = Node::create();
    Node* tint = Node::create();
    for (Node* node : {fadeTo, fadeIn, fadeOut, tint}) {
        node->setOpacity(100);
        scene->addChild(node);
    }
    tint->setColor({0, 100, 200});
    fadeTo->runAction(FadeTo::create(1, 200));
    fadeIn->runAction(FadeIn::create(1));
    fadeOut->runAction(FadeOut::create(1));
    tint->runAction(TintTo::create(1, 200, 100, 0));

    // Halfway, the fade from 100 to 200 stands at 150 and each colour channel at 100. Half of 255
    // is 127.5, so the two full-range fades are allowed a difference of 1.
    runFrames(30);
    EXPECT_EQ(fadeTo->getOpacity(), 150);
    // Fading in and out run over the whole range whatever the opacity was.
    EXPECT_NEAR(fadeIn->getOpacity(), 128, 1);
    EXPECT_NEAR(fadeOut->getOpacity(), 128, 1);
    EXPECT_EQ(tint->getColor(), (Color3B{100, 100, 100}));

    runFrames(30);
    EXPECT_EQ(fadeTo->getOpacity(), 200);
    EXPECT_EQ(fadeIn->getOpacity(), 255);
    EXPECT_EQ(fadeOut->getOpacity(), 0);
    EXPECT_EQ(tint->getColor(), (Color3B{200, 100, 0}));
}

// This ease runs past its target before settling, and from 250 to 255 there is no room above the
// target. An opacity stored past 255 would wrap round to a value near 0 in eight bits. The check
// runs on every frame because the last value alone would not show such a jump.
TEST_F(ColorActionsTest, OvershootingEaseKeepsOpacityInRange)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    node->setOpacity(250);
    scene->addChild(node);
    node->runAction(EaseBackOut::create(FadeTo::create(1, 255)));
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        EXPECT_GE(node->getOpacity(), 250) << "frame " << frame;
    }
    EXPECT_EQ(node->getOpacity(), 255);
}

} // namespace
} // namespace stage
