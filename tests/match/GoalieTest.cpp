/*
 * Checks the goalie's poses, dives, slides, pads and team pictures, along with the shapes it has
 * in the physics world. A request such as saveLeft() or changePads() starts timed actions,
 * mStage.frames() lets them run, and the tests then compare the parts with kGoaliePoses, the
 * pictures with the texture cache and the shape corners with goalieShape(). A dive blocks new
 * requests until isReadyForSave() holds again, so tests with several dives must let each one
 * finish.
 */
#include "match/Goalie.h"

#include "core/EquipmentFigures.h"

#include "core/TeamKits.h"

#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "tests/match/MatchStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using matchtest::CallCounter;
using matchtest::MatchStage;

/// The goalie at its place in a 960 × 640 match, its shapes in the world.
class GoalieTest : public ::testing::Test {
protected:
    GoalieTest()
    {
        mGoalie = mStage.addGoalie();
        mStage.tickPhysics();
        mStage.stopDrawing();
    }
    ~GoalieTest() override { mReceiver->release(); }

    /// Whether every part stands in `pose`.
    bool inPose(int pose) const
    {
        // Part positions are relative to the goalie, so a pose is recognised even while the goalie
        // slides. One part off by more than a thousandth is enough to say no, which is how the
        // tests catch a pose halfway.
        for (int part = 0; part < kPartCount; ++part) {
            const PartPlace& place = kGoaliePoses[part][pose];
            stage::Sprite* sprite = mGoalie->getPart(part);
            stage::Vec2 at = sprite->getPosition();
            if (std::abs(at.x - place.position.x) > 1e-3f || std::abs(at.y - place.position.y) > 1e-3f
                || std::abs(sprite->getRotation() - place.rotation) > 1e-3f) {
                return false;
            }
        }
        return true;
    }
    bool showsPicture(int part, const char* file) const
    {
        // Compares texture pointers, which relies on the cache handing out the same texture for
        // the same file.
        return mGoalie->getPart(part)->getTexture() == stage::TextureCache::getInstance()->addImage(file);
    }
    /// The corners of a shape in its body's space, sorted.
    std::vector<std::pair<float, float>> corners(int shapeIndex) const
    {
        // Sorted because Chipmunk builds a polygon from the convex hull of its points and may
        // store them in another order than the table. The order around the shape is lost, but only
        // the set of corners matters here.
        std::vector<std::pair<float, float>> points;
        cpBodyEachShape(
            mGoalie->getBody()[shapeIndex],
            [](cpBody*, cpShape* shape, void* data) {
                auto* out = static_cast<std::vector<std::pair<float, float>>*>(data);
                for (int i = 0; i < cpPolyShapeGetCount(shape); ++i) {
                    cpVect v = cpPolyShapeGetVert(shape, i);
                    out->emplace_back(float(v.x), float(v.y));
                }
            },
            &points);
        std::sort(points.begin(), points.end());
        return points;
    }
    std::vector<std::pair<float, float>> tableCorners(int shapeIndex, int pads) const
    {
        std::vector<std::pair<float, float>> points;
        // The table is in unscaled units, while the world holds corners multiplied by the goalie's
        // scale.
        for (const stage::Vec2& v : goalieShape(shapeIndex, pads).vertices) {
            points.emplace_back(float(v.x * mGoalie->getScale()), float(v.y * mGoalie->getScale()));
        }
        std::sort(points.begin(), points.end());
        return points;
    }
    static void expectSameCorners(const std::vector<std::pair<float, float>>& a,
                                  const std::vector<std::pair<float, float>>& b)
    {
        // Leaves this helper when the sizes differ, so the loop cannot read past the end of b.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].first, b[i].first, 1e-4);
            EXPECT_NEAR(a[i].second, b[i].second, 1e-4);
        }
    }

    MatchStage mStage{960, 640};
    Goalie* mGoalie = nullptr;
    CallCounter* mReceiver = new CallCounter();
};

