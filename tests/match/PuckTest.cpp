/*
 * Plays shots, passes and rebounds to their end and compares where they start and finish with the
 * goal's limits, the layout and the shop's figures. The fixture builds the goal and the puck and
 * fixes the seed; the aim tests then set the shared preferences, and shots() returns where the
 * puck went. Aims are random, so they are judged by their range and their shares over hundreds of
 * shots, not one by one. The recorder shows when a movement has ended.
 */
#include "match/Puck.h"

#include "core/AimRanges.h"
#include "core/ChampRound.h"
#include "core/EquipmentFigures.h"
#include "core/Preferences.h"
#include "match/GoalNet.h"
#include "match/GoalieParts.h"
#include "match/PassDirection.h"
#include "stage/scene/Sprite.h"
#include "tests/match/MatchStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using matchtest::MatchStage;
using matchtest::Recorder;

/// Where a shot was aimed and its hit level.
struct Aim {
    float x;
    float hitLevel;
};

/// The puck in a 960 × 640 window (the goal's scale is 0.8 there), aiming at the goal.
class PuckTest : public ::testing::Test {
protected:
    PuckTest()
    {
        mGoal = mStage.addGoal();
        mPuck = mStage.addPuck(mGoal, &mRecorder);
        mStage.stopDrawing();
        // Seeded after the puck is made, so that nothing drawn or seeded while making it shifts
        // the draws of the tests.
        std::srand(7);
    }

    /// Takes `count` shots to their end: where each was aimed and its hit level.
    std::vector<Aim> shots(void (Puck::*shoot)(), int count)
    {
        std::vector<Aim> aims;
        for (int i = 0; i < count; ++i) {
            (mPuck->*shoot)();
            // The level is read as soon as the shot is taken, the x only after a frame of a whole
            // second, when the flight is over and the sprite stands where it was aimed.
            float level = mPuck->getHitLevel();
            mStage.frames(1, 1.0f);
            aims.push_back({mPuck->getSprite()->getPosition().x, level});
        }
        EXPECT_EQ(mPuck->getState(), kPuckAtRest);
        return aims;
    }

    float x1() const { return mGoal->getLeftPostX(); }
    float x2() const { return mGoal->getRightPostX(); }
    float y1() const { return mGoal->getBottomY(); }
    float y2() const { return mGoal->getTopPostY(); }
    // The border between the lower and the upper half of the mouth, as a height in the scene and
    // not as a distance from the bottom.
    float mid() const { return y1() + (y2() - y1()) / 2; }
    float gs() const { return mGoal->getScale(); }

    static Preferences& prefs() { return *Preferences::sharedPreferences(); }

    MatchStage mStage{960, 640};
    Recorder mRecorder;
    GoalNet* mGoal = nullptr;
    Puck* mPuck = nullptr;
};

/// Every aim lies in [lo, hi], and the aims reach near both ends (within a tenth of the range).
void expectSpread(const std::vector<float>& values, float lo, float hi)
{
    // The list must not be empty, as both iterators are dereferenced. For a range of 100 to 200
    // the least value must lie in [100, 110) and the greatest in (190, 200].
    auto [least, most] = std::minmax_element(values.begin(), values.end());
    EXPECT_GE(*least, lo);
    EXPECT_LE(*most, hi);
    EXPECT_LT(*least, lo + (hi - lo) / 10);
    EXPECT_GT(*most, hi - (hi - lo) / 10);
}

std::vector<float> xs(const std::vector<Aim>& aims)
{
    std::vector<float> values;
    for (const auto& aim : aims) {
        values.push_back(aim.x);
    }
    return values;
}

std::vector<float> levels(const std::vector<Aim>& aims)
{
    std::vector<float> values;
    for (const auto& aim : aims) {
        values.push_back(aim.hitLevel);
    }
    return values;
}

TEST_F(PuckTest, AProfessionalStickAimsInsideThePostsInTheUpperHalf)
{
    prefs().stick = 3;
    std::vector<Aim> aims = shots(&Puck::shootForward, 300);
    // The inset is in goal units: at scale 0.8, 6 of them are 4.8 scene units. The limits are cut
    // to whole numbers by int(), so the lowest aim allowed may lie a fraction outside the uncut
    // limit.
    expectSpread(xs(aims), int(x1() + 6 * gs()), int(x2() - 6 * gs()));
    expectSpread(levels(aims), int(mid()), int(y2() - 6 * gs()));
}

TEST_F(PuckTest, ABasicStickMissesByUpToHalfAGoalWidthAndStaysInTheLowerHalf)
{
    prefs().stick = 0;
    // Half a goal width is added on both sides, so the whole x range is two goal widths and about
    // half of it is wide of the posts.
    float half = (x2() - x1()) / 2;
    std::vector<Aim> aims = shots(&Puck::shootForward, 300);
    expectSpread(xs(aims), int(x1() - half), int(x2() + half));
    expectSpread(levels(aims), int(y1()), int(mid()));
}

