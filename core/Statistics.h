#pragma once

/// The counters of the current match, over the one Preferences record: reset at a match start,
/// counted by the match scene, read by the screens after it. Holds no state of its own.
class Statistics {
public:
    static Statistics* sharedStatistics();

    /// Zeroes the ten shot/goal/save/attempt counters and the per-period goals, sets period 1
    /// and a full period clock (kPeriodClock). The teams and the championship stay as they are.
    void initGameStatistics();
    /// The user has more goals than the opponent.
    bool userWon() const;
    /// The user's goalie's saves per opponent shot on goal, in percent; 100 with no shot on goal.
    float calculateTeam1SavesPercentage() const;
    /// The opponent goalie's saves per user shot on goal, in percent; 100 with no shot on goal.
    float calculateTeam2SavesPercentage() const;

    /// Also counts the goal in "userTotalGoals".
    void incrementTeam1Goals();
    void incrementTeam1Shots();
    void incrementTeam1Saves();
    void incrementTeam1Attempts();
    void incrementTeam1ShotsOnGoal();
    void incrementTeam2Goals();
    void incrementTeam2Shots();
    void incrementTeam2Saves();
    void incrementTeam2Attempts();
    void incrementTeam2ShotsOnGoal();

private:
    Statistics() = default;
    static Statistics sInstance;
};
