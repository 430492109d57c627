/*
 * Checks three stages in the life of a recorded shot: packing it into one integer and back,
 * counting a list of shots into a tally for one side, and collecting the shots of a match in the
 * shared statistics. The first two work on plain values built by the shot helper. The last goes
 * through the process-wide statistics and preferences, so it clears the match before recording and
 * puts the preferences back to their initial values at the end.
 */
#include "core/ShotRecord.h"

#include "core/Preferences.h"
#include "core/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

ShotRecord shot(bool byUser, ShotResult result, float across, float up)
{
    ShotRecord record;
    record.byUser = byUser;
    record.result = result;
    record.across = across;
    record.up = up;
    return record;
}

} // namespace

TEST(ShotRecordTest, AStoredShotReadsBackWithItsSideResultAndPlace)
{
    const struct {
        ShotRecord shot;
        ShotRecord read;
    } cases[] = {
        {shot(true, ShotResult::kGoal, 0.5f, 0.25f), shot(true, ShotResult::kGoal, 0.5f, 0.25f)},
        {shot(false, ShotResult::kSave, 0.0124f, 0.999f), shot(false, ShotResult::kSave, 0.012f, 0.999f)},
        {shot(true, ShotResult::kFrame, 1.0f, 0.6f), shot(true, ShotResult::kFrame, 1.0f, 0.6f)},
        {shot(false, ShotResult::kWide, -0.75f, 1.04f), shot(false, ShotResult::kWide, -0.75f, 1.04f)},
        // Beyond what the code keeps, a place stays on its side at the edge.
        {shot(true, ShotResult::kWide, 12.0f, -3.0f), shot(true, ShotResult::kWide, 8.999f, -1.0f)},
        {shot(false, ShotResult::kGoal, NAN, 0.5f), shot(false, ShotResult::kGoal, 0.0f, 0.5f)},
    };
    for (const auto& c : cases) {
        const int code = encodeShot(c.shot);
        EXPECT_GE(code, 0);
        EXPECT_LE(code, kShotCodeLimit);
        const ShotRecord read = decodeShot(code);
        EXPECT_EQ(read.byUser, c.read.byUser) << code;
        EXPECT_EQ(read.result, c.read.result) << code;
        // The expected places are written in thousandths, and 0.0006 is just over half such a
        // step: a place rounded to the nearest thousandth passes, one that is a whole step off
        // fails.
        EXPECT_NEAR(read.across, c.read.across, 0.0006f) << code;
        EXPECT_NEAR(read.up, c.read.up, 0.0006f) << code;
    }
    // Any number the store lets through is some shot.
    for (int code : {0, 1, kShotCodeLimit, -5, 2000000000}) {
        // Decoding has to cope with numbers encodeShot would not give, such as -5, because a code
        // can come from the store.
        const ShotRecord read = decodeShot(code);
        EXPECT_GE(read.across, -1.0f);
        EXPECT_LE(read.up, 9.0f);
    }
}

TEST(ShotRecordTest, TalliesCountEachSidesShotsAndTheGoaliesSavesAsTheStatisticsDo)
{
    const std::vector<ShotRecord> shots = {
        shot(true, ShotResult::kGoal, 0.5f, 0.5f),   shot(true, ShotResult::kSave, 0.5f, 0.5f),
        shot(true, ShotResult::kFrame, 0.0f, 0.5f),  shot(true, ShotResult::kWide, 1.3f, 0.2f),
        shot(false, ShotResult::kSave, 0.4f, 0.1f),  shot(false, ShotResult::kSave, 0.6f, 0.1f),
        shot(false, ShotResult::kGoal, 0.2f, 0.8f),
    };
    const ShotTally user = tallyShots(shots, true);
    // Goal, save and frame count as on goal and the wide shot does not, so four shots give three
    // on goal. Scoring is measured against all shots: 1 of 4 is 25 percent.
    EXPECT_EQ(user.shots, 4);
    EXPECT_EQ(user.onGoal, 3);
    EXPECT_EQ(user.goals, 1);
    EXPECT_EQ(user.scoringPercent(), 25);
    // The opponent's goalie stopped two of three, the frame counted as a save.
    EXPECT_EQ(user.savePercent(), 66);
    // Two of three is 66.67 percent, cut to 66 and not rounded to 67, so that both ways of showing
    // the figure agree.
    EXPECT_EQ(user.savePercent(), int(savesPercentage(2, 3)));
    const ShotTally opponent = tallyShots(shots, false);
    EXPECT_EQ(opponent.scoringPercent(), 33);
    EXPECT_EQ(opponent.savePercent(), 66);
    // With no shots there is nothing to divide by: no goals scored reads as 0 percent, no goals
    // let in as 100.
    const ShotTally none = tallyShots({}, true);
    EXPECT_EQ(none.scoringPercent(), 0);
    EXPECT_EQ(none.savePercent(), 100);
}

TEST(ShotRecordTest, TheMatchsRecordFillsUpToItsCapacityAndEmptiesWhenAMatchStarts)
{
    Statistics& statistics = *Statistics::sharedStatistics();
    statistics.initGameStatistics();
    for (int i = 0; i < kShotRecordCapacity + 5; ++i) {
        statistics.recordShot(shot(i % 2 == 0, ShotResult(i % 4), float(i) / 100, 0.5f));
    }
    const std::vector<ShotRecord> shots = statistics.recordedShots();
    ASSERT_EQ(int(shots.size()), kShotRecordCapacity);
    EXPECT_EQ(prefs().shotMapCount, kShotRecordCapacity);
    // Shows that the five shots too many are dropped and do not push out the oldest. Shot 3 is the
    // opponent's with result 3; had the list moved on by five, this place would hold shot 8, the
    // user's with result 0.
    EXPECT_EQ(shots[3].result, ShotResult::kWide);
    EXPECT_FALSE(shots[3].byUser);
    EXPECT_NEAR(shots[159].across, 1.59f, 0.0006f);

    statistics.initGameStatistics();
    EXPECT_TRUE(statistics.recordedShots().empty());
    // The stored codes are wiped too, not just the count.
    EXPECT_EQ(prefs().shotMap[0], 0);
    prefs().resetToInitialValues();
}