TEST_F(PuckTest, AShotFliesToTheTopOfTheScreenInFrontOfTheGoalieShrinking)
{
    mPuck->assistFwdHorizontal();
    // Read after the pass has set the sprite's scale and before the shot starts to shrink it; the
    // check below is relative to this value.
    float scale = mPuck->getSprite()->getScale();
    mPuck->shootForward();
    EXPECT_EQ(mPuck->getState(), kPuckShot);
    EXPECT_EQ(mPuck->getZOrder(), 5);
    mStage.frames(1, 1.0f);
    EXPECT_NEAR(mPuck->getSprite()->getPosition().y, 480 * mStage.sy, 1e-3);
    EXPECT_FLOAT_EQ(mPuck->getSprite()->getScale(), 0.4f * scale);
    EXPECT_EQ(mRecorder.take(), "C ");
}

/// The opponent's aim for one situation of the match.
struct OpponentCase {
    const char* name;
    int round;
    int userGoals;
    int opponentGoals;
    int period;
    int pads;
    /// The x range: 0 half a goal width wide of the posts, 1 between the posts, 6 or 12 that
    /// many goal units inside them.
    int xInset;
    /// The hit level in the upper half only.
    bool upper;
    /// About half the shots are low ones.
    bool lowered;
};

// Without pads, the opponent aims wide unless it is a semi-final or later and the user leads: then
// between the posts in periods 1 and 2, and well inside them and high from period 3 on. The pads
// rows narrow x to 12 units, and lower about half the shots except where the aim is already high.
const OpponentCase kOpponentCases[] = {
    {"qualification", kChampRoundQualification, 2, 0, 3, 0, 0, false, false},
    {"professional pads", kChampRoundQualification, 0, 0, 1, 2, 12, false, true},
    {"quarter-final, leading late", kChampRoundQuarterfinal, 3, 1, 3, 0, 0, false, false},
    {"semi-final, level", kChampRoundSemifinal, 1, 1, 3, 0, 0, false, false},
    {"semi-final, leading in period 1", kChampRoundSemifinal, 1, 0, 1, 0, 1, false, false},
    {"final, leading in period 2", kChampRoundFinal, 2, 1, 2, 0, 1, false, false},
    {"bronze game, leading in period 3", kChampRoundBronze, 1, 0, 3, 0, 6, true, false},
    {"final, leading in overtime", kChampRoundFinal, 1, 0, 4, 0, 6, true, false},
    {"semi-final, leading in period 1, pads", kChampRoundSemifinal, 1, 0, 1, 1, 12, false, true},
    {"final, leading in period 3, pads", kChampRoundFinal, 1, 0, 3, 1, 12, true, false},
};

class OpponentAimTest : public PuckTest, public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentAimTest, TheSituationDecidesTheAim)
{
    const OpponentCase& c = GetParam();
    // The whole situation is written before the first shot, so that all 400 are drawn under the
    // same one.
    prefs().champRound = c.round;
    prefs().team1Goals = c.userGoals;
    prefs().team2Goals = c.opponentGoals;
    prefs().periodNum = c.period;
    prefs().pads = c.pads;
    std::vector<Aim> aims = shots(&Puck::shootGoalie, 400);

    float half = (x2() - x1()) / 2;
    // An inset of 12 at scale 0.8 moves each limit 9.6 scene units inside its post, while 0 moves
    // it half a goal width outside.
    float xLo = c.xInset == 0 ? x1() - half : (c.xInset == 1 ? x1() : x1() + c.xInset * gs());
    float xHi = c.xInset == 0 ? x2() + half : (c.xInset == 1 ? x2() : x2() - c.xInset * gs());
    expectSpread(xs(aims), xLo, xHi);
    float yLo = c.upper ? mid() : y1();
    // The top margin stays at 6 goal units even in the rows whose x inset is 12.
    float yHi = c.upper ? y2() - 6 * gs() : y2();
    std::vector<float> heights = levels(aims);
    EXPECT_GE(*std::min_element(heights.begin(), heights.end()), yLo);
    EXPECT_LT(*std::max_element(heights.begin(), heights.end()), yHi);
    float lowest = *std::min_element(heights.begin(), heights.end());
    // Only the foot of the height range has to be reached; the top is just a limit.
    EXPECT_LT(lowest, yLo + (yHi - yLo) / 10);
    // Spread over the range, not piled up at its foot.
    EXPECT_LT(std::count(heights.begin(), heights.end(), lowest), 40);