TEST_F(GoalieTest, ItStartsIdleInCanadianPicturesWithBasicPads)
{
    EXPECT_TRUE(inPose(kGoalieIdle));
    EXPECT_EQ(mGoalie->getAnimationId(), kGoalieIdle);
    EXPECT_TRUE(mGoalie->isReadyForSave());
    EXPECT_EQ(mGoalie->getPadsType(), kPadsBasic);
    EXPECT_TRUE(showsPicture(kPartBody, "CAN_body.png"));
    EXPECT_TRUE(showsPicture(kPartLeftPad, "padLeft.png"));
    EXPECT_EQ(mGoalie->getPart(kPartLeftArmOuter)->getColor(), stage::Color3B::white());
    EXPECT_EQ(mGoalie->getShapeCount(), 15);
    for (int i = 0; i < mGoalie->getShapeCount(); ++i) {
        ASSERT_NE(mGoalie->getBody()[i], nullptr);
    }
}

TEST_F(GoalieTest, EveryPoseIsReachedInATenthOfASecond)
{
    struct Case {
        void (Goalie::*pose)();
        int id;
    };
    // Each pose differs from the one before it, starting from idle. A repeated pose would already
    // be reached after three frames, and the check that it is not yet reached would fail.
    const Case cases[] = {
        {&Goalie::down, kGoalieDown}, {&Goalie::left, kGoalieLeft}, {&Goalie::right, kGoalieRight},
        {&Goalie::idle, kGoalieIdle}, {&Goalie::right, kGoalieRight}, {&Goalie::left, kGoalieLeft},
    };
    // Called through a local: for `mGoalie->*pose` g++ 12 under UBSan reads `mGoalie` only on the
    // call's virtual-function branch, so a plain member function is called on garbage.
    Goalie* goalie = mGoalie;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        (goalie->*c.pose)();
        EXPECT_EQ(mGoalie->getAnimationId(), c.id);
        mStage.frames(3);
        EXPECT_FALSE(inPose(c.id));
        mStage.frames(3);
        EXPECT_TRUE(inPose(c.id));
    }
}

TEST_F(GoalieTest, ADiveReturnsToIdleAndIgnoresRequestsUntilItIsOver)
{
    stage::Vec2 home = mGoalie->getPosition();
    mGoalie->animateLeft(true);
    EXPECT_FALSE(mGoalie->isReadyForSave());
    mStage.frames(10);
    EXPECT_TRUE(inPose(kGoalieLeft));
    // A second request during the dive changes nothing.
    mGoalie->animateRight(true);
    mGoalie->makeSave();
    // The checks fall at 10, 15, 30, 35, 37 and 62 frames from the start. The goalie is ready
    // after 36 frames, so 35 must still say no and 37 yes. The slide lasts longer, 30 frames out
    // and 30 back.
    mStage.frames(5);
    EXPECT_EQ(mGoalie->getAnimationId(), kGoalieLeft);
    // Out by 40 units to the left after half a second...
    mStage.frames(15);
    EXPECT_NEAR(mGoalie->getPositionX(), home.x - 40 * mStage.sx, 1e-3);
    EXPECT_EQ(mGoalie->getAnimationId(), kGoalieIdle);
    // ...ready 0.6 s after the start...
    mStage.frames(5);
    EXPECT_FALSE(mGoalie->isReadyForSave());
    mStage.frames(2);
    EXPECT_TRUE(mGoalie->isReadyForSave());
    EXPECT_TRUE(inPose(kGoalieIdle));
    // ...and back home after a second.
    mStage.frames(25);
    EXPECT_NEAR(mGoalie->getPositionX(), home.x, 1e-3);
    EXPECT_NEAR(mGoalie->getPositionY(), home.y, 1e-3);
}

TEST_F(GoalieTest, SlidesGoTheirWayAndTheUsersDivesDoNotSlide)
{
    struct Case {
        // The flag asks for the slide. The user's dives further down take none and must leave the
        // goalie where it stands.
        void (Goalie::*dive)(bool);
        int id;
        float dx, dy;
    };
    const Case cases[] = {
        {&Goalie::animateDown, kGoalieDown, 10, -10},
        {&Goalie::animateLeft, kGoalieLeft, -40, 0},
        {&Goalie::animateRight, kGoalieRight, 25, 0},
    };
    stage::Vec2 home = mGoalie->getPosition();
    // Through a local, for the reason given above.
    Goalie* goalie = mGoalie;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        (goalie->*c.dive)(true);
        mStage.frames(30);
        EXPECT_NEAR(mGoalie->getPositionX(), home.x + c.dx * mStage.sx, 1e-3);
        EXPECT_NEAR(mGoalie->getPositionY(), home.y + c.dy * mStage.sy, 1e-3);
        // With the 30 above this makes 61 frames, just over the second a slide takes, so the next
        // case starts from home and from a goalie that is ready.
        mStage.frames(31);
        EXPECT_NEAR(mGoalie->getPositionX(), home.x, 1e-3);
    }
    const std::pair<void (Goalie::*)(), int> userDives[] = {
        {&Goalie::saveLeft, kGoalieLeft}, {&Goalie::saveRight, kGoalieRight}, {&Goalie::saveCenter, kGoalieDown}};
    for (auto [dive, id] : userDives) {
        (goalie->*dive)();
        stage::Vec2 before = mGoalie->getPosition();
        mStage.frames(1);
        EXPECT_EQ(mGoalie->getAnimationId(), id);
        mStage.frames(20);
        EXPECT_EQ(mGoalie->getPosition(), before);
        mStage.frames(20);
        EXPECT_TRUE(mGoalie->isReadyForSave());
    }
}

