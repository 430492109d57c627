/*
 * Lays out ice, goal, goalie, skater and puck together and checks by pixel colour which picture
 * covers which. It reads the pixel in the middle of a part, hides the node on top, draws a frame
 * and expects another colour at the same place. Changes of visibility reach the pixels only with
 * the next frame drawn, so the order of hiding, running frames and reading matters.
 */
#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/Puck.h"
#include "stage/scene/Sprite.h"
#include "tests/match/MatchStage.h"

#include <gtest/gtest.h>

namespace {

using matchtest::MatchStage;
using matchtest::Recorder;

/// The rink as the match lays it out: ice, goal, goalie, the user's skater and a passed puck.
class MatchArrangementTest : public ::testing::Test {
protected:
    MatchArrangementTest()
    {
        stage::Sprite* ice = stage::Sprite::create("ice-720x480.png");
        ice->setAnchorPoint(stage::Vec2(0, 0));
        ice->setScaleX(mStage.sx);
        ice->setScaleY(mStage.sy);
        mStage.scene()->addChild(ice, 1);
        mGoal = mStage.addGoal();
        mGoalie = mStage.addGoalie();
        mGoalie->setTeam(2);
        mForward = mStage.addForward(0);
        mPuck = mStage.addPuck(mGoal, &mRecorder);
    }
    /// Where a part's picture has its middle, in window pixels.
    stage::Vec2 middleOf(stage::Node* node) const
    {
        stage::Size size = node->getContentSize();
        // The node's own transform and those of its parents are applied, so the middle is right
        // for a part that is scaled or turned in a dive.
        return node->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
    }
    stage::Color4B pixelAt(const stage::Vec2& at) const { return mStage.backendPixel(int(at.x), int(at.y)); }

    MatchStage mStage{1200, 800};
    Recorder mRecorder;
    GoalNet* mGoal = nullptr;
    Goalie* mGoalie = nullptr;
    Forward* mForward = nullptr;
    Puck* mPuck = nullptr;
};

TEST_F(MatchArrangementTest, TheGoalieStandsInFrontOfTheGoalAndTheSkaterInFrontOfTheIce)
{
    mPuck->assistFwdHorizontal();
    mStage.frames(12);
    mStage.backend().savePng("match_pass.png");
    mPuck->shootForward();
    mGoalie->makeSave();
    mStage.frames(24);
    mStage.backend().savePng("match_shot.png");

    // Both places are worked out once, while everything is visible, and used again for each later
    // reading.
    stage::Vec2 body = middleOf(mGoalie->getPart(kPartBody));
    stage::Vec2 jersey = middleOf(mForward->getLayer(2));
    stage::Color4B withGoalie = pixelAt(body);
    stage::Color4B withForward = pixelAt(jersey);
    mGoalie->setVisible(false);
    mForward->hide();
    mStage.frames(1);
    EXPECT_NE(pixelAt(body), withGoalie);
    EXPECT_NE(pixelAt(jersey), withForward);
    // The goal's picture covers the ice behind the goalie.
    mGoal->setVisible(false);
    // Read before the next frame is drawn, so this is still the goal's colour although the goal is
    // already set invisible.
    stage::Color4B goalThere = pixelAt(body);
    mStage.frames(1);
    EXPECT_NE(pixelAt(body), goalThere);
}

} // namespace