    // Low shots reach at most 24 % of the goal's height; lowered, they are about
    // half + half × 24 % of all, else about 24 % (none in the upper half).
    float lowLine = y1() + (y2() - y1()) * 0.24f;
    // One unit of slack above the line keeps a shot that lies right on it from being lost to
    // rounding.
    double low = double(std::count_if(heights.begin(), heights.end(), [&](float h) { return h <= lowLine + 1; }));
    double share = low / double(heights.size());
    // The expected share is 0.5 + 0.5 × 0.24 = 0.62 here, and 0.24 or 0 in the other branch, so
    // the limits leave room for chance and still keep the two apart.
    if (c.lowered) {
        EXPECT_GT(share, 0.5);
        EXPECT_LT(share, 0.75);
    } else {
        EXPECT_LT(share, 0.35);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, OpponentAimTest, ::testing::ValuesIn(kOpponentCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "semi-final, level" becomes "semi_final__level". Two rows
                             // must not become equal by this.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST_F(PuckTest, PassesComeFromTheirDirectionsAndAnUntouchedOneEndsAtRest)
{
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        mPuck->assistForward();
        int direction = mPuck->getDirection();
        seen.insert(direction);
        SCOPED_TRACE(direction);
        stage::Vec2 from = mPuck->getSprite()->getPosition();
        // Half the picture's width: a horizontal pass starts and ends with the puck just outside
        // the 720 units of the layout.
        float half = mPuck->getSprite()->getContentSize().width / 2;
        if (isVerticalPass(direction)) {
            // The start is drawn from a band 100 units wide: 100 to 200 for a pass down from the
            // left, 500 to 600 for the other vertical one.
            float left = direction == kPassDownLeft ? 100 : 500;
            EXPECT_GE(from.x, left * mStage.sx);
            EXPECT_LT(from.x, (left + 100) * mStage.sx);
            EXPECT_FLOAT_EQ(from.y, 280 * mStage.sy);
            // A vertical pass grows from nothing to full scale on its way down, while a horizontal
            // one has its full scale from the start.
            EXPECT_EQ(mPuck->getSprite()->getScale(), 0);
        } else {
            float start = direction == kPassLeftToRight ? -half : 720 + half;
            EXPECT_FLOAT_EQ(from.x, start * mStage.sx);
            EXPECT_FLOAT_EQ(from.y, 100 * mStage.sy);
            EXPECT_FLOAT_EQ(mPuck->getSprite()->getScale(), mStage.s);
        }
        EXPECT_EQ(mPuck->getState(), kPuckPassing);
        // One frame of two seconds outlasts the pass, and nothing touches the puck meanwhile.
        mStage.frames(1, 2.0f);
        EXPECT_EQ(mPuck->getState(), kPuckAtRest);
        EXPECT_EQ(mRecorder.take(), "C ");
        stage::Vec2 to = mPuck->getSprite()->getPosition();
        if (isVerticalPass(direction)) {
            EXPECT_GE(to.x, 290 * mStage.sx);
            EXPECT_LT(to.x, 450 * mStage.sx);
            EXPECT_NEAR(to.y, -33 * mStage.sy, 1e-3);
            EXPECT_FLOAT_EQ(mPuck->getSprite()->getScale(), mStage.s);
        } else {
            float end = direction == kPassLeftToRight ? 720 + half : -half;
            EXPECT_NEAR(to.x, end * mStage.sx, 1e-3);
        }
    }
    // Forty passes are enough for all four directions to turn up with the fixture's seed.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PuckTest, TheOpponentShootsOneSecondAfterTheSetUpUnlessThePuckIsPaused)
{
    mPuck->assistGoalie();
    float width = x2() - x1();
    // The set-up may lie up to a whole goal width outside either post.
    EXPECT_GE(mPuck->getSprite()->getPosition().x, int(x1() - width));
    EXPECT_LT(mPuck->getSprite()->getPosition().x, int(x2() + width));
    EXPECT_FLOAT_EQ(mPuck->getSprite()->getPosition().y, 20 * mStage.sy);
    mStage.frames(30);
    mPuck->pause();
    // Two seconds' worth of frames while paused must not count towards the delay.
    mStage.frames(120);
    EXPECT_EQ(mPuck->getState(), kPuckPassing);
    mPuck->resume();
    // With the 30 frames before the pause this makes 59, one short of a second; the next two take
    // it past the second, with a frame to spare for rounding.
    mStage.frames(29);
    EXPECT_EQ(mPuck->getState(), kPuckPassing);
    mStage.frames(2);
    EXPECT_EQ(mPuck->getState(), kPuckShot);
    EXPECT_EQ(mRecorder.take(), "");
}

TEST_F(PuckTest, ReboundsKeepTheShotStateUntilTheyEnd)
{
    struct Case {
        const char* name;
        float fromX;
        // The lambdas capture nothing, so they convert to a plain function pointer, and calls with
        // and without an argument fit one table.
        void (*bounce)(Puck*);
        /// Where the rebound ends, in layout units, relative to the start for x when `relative`.
        float toX;
        float toY;
        bool relative;
        int z;
    };
    const Case cases[] = {
        {"back, from the left", 200, [](Puck* p) { p->bounceBack(); }, -50, -20, false, 5},
        {"back, from the right", 500, [](Puck* p) { p->bounceBack(); }, 720, -20, false, 5},
        {"off the goalie diving left", 360, [](Puck* p) { p->bounceGoalie(kGoalieLeft); }, -75, 180, true, 5},
        {"off the goalie diving right", 360, [](Puck* p) { p->bounceGoalie(kGoalieRight); }, 75, 180, true, 5},
        {"off the goalie down", 360, [](Puck* p) { p->bounceGoalie(kGoalieDown); }, 0, 180, true, 5},
        {"into the net", 360, [](Puck* p) { p->bounceInGoal(); }, 0, 270, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shot is taken only for its state. Its actions are then stopped and the puck placed
        // by hand, so that the rebound starts from a known point and no flight moves it as well.
        mPuck->shootForward();
        mPuck->getSprite()->stopAllActions();
        mPuck->getSprite()->setPosition(c.fromX * mStage.sx, 350 * mStage.sy);
        c.bounce(mPuck);
        // Five frames are too few to end a rebound: the state is still that of a shot and no end
        // has been reported.
        mStage.frames(5);
        EXPECT_EQ(mPuck->getState(), kPuckShot);
        EXPECT_EQ(mRecorder.take(), "");
        mStage.frames(1, 1.0f);
        EXPECT_EQ(mPuck->getState(), kPuckAtRest);
        EXPECT_EQ(mRecorder.take(), "C ");
        // Off a goalie diving left the puck goes from 360 to 360 - 75 = 285; a bounce back ends at
        // a fixed x, whatever the start.
        float x = c.relative ? c.fromX + c.toX : c.toX;
        EXPECT_NEAR(mPuck->getSprite()->getPosition().x, x * mStage.sx, 1e-3);
        EXPECT_NEAR(mPuck->getSprite()->getPosition().y, c.toY * mStage.sy, 1e-3);
        EXPECT_EQ(mPuck->getZOrder(), c.z);
    }
}


} // namespace

// The shop's figures follow from the aims the puck really draws: the box the professional stick's
// aims fill is smaller than the basic stick's by the stick's figure, and at professional pads the
// pads' share of the opponent's shots comes low.
TEST_F(PuckTest, TheShopsFiguresAreWhatTheAimsDo)
{
    auto aimArea = [this](int stickUses) {
        prefs().stick = stickUses;
        const std::vector<Aim> aims = shots(&Puck::shootForward, 500);
        const auto [xLo, xHi] = std::minmax_element(aims.begin(), aims.end(),
                                                    [](const Aim& a, const Aim& b) { return a.x < b.x; });
        const auto [yLo, yHi] = std::minmax_element(
            aims.begin(), aims.end(), [](const Aim& a, const Aim& b) { return a.hitLevel < b.hitLevel; });
        // The area of the smallest box around all the aims. With 500 shots its sides come close to
        // those of the range they are drawn from.
        return double(xHi->x - xLo->x) * double(yHi->hitLevel - yLo->hitLevel);
    };
    const double basic = aimArea(0);
    const double professional = aimArea(3);
    // If the professional box were a quarter of the basic one, this would give 75; the shop's
    // percentage may differ by 2 points.
    EXPECT_NEAR(100 * (1 - professional / basic), equipment::stickAimSmallerPercent(), 2);

    prefs().champRound = kChampRoundQualification;
    prefs().pads = 2;
    const std::vector<float> heights = levels(shots(&Puck::shootGoalie, 800));
    // A low shot tops out at the highest low line; a shot drawn over the whole height lies under
    // that line too, as often as the line is high.
    const float line = (kLowShotLowestPercent + kLowShotPercentDraws - 1) / 100.0f;
    // Counts both kinds of shot under the line, since the height alone does not tell a lowered
    // shot from one that happened to be low.
    const double under = double(std::count_if(heights.begin(), heights.end(),
                                               [&](float h) { return h <= y1() + (y2() - y1()) * line + 1; }));
    const double low = equipment::lowShotPercent() / 100.0;
    // The lowered shots all lie under the line, and of the rest a part equal to the line does. A
    // share of 0.5 and a line of 0.24 would give 0.5 + 0.5 × 0.24 = 0.62.
    EXPECT_NEAR(under / double(heights.size()), low + (1 - low) * line, 0.06);
}