TEST_F(GoalieTest, TheComputerGoalieDivesAtRandom)
{
    const int expected[3] = {kGoalieDown, kGoalieLeft, kGoalieRight};
    bool seen[3] = {};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // The seed is set twice: once to learn which number comes first, and again so that
        // makeSave() draws that same number. It works only as long as makeSave() takes its choice
        // from the first rand() as a remainder of 3, in the order down, left, right.
        std::srand(seed);
        int r = std::rand() % 3;
        std::srand(seed);
        mGoalie->makeSave();
        mStage.frames(1);
        EXPECT_EQ(mGoalie->getAnimationId(), expected[r]) << seed;
        seen[r] = true;
        // Lets the dive end; otherwise the next makeSave() would be ignored and the old pose would
        // be compared with a new number.
        mStage.frames(60);
    }
    // Guards against a run in which the seeds happen to test one or two of the dives only.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(GoalieTest, ChangingPadsSwapsPicturesAndShapesButBasicPadsKeepTheShapes)
{
    mGoalie->changePads(mReceiver, callfunc_selector(CallCounter::done));
    EXPECT_EQ(mGoalie->getPadsType(), kPadsProfessional);
    mStage.frames(2);
    EXPECT_TRUE(showsPicture(kPartLeftPad, "propadLeft.png"));
    EXPECT_TRUE(showsPicture(kPartRightPad, "propadRight.png"));
    expectSameCorners(corners(kLeftPadShape), tableCorners(kLeftPadShape, kPadsProfessional));
    expectSameCorners(corners(kRightPadShape), tableCorners(kRightPadShape, kPadsProfessional));
    // The pads swell and settle back; the call-back comes after a second.
    mStage.frames(13);
    // This is frame 15, a quarter of a second in, with the pads visibly swollen. The call-back is
    // due at frame 60: at frame 55 there must be none, and at frame 65 exactly one, with the scale
    // back at 1.
    EXPECT_GT(mGoalie->getPart(kPartLeftPad)->getScale(), 1.05f);
    mStage.frames(40);
    EXPECT_EQ(mReceiver->calls, 0);
    mStage.frames(10);
    EXPECT_EQ(mReceiver->calls, 1);
    EXPECT_FLOAT_EQ(mGoalie->getPart(kPartLeftPad)->getScale(), 1);

    // This changes the type and the pictures only. The corners stay professional until
    // changePads() sets them, and since that call switches from the current type, two calls are
    // needed to reach basic shapes.
    mGoalie->setBasicPads();
    EXPECT_EQ(mGoalie->getPadsType(), kPadsBasic);
    EXPECT_TRUE(showsPicture(kPartLeftPad, "padLeft.png"));
    expectSameCorners(corners(kLeftPadShape), tableCorners(kLeftPadShape, kPadsProfessional));

    // The next change makes them professional again, and the one after basic.
    mGoalie->changePads(nullptr, nullptr);
    mStage.frames(1);
    EXPECT_TRUE(showsPicture(kPartLeftPad, "propadLeft.png"));
    mGoalie->changePads(nullptr, nullptr);
    mStage.frames(1);
    EXPECT_EQ(mGoalie->getPadsType(), kPadsBasic);
    expectSameCorners(corners(kLeftPadShape), tableCorners(kLeftPadShape, kPadsBasic));
    expectSameCorners(corners(kRightPadShape), tableCorners(kRightPadShape, kPadsBasic));
    // The other shapes are untouched.
    expectSameCorners(corners(0), tableCorners(0, kPadsBasic));
}

