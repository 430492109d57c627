#include "core/Statistics.h"

#include "core/MatchClock.h"
#include "core/Preferences.h"

namespace {

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

float savesPercentage(int saves, int shotsOnGoal)
{
    if (shotsOnGoal == 0) {
        return 100.0f;
    }
    return static_cast<float>(saves) / static_cast<float>(shotsOnGoal) * 100.0f;
}

} // namespace

Statistics Statistics::sInstance;

Statistics* Statistics::sharedStatistics()
{
    return &sInstance;
}

void Statistics::initGameStatistics()
{
    Preferences& p = prefs();
    p.team1Shots = p.team2Shots = 0;
    p.team1Goals = p.team2Goals = 0;
    p.team1Saves = p.team2Saves = 0;
    p.team1Attempts = p.team2Attempts = 0;
    p.team1ShotsOnGoal = p.team2ShotsOnGoal = 0;
    p.periodNum = 1;
    for (int period = 0; period < 4; ++period) {
        p.team1GoalsInPeriod[period] = 0;
        p.team2GoalsInPeriod[period] = 0;
    }
    p.periodTimer = kPeriodClock;
}

bool Statistics::userWon() const
{
    return prefs().team1Goals > prefs().team2Goals;
}

float Statistics::calculateTeam1SavesPercentage() const
{
    return savesPercentage(prefs().team1Saves, prefs().team2ShotsOnGoal);
}

float Statistics::calculateTeam2SavesPercentage() const
{
    return savesPercentage(prefs().team2Saves, prefs().team1ShotsOnGoal);
}

void Statistics::incrementTeam1Goals()
{
    ++prefs().team1Goals;
    ++prefs().userTotalGoals;
}

void Statistics::incrementTeam1Shots() { ++prefs().team1Shots; }
void Statistics::incrementTeam1Saves() { ++prefs().team1Saves; }
void Statistics::incrementTeam1Attempts() { ++prefs().team1Attempts; }
void Statistics::incrementTeam1ShotsOnGoal() { ++prefs().team1ShotsOnGoal; }
void Statistics::incrementTeam2Goals() { ++prefs().team2Goals; }
void Statistics::incrementTeam2Shots() { ++prefs().team2Shots; }
void Statistics::incrementTeam2Saves() { ++prefs().team2Saves; }
void Statistics::incrementTeam2Attempts() { ++prefs().team2Attempts; }
void Statistics::incrementTeam2ShotsOnGoal() { ++prefs().team2ShotsOnGoal; }
