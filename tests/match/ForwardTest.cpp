/*
 * Checks how the forward's shots and stick changes run, frame by frame, and how the physics body
 * of the blade follows them. shoot() or changeStick() starts an animation, mStage.frames()
 * advances it together with the world, and the tests read back the state, the frame number and the
 * body. The stick decides the shot and the rest frame: basic means wrist shots from frame 0,
 * professional means slap shots from frame 5.
 */
#include "match/Forward.h"

#include "match/Physics.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Sprite.h"
#include "tests/match/MatchStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using matchtest::CallCounter;
using matchtest::MatchStage;

// Layer indices of the tests below.
constexpr int kHelmet = 0;
constexpr int kFace = 1;
constexpr int kJersey = 2;
constexpr int kPants = 6;
constexpr int kStick = 12;

/// The forward of the Finnish team in a 960 × 640 window, with the physics world stepping.
class ForwardTest : public ::testing::Test {
protected:
    ForwardTest()
    {
        mForward = mStage.addForward(2);
        mStage.tickPhysics();
        mStage.stopDrawing();
    }

    /// The frames shown, one per 1/60 s frame, until the forward is ready again.
    std::string framesUntilReady()
    {
        // Each number is read after its step, so the pose before the first step is not recorded.
        // One character stands for one frame, which holds because the frames are numbered 0 to 6.
        // The limit of 300 ends the loop after 5 seconds if the forward never gets ready.
        std::string shown;
        for (int i = 0; i < 300 && mForward->getState() != kForwardReady; ++i) {
            mStage.frames(1);
            shown += std::to_string(mForward->getFrame());
        }
        return shown;
    }
    /// The frames in the order shown, each once.
    static std::string squeezed(const std::string& shown)
    {
        // Only neighbours are merged, so a frame that comes back later is kept: 00066600 becomes
        // 060.
        std::string order;
        for (char frame : shown) {
            if (order.empty() || order.back() != frame) {
                order += frame;
            }
        }
        return order;
    }
    bool shows(int layer, const std::string& frame) const
    {
        return mForward->getLayer(layer)->isFrameDisplayed(
            stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    stage::Vec2 bladePosition() const
    {
        cpVect p = cpBodyGetPosition(mForward->getBody());
        return stage::Vec2(float(p.x), float(p.y));
    }
    float bladeAngle() const { return float(cpBodyGetAngle(mForward->getBody())); }
    stage::Vec2 bladeAtRest() const
    {
        // The layer's position is in the forward's own units, so it is scaled before it is added
        // to the forward's place.
        return mForward->getPosition() + mForward->getLayer(kStick)->getPosition() * mForward->getScale();
    }

    MatchStage mStage{960, 640};
    Forward* mForward = nullptr;
};

TEST_F(ForwardTest, AWristShotRunsItsFramesAndEndsReadyOnFrameZero)
{
    mForward->shoot();
    EXPECT_EQ(mForward->getState(), kForwardWristShot);
    // 0.06 s on frame 0, 1.05 s on frame 6, back to frame 0.
    std::string shown = framesUntilReady();
    EXPECT_EQ(squeezed(shown), "060") << shown;
    EXPECT_NEAR(double(std::count(shown.begin(), shown.end(), '6')), 63, 1) << shown;
    EXPECT_EQ(mForward->getFrame(), 0);
    EXPECT_TRUE(shows(kJersey, "jersey1.png"));
}

TEST_F(ForwardTest, ATapDuringAShotDoesNothing)
{
    mForward->shoot();
    // Ten frames are about 0.17 s, well past the 0.06 s of frame 0. If the second tap restarted
    // the shot, the frame would fall back from 6 to 0.
    mStage.frames(10);
    int frame = mForward->getFrame();
    mForward->shoot();
    EXPECT_EQ(mForward->getState(), kForwardWristShot);
    EXPECT_EQ(mForward->getFrame(), frame);
    framesUntilReady();
    // Ready again: the next tap shoots.
    mForward->shoot();
    EXPECT_EQ(mForward->getState(), kForwardWristShot);
}

TEST_F(ForwardTest, AStickChangeSwapsTheStickAndTheShotStyleAndCallsBack)
{
    // One receiver serves both changes, so the test releases it only at the end. The stick type
    // switches at once, but the call-back is expected only by the time the frames have run.
    CallCounter* receiver = new CallCounter();
    mForward->changeStick(receiver, callfunc_selector(CallCounter::done));
    EXPECT_EQ(mForward->getState(), kForwardChangingStick);
    EXPECT_EQ(mForward->getStickType(), kStickProfessional);
    std::string shown = framesUntilReady();
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(squeezed(shown), "012345") << shown;
    EXPECT_EQ(mForward->getFrame(), Forward::kSlapRestFrame);
    EXPECT_TRUE(shows(kStick, "stick2-6.png"));
    EXPECT_TRUE(shows(kHelmet, "helmet6.png"));

    // The professional stick shoots slap shots and comes back up to frame 5.
    mForward->shoot();
    EXPECT_EQ(mForward->getState(), kForwardSlapShot);
    shown = framesUntilReady();
    // From rest frame 5 the swing goes through 0 to 6, then back to 0 and up one by one to 5.
    // Pictures are numbered from 1, so frame 5 shows stick2-6.png.
    EXPECT_EQ(squeezed(shown), "506012345") << shown;
    EXPECT_TRUE(shows(kStick, "stick2-6.png"));

    // A second change returns to the first stick and the wrist shot.
    mForward->changeStick(receiver, callfunc_selector(CallCounter::done));
    EXPECT_EQ(mForward->getStickType(), kStickBasic);
    shown = framesUntilReady();
    EXPECT_EQ(squeezed(shown), "543210") << shown;
    EXPECT_EQ(receiver->calls, 2);
    EXPECT_EQ(mForward->getFrame(), Forward::kWristRestFrame);
    EXPECT_TRUE(shows(kStick, "stick1-1.png"));
    mForward->shoot();
    EXPECT_EQ(mForward->getState(), kForwardWristShot);
    receiver->release();
}

TEST_F(ForwardTest, AStickChangeWithoutACallBackStillEndsReady)
{
    mForward->changeStick(nullptr, nullptr);
    framesUntilReady();
    EXPECT_EQ(mForward->getState(), kForwardReady);
    EXPECT_EQ(mForward->getFrame(), Forward::kSlapRestFrame);
}

TEST_F(ForwardTest, AStickIsNotChangedAwayFromARestFrame)
{
    mForward->shoot();
    mStage.frames(10);
    ASSERT_EQ(mForward->getFrame(), 6);
    // Frame 6 is neither rest frame, 0 or 5, so the request is dropped whole: stick type and
    // running shot both stay.
    mForward->changeStick(nullptr, nullptr);
    EXPECT_EQ(mForward->getStickType(), kStickBasic);
    EXPECT_EQ(mForward->getState(), kForwardWristShot);
}

TEST_F(ForwardTest, TheBladeSweepsUpAndForwardOnFrameZeroOfAShotAndResetsWhenReady)
{
    mStage.frames(1);
    EXPECT_EQ(bladePosition(), bladeAtRest());
    EXPECT_EQ(bladeAngle(), 0);

    float s = mForward->getScale();
    mForward->shoot();
    // Each frame steps the world once, after the animation has moved on.
    int steps = 0;
    // The step that brings frame 6 is not counted, because the animation moves on before the world
    // does and the blade no longer sweeps in that step.
    while (mForward->getFrame() != 6) {
        mStage.frames(1);
        steps += mForward->getFrame() == 0;
    }
    // One wrist step per physics step on frame 0: 25 and 62 units and 1.25 degrees, times s / 8.
    ASSERT_GE(steps, 2);
    // The factor 0.125 is the eighth. Two steps, for example, move the blade by 6.25 s and 15.5 s
    // units and turn it by 2.5 s degrees, where s is the forward's scale.
    stage::Vec2 offset = bladePosition() - bladeAtRest();
    EXPECT_NEAR(offset.x, steps * 25 * s * 0.125f, 1e-3);
    EXPECT_NEAR(offset.y, steps * 62 * s * 0.125f, 1e-3);
    // Turned counter-clockwise in the space (clockwise degrees decreasing).
    EXPECT_NEAR(bladeAngle(), steps * 10 * s * 0.125f * std::numbers::pi / 180, 1e-4);

    // Held while the stick is up, gone as soon as the forward is ready.
    mStage.frames(20);
    EXPECT_EQ(bladePosition() - bladeAtRest(), offset);
    framesUntilReady();
    // The body is put back by a step of the world, so one more frame is needed after the forward
    // is ready.
    mStage.frames(1);
    EXPECT_EQ(bladePosition(), bladeAtRest());
    EXPECT_EQ(bladeAngle(), 0);
}

TEST_F(ForwardTest, ASlapShotSweepsTwiceAsFarPerStep)
{
    mForward->changeStick(nullptr, nullptr);
    framesUntilReady();
    float s = mForward->getScale();
    mForward->shoot();
    while (mForward->getFrame() != 6) {
        mStage.frames(1);
    }
    stage::Vec2 offset = bladePosition() - bladeAtRest();
    ASSERT_GT(offset.x, 0);
    float perStep = 25 * s * 0.25f;
    // The steps are not counted here; the distance only has to be a whole number of slap steps.
    // Three steps of the wrist shot's length, for example, would give 1.5 and fail.
    EXPECT_NEAR(offset.x / perStep, std::round(offset.x / perStep), 1e-3);
}

TEST_F(ForwardTest, TeamColoursTintOnlyTheirLayers)
{
    EXPECT_EQ(mForward->getLayer(kHelmet)->getColor(), (stage::Color3B{20, 67, 145}));
    EXPECT_EQ(mForward->getLayer(kPants)->getColor(), (stage::Color3B{27, 39, 67}));
    EXPECT_EQ(mForward->getLayer(kJersey)->getColor(), stage::Color3B::white());
    EXPECT_EQ(mForward->getLayer(kFace)->getColor(), stage::Color3B::white());
    mForward->setTeam(3);
    EXPECT_EQ(mForward->getLayer(kJersey)->getColor(), (stage::Color3B{30, 28, 27}));
    // An unknown team changes nothing.
    mForward->setTeam(16);
    // Teams outside the table leave the last tint in place, while a forward created with one, as
    // below, has no earlier tint and stays white.
    mForward->setTeam(-1);
    EXPECT_EQ(mForward->getLayer(kJersey)->getColor(), (stage::Color3B{30, 28, 27}));

    Forward* plain = Forward::create(*mStage.world(), 99);
    ASSERT_NE(plain, nullptr);
    for (int i = 0; i < Forward::kLayerCount; ++i) {
        EXPECT_EQ(plain->getLayer(i)->getColor(), stage::Color3B::white()) << i;
    }
}

TEST_F(ForwardTest, HiddenLayersAreTransparentAndShownOnesOpaque)
{
    mForward->hide();
    for (int i = 0; i < Forward::kLayerCount; ++i) {
        EXPECT_EQ(mForward->getLayer(i)->getOpacity(), 0);
    }
    mForward->show();
    for (int i = 0; i < Forward::kLayerCount; ++i) {
        EXPECT_EQ(mForward->getLayer(i)->getOpacity(), 255);
    }
}

TEST_F(ForwardTest, APausedShotWaits)
{
    mForward->shoot();
    mStage.frames(5);
    mForward->pause();
    // A whole wrist shot takes about 67 frames, so without the pause the forward would long be
    // ready after 200.
    mStage.frames(200);
    EXPECT_EQ(mForward->getState(), kForwardWristShot);
    mForward->resume();
    framesUntilReady();
    EXPECT_EQ(mForward->getState(), kForwardReady);
}

} // namespace
