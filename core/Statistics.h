#pragma once

#include "core/ShotRecord.h"

#include <vector>

/// The counters of the current match, over the one Preferences record: reset at a match start,
/// counted by the match scene, read by the screens after it. Holds no state of its own.
class Statistics {
public:
    static Statistics* sharedStatistics();

    /// Zeroes the ten shot/goal/save/attempt counters and the per-period goals, empties the
    /// shot record, sets period 1 and a full period clock (kPeriodClock). The teams and the
    /// championship stay as they are.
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

    /// Adds a judged shot to the match's shot record ("shotMapCount", "shotMap0" …), which lives
    /// in the saved record so that it spans the match's periods (a scene each). Beyond
    /// kShotRecordCapacity shots the record stays as it is.
    void recordShot(const ShotRecord& shot);
    /// The match's shots so far, in the order they were judged.
    std::vector<ShotRecord> recordedShots() const;

private:
    Statistics() = default;
    static Statistics sInstance;
};
