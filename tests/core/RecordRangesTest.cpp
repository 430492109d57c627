/*
 * Checks that Preferences::read() brings stored numbers back into the ranges the game can produce,
 * and that counts at their upper limit do not overflow. The first two tests write raw values under
 * the store's keys, flush, read and compare the record. The last one plays a whole match on a
 * record whose totals already stand at INT_MAX, then stores it and reads it back.
 */
#include "core/ChampionshipDamage.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/ScoreController.h"
#include "core/Statistics.h"

#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/support/GameTest.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>

namespace {

using RecordRangesTest = GameTest;

struct StoredInt {
    const char* key;
    int stored;
    int expected;
    // A function and not a pointer to member, because a pointer to member cannot name one element
    // of an array such as roundRobinTeam[3]. The lambdas of FIELD capture nothing and so convert
    // to this type.
    int (*field)(const Preferences&);
};

#define FIELD(expression) [](const Preferences& p) { return p.expression; }

} // namespace

TEST_F(RecordRangesTest, StoredValuesOutsideWhatTheGameReachesAreMendedToTheNearestAndTheFileKept)
{
    // Counts such as coins are bounded only from below, so INT_MAX stays while -5 becomes 0.
    // Fields with a top go to the nearer end: champRound 99 becomes 5, team1 40 becomes 15, and a
    // match's goals stop at 9999.
    const StoredInt cases[] = {
        {"coins", INT_MAX, INT_MAX, FIELD(coins)},
        {"coins", -5, 0, FIELD(coins)},
        {"coins", INT_MIN, 0, FIELD(coins)},
        {"stick", -1, 0, FIELD(stick)},
        {"pads", INT_MIN, 0, FIELD(pads)},
        {"gold", -3, 0, FIELD(gold)},
        {"silver", INT_MAX, INT_MAX, FIELD(silver)},
        {"bronze", -1, 0, FIELD(bronze)},
        {"champRound", 99, 5, FIELD(champRound)},
        {"champRound", -1, 0, FIELD(champRound)},
        {"matchRound", 6, 5, FIELD(matchRound)},
        {"team1", 40, 15, FIELD(team1)},
        {"team1", -2, 0, FIELD(team1)},
        {"team1Goals", INT_MAX, 9999, FIELD(team1Goals)},
        {"team2Goals", -7, 0, FIELD(team2Goals)},
        {"duration", 3, 2, FIELD(duration)},
        {"periodNum", 9, 4, FIELD(periodNum)},
        {"lang", -1, 0, FIELD(lang)},
        {"roundRobinTeam3", 16, 15, FIELD(roundRobinTeam[3])},
        {"quarterTeam5Score", -1, 0, FIELD(quarterTeamScore[5])},
        {"team2Goals4", INT_MAX, 9999, FIELD(team2GoalsInPeriod[3])},
        {"userTotalGoals", -100, 0, FIELD(userTotalGoals)},
        {"userTotalScoreBeginner", INT_MAX, INT_MAX, FIELD(userTotalScoreBeginner)},
    };
    for (const StoredInt& c : cases) {
        stage::UserDefault::getInstance()->setIntegerForKey(c.key, c.stored);
        ASSERT_TRUE(stage::UserDefault::getInstance()->flush());
        Preferences::read();
        EXPECT_EQ(c.field(prefs()), c.expected) << c.key << " stored as " << c.stored;
    }
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(stage::FileUtils::getInstance()->getWritablePath())) {
        // Searching backwards from position 0 matches only at the start of the name, and a match
        // adds 1.
        kept += entry.path().filename().string().rfind("UserDefault.sqlite.repaired-", 0) == 0;
    }
    EXPECT_GT(kept, 0) << "the file as it was is kept aside";
}

TEST_F(RecordRangesTest, AClockThatIsNotANumberOrOutOfItsPeriodIsMended)
{
    // NaN fails every ordered comparison, so a clamp that only asks whether a value is below or
    // above its bounds would let it through.
    for (const auto& [stored, expected] : {std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           std::pair{std::numeric_limits<float>::infinity(), 1200.0f},
                                           std::pair{-3.5f, 0.0f}, std::pair{612.5f, 612.5f}}) {
        stage::UserDefault::getInstance()->setFloatForKey("periodTimer", stored);
        ASSERT_TRUE(stage::UserDefault::getInstance()->flush());
        Preferences::read();
        EXPECT_EQ(prefs().periodTimer, expected) << "stored " << stored;
    }
}

TEST_F(RecordRangesTest, CountsAtTheLimitStayThereThroughAMatch)
{
    stage::UserDefault* store = stage::UserDefault::getInstance();
    for (const char* key : {"coins", "gold", "userTotalGoals", "userTotalScoreBeginner", "userShutoutGames"}) {
        store->setIntegerForKey(key, INT_MAX);
    }
    ASSERT_TRUE(store->flush());
    Preferences::read();

    // A won final, 5-0: goals, coins, the score and the medal all at their limits already.
    prefs().champRound = 4;
    Statistics& statistics = *Statistics::sharedStatistics();
    for (int goal = 0; goal < 5; ++goal) {
        statistics.incrementTeam1Goals();
        GameEngine::getInstance()->rewardCoinsScore();
    }
    // A 5-0 win is worth 50 points, and adding them to a total at INT_MAX without a limit would be
    // signed overflow.
    ScoreController::reportScore();
    ScoreController::reportAchievements();
    Preferences::write();
    reopenStore();
    Preferences::read();
    EXPECT_EQ(prefs().coins, INT_MAX);
    EXPECT_EQ(prefs().gold, INT_MAX);
    EXPECT_EQ(prefs().userTotalGoals, INT_MAX);
    EXPECT_EQ(prefs().userTotalScoreBeginner, INT_MAX);
    EXPECT_EQ(prefs().userShutoutGames, INT_MAX);
    // The match's own count did move, so the totals were not left alone for want of goals.
    EXPECT_EQ(prefs().team1Goals, 5);
}