TEST_F(GoalieTest, ATeamDressesBodyArmsAndTheirTint)
{
    mGoalie->setTeam(2);
    EXPECT_TRUE(showsPicture(kPartBody, "FIN_body.png"));
    EXPECT_TRUE(showsPicture(kPartLeftArm, "FIN_handL.png"));
    EXPECT_TRUE(showsPicture(kPartRightArm, "FIN_handR.png"));
    // The outer arm keeps the one CAN picture for this team and takes its colour from the tint,
    // unlike body, inner arms and mask, which have pictures of their own.
    EXPECT_TRUE(showsPicture(kPartLeftArmOuter, "CAN_handL(1).png"));
    EXPECT_EQ(mGoalie->getPart(kPartLeftArmOuter)->getColor(), (stage::Color3B{17, 77, 133}));
    EXPECT_EQ(mGoalie->getPart(kPartRightArmOuter)->getColor(), (stage::Color3B{17, 77, 133}));
    // The mask is painted in the team's colours.
    EXPECT_TRUE(showsPicture(kPartHelmet, "FIN_helmet.png"));
    mGoalie->setTeam(16);
    EXPECT_TRUE(showsPicture(kPartBody, "FIN_body.png"));
    mGoalie->setTeam(15);
    EXPECT_TRUE(showsPicture(kPartBody, "KAZ_body.png"));
    EXPECT_EQ(mGoalie->getPart(kPartLeftArmOuter)->getColor(), stage::Color3B::white());
    // Away in the alternate kit: its pictures, its mask and its arm tint.
    mGoalie->setTeam(15, true);
    EXPECT_TRUE(showsPicture(kPartBody, "KAZ_body_alt.png"));
    EXPECT_TRUE(showsPicture(kPartLeftArm, "KAZ_handL_alt.png"));
    EXPECT_TRUE(showsPicture(kPartRightArm, "KAZ_handR_alt.png"));
    EXPECT_TRUE(showsPicture(kPartHelmet, "KAZ_helmet_alt.png"));
    EXPECT_EQ(mGoalie->getPart(kPartLeftArmOuter)->getColor(), teamKit(15, true).goalieArm);
}

TEST_F(GoalieTest, APausedGoalieHoldsItsDive)
{
    mGoalie->saveLeft();
    mStage.frames(3);
    mGoalie->pause();
    // The pause falls halfway into the 6 frames a pose takes. Unpaused, the dive would be over
    // after 36 frames, so 120 show that it really stands still.
    mStage.frames(120);
    EXPECT_FALSE(mGoalie->isReadyForSave());
    EXPECT_FALSE(inPose(kGoalieLeft));
    mGoalie->resume();
    mStage.frames(40);
    EXPECT_TRUE(mGoalie->isReadyForSave());
}

} // namespace

// The shop's figure for the pads is what the world's pad shapes gain: their area, both pads
// together, as the physics world holds them.
TEST_F(GoalieTest, TheShopsPadsFigureIsWhatThePadShapesGain)
{
    // cpAreaForPoly gives a signed area whose sign depends on the direction of the corners, hence
    // the absolute value. Both pads add to the same total, which reaches the callback through the
    // data pointer.
    auto padArea = [this] {
        double area = 0;
        for (int index : {kLeftPadShape, kRightPadShape}) {
            cpBodyEachShape(
                mGoalie->getBody()[index],
                [](cpBody*, cpShape* shape, void* data) {
                    std::vector<cpVect> corners;
                    for (int i = 0; i < cpPolyShapeGetCount(shape); ++i) {
                        corners.push_back(cpPolyShapeGetVert(shape, i));
                    }
                    *static_cast<double*>(data) += std::abs(cpAreaForPoly(int(corners.size()), corners.data(), 0));
                },
                &area);
        }
        return area;
    };
    const double basic = padArea();
    mGoalie->changePads(nullptr, nullptr);
    mStage.frames(1);
    const double professional = padArea();
    // Turns the ratio into a gain: pads with 1.2 times the area would give 20. The tolerance of
    // half a point lets the shop show a figure rounded to a whole per cent.
    EXPECT_NEAR(100 * (professional / basic - 1), equipment::padsLargerPercent(), 0.5);
}
