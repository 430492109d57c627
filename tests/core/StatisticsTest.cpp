/*
 * Checks the match statistics, which live in the shared preferences record and are changed through
 * the Statistics singleton. initGameStatistics() prepares the record for a match, the increment
 * methods count events, and the percentages and the winner are worked out from those counters.
 * Because the tests write and read the record directly, they see exactly the fields the singleton
 * uses.
 */
#include "core/Statistics.h"

#include "tests/support/GameTest.h"

using StatisticsTest = GameTest;

TEST_F(StatisticsTest, NewMatchKeepsTeamsAndChampionship)
{
    Preferences& p = prefs();
    p.team1 = 4;
    p.team2 = 11;
    p.champRound = 3;
    p.quarterTeam[2] = 7;
    p.team1Goals = 3;
    p.team2ShotsOnGoal = 9;
    p.team1GoalsInPeriod[3] = 1;
    p.periodNum = 4;
    p.periodTimer = 12;
    p.userTotalGoals = 50;
    Statistics::sharedStatistics()->initGameStatistics();

    Preferences expected = Preferences(p);
    expected.team1Goals = 0;
    expected.team2ShotsOnGoal = 0;
    expected.team1GoalsInPeriod[3] = 0;
    // A new match begins in period 1 with a full period timer of 1200; the counters set above go
    // back to 0.
    expected.periodNum = 1;
    expected.periodTimer = 1200;
    EXPECT_TRUE(p == expected);
}

TEST_F(StatisticsTest, SavesPercentages)
{
    struct Case {
        int saves;
        int shotsOnGoal;
        float expected;
    };
    // Without a shot on goal the result is 100 rather than a division by zero; 3 saves from 4
    // shots give 75.
    const Case cases[] = {{0, 0, 100.0f}, {3, 4, 75.0f}, {0, 5, 0.0f}, {2, 3, 200.0f / 3.0f}};
    Statistics* stats = Statistics::sharedStatistics();
    for (const Case& c : cases) {
        // Saves are measured against the other team's shots on goal, so the fields are paired
        // crosswise.
        prefs().team1Saves = c.saves;
        prefs().team2ShotsOnGoal = c.shotsOnGoal;
        prefs().team2Saves = c.saves;
        prefs().team1ShotsOnGoal = c.shotsOnGoal;
        EXPECT_FLOAT_EQ(stats->calculateTeam1SavesPercentage(), c.expected);
        EXPECT_FLOAT_EQ(stats->calculateTeam2SavesPercentage(), c.expected);
    }
}

TEST_F(StatisticsTest, CountersAndTheWinner)
{
    Statistics* stats = Statistics::sharedStatistics();
    stats->initGameStatistics();
    stats->incrementTeam1Goals();
    stats->incrementTeam1Goals();
    stats->incrementTeam2Goals();
    stats->incrementTeam1Shots();
    stats->incrementTeam1Saves();
    stats->incrementTeam1Attempts();
    stats->incrementTeam1ShotsOnGoal();
    stats->incrementTeam2Shots();
    stats->incrementTeam2Saves();
    stats->incrementTeam2Attempts();
    stats->incrementTeam2ShotsOnGoal();
    const Preferences& p = prefs();
    EXPECT_EQ(p.team1Goals, 2);
    // Goals of team 1 also count towards the user's running total; the goal of team 2 does not, so
    // this is 2 and not 3.
    EXPECT_EQ(p.userTotalGoals, 2);
    EXPECT_EQ(p.team2Goals, 1);
    for (int counter : {p.team1Shots, p.team1Saves, p.team1Attempts, p.team1ShotsOnGoal, p.team2Shots, p.team2Saves,
                        p.team2Attempts, p.team2ShotsOnGoal}) {
        EXPECT_EQ(counter, 1);
    }
    EXPECT_TRUE(stats->userWon());
    // This makes it 2-2, and a draw does not count as a win.
    stats->incrementTeam2Goals();
    EXPECT_FALSE(stats->userWon());
}
