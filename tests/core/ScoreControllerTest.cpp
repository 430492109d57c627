/*
 * Checks the score, medals and achievements that ScoreController derives from the goals of a
 * finished match. finish() puts the round and the goals into the shared record and runs both
 * reports. The tests then compare the record's totals and the calls made to the host, which
 * hostjournal::take() hands over as text and clears. Cases run in a loop reset the record first,
 * because medals and totals add up.
 */
#include "core/ScoreController.h"

#include "online/Gamecenter.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScoreControllerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // Drops any calls logged during set-up, so the first comparison sees only the match's own.
        hostjournal::take();
    }

    static void finish(int round, int userGoals, int opponentGoals)
    {
        prefs().champRound = round;
        prefs().team1Goals = userGoals;
        prefs().team2Goals = opponentGoals;
        // The score is reported first, and the expected texts rely on it: the reportScore line
        // stands ahead of the achievement lines.
        ScoreController::reportScore();
        ScoreController::reportAchievements();
    }

    static std::string achievement(int category)
    {
        return std::string("GameCenter.reportAchievement(") + Gamecenter::getAchievementByCategory(category) + ")\n";
    }
};

} // namespace

TEST_F(ScoreControllerTest, TheScoreIsTheGoalDifferenceTimesTen)
{
    struct Case {
        int user, opponent, score;
    };
    for (Case c : {Case{3, 1, 20}, Case{0, 2, -20}, Case{4, 4, 0}}) {
        prefs().team1Goals = c.user;
        prefs().team2Goals = c.opponent;
        // A lost match gives a negative score, (0 - 2) * 10 = -20, though only a win adds to the
        // total in the record.
        EXPECT_EQ(ScoreController::getUserScore(), c.score);
    }
}

TEST_F(ScoreControllerTest, AShutoutWinOutsideThePlayOffsAddsScoreAndAShutout)
{
    finish(1, 4, 0);
    EXPECT_EQ(prefs().userTotalScoreBeginner, 40);
    EXPECT_EQ(prefs().userShutoutGames, 1);
    EXPECT_EQ(prefs().gold + prefs().silver + prefs().bronze, 0);
    EXPECT_EQ(hostjournal::take(), std::string("GameCenter.reportScore(40, ") + COM_VANTOR_BRIMFROST_BEGINNER +
                                       ")\n" + achievement(Gamecenter::kAchievementShutouts1));
}

TEST_F(ScoreControllerTest, MedalsAndTheirAchievementsFollowTheRoundAndTheResult)
{
    struct Case {
        int round, user, opponent;
        int gold, silver, bronze;
        int achievement; // -1 for none
    };
    // Round 4 gives gold for a win and silver for a loss, round 5 bronze for a win only, and the
    // other rounds no medal. The opponent scores in every row, so no shutout line joins the
    // expected calls.
    const Case cases[] = {
        {4, 3, 2, 1, 0, 0, Gamecenter::kAchievementWorldCup},
        {4, 2, 3, 0, 1, 0, Gamecenter::kAchievementSilver},
        {5, 2, 1, 0, 0, 1, Gamecenter::kAchievementBronze},
        {5, 1, 2, 0, 0, 0, -1},
        {3, 1, 2, 0, 0, 0, -1},
        {2, 5, 1, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " " << c.user << "-" << c.opponent);
        prefs().resetToInitialValues();
        hostjournal::take();
        finish(c.round, c.user, c.opponent);
        EXPECT_EQ(prefs().gold, c.gold);
        EXPECT_EQ(prefs().silver, c.silver);
        EXPECT_EQ(prefs().bronze, c.bronze);
        bool won = c.user > c.opponent;
        EXPECT_EQ(prefs().userTotalScoreBeginner, won ? (c.user - c.opponent) * 10 : 0);
        std::string expected;
        if (won) {
            expected = "GameCenter.reportScore(" + std::to_string((c.user - c.opponent) * 10) + ", " +
                       COM_VANTOR_BRIMFROST_BEGINNER + ")\n";
        }
        if (c.achievement >= 0) {
            expected += achievement(c.achievement);
        }
        EXPECT_EQ(hostjournal::take(), expected);
    }
}

TEST_F(ScoreControllerTest, GoalAndShutoutLaddersReportEveryReachedStepAgain)
{
    struct Case {
        int totalGoals, shutoutsBefore;
        std::string expected;
    };
    // Goals step at 100, 500 and 1000, shutouts at 1, 10 and 30, and each step at or below the
    // total is reported: 600 goals and 40 shutouts give two lines and three.
    const Case cases[] = {
        {99, 0, ""},
        {100, 0, achievement(Gamecenter::kAchievementGoals100)},
        {1200, 0,
         achievement(Gamecenter::kAchievementGoals100) + achievement(Gamecenter::kAchievementGoals500) +
             achievement(Gamecenter::kAchievementGoals1000)},
        {0, 9, achievement(Gamecenter::kAchievementShutouts1)},
        {0, 10,
         achievement(Gamecenter::kAchievementShutouts1) + achievement(Gamecenter::kAchievementShutouts10)},
        {600, 40,
         achievement(Gamecenter::kAchievementGoals100) + achievement(Gamecenter::kAchievementGoals500) +
             achievement(Gamecenter::kAchievementShutouts1) + achievement(Gamecenter::kAchievementShutouts10) +
             achievement(Gamecenter::kAchievementShutouts30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.totalGoals << " goals, " << c.shutoutsBefore << " shutouts");
        // The second pass starts from the same totals and must log the same lines again.
        for (int match = 0; match < 2; ++match) {
            prefs().resetToInitialValues();
            // finish() sets the goals of the match without adding them to this total, so the row
            // of 99 stays below 100 although the user scores once.
            prefs().userTotalGoals = c.totalGoals;
            prefs().userShutoutGames = c.shutoutsBefore;
            // A lost match: only the ladders report, and no shutout is counted.
            finish(2, 1, 3);
            EXPECT_EQ(prefs().userShutoutGames, c.shutoutsBefore);
            EXPECT_EQ(hostjournal::take(), c.expected);
        }
    }
}
