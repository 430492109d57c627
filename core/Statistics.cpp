/*
 * Reads and changes the current match's counters directly in the shared Preferences record, so
 * they are saved and restored along with it. initGameStatistics() has to run before a match's
 * first count, or the previous match's numbers carry on. Shots are stored as codes through
 * encodeShot() and rebuilt by decodeShot() when asked for.
 */
#include "core/Statistics.h"

#include "core/CountLimits.h"
#include "core/MatchClock.h"
#include "core/Preferences.h"

namespace {

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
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
    // The count decides how many codes are read back; the codes are zeroed as well, so none of the
    // old match stays in the record.
    p.shotMapCount = 0;
    for (int& code : p.shotMap) {
        code = 0;
    }
}

bool Statistics::userWon() const
{
    return prefs().team1Goals > prefs().team2Goals;
}

float Statistics::calculateTeam1SavesPercentage() const
{
    // Saves are set against the other side's shots on goal: 18 saves from 20 shots give 90.
    return savesPercentage(prefs().team1Saves, prefs().team2ShotsOnGoal);
}

float Statistics::calculateTeam2SavesPercentage() const
{
    return savesPercentage(prefs().team2Saves, prefs().team1ShotsOnGoal);
}

void Statistics::incrementTeam1Goals()
{
    addToCount(prefs().team1Goals, 1);
    // A lifetime total, which a new match does not reset.
    addToCount(prefs().userTotalGoals, 1);
}

void Statistics::incrementTeam1Shots() { addToCount(prefs().team1Shots, 1); }
void Statistics::incrementTeam1Saves() { addToCount(prefs().team1Saves, 1); }
void Statistics::incrementTeam1Attempts() { addToCount(prefs().team1Attempts, 1); }
void Statistics::incrementTeam1ShotsOnGoal() { addToCount(prefs().team1ShotsOnGoal, 1); }
void Statistics::incrementTeam2Goals() { addToCount(prefs().team2Goals, 1); }
void Statistics::incrementTeam2Shots() { addToCount(prefs().team2Shots, 1); }
void Statistics::incrementTeam2Saves() { addToCount(prefs().team2Saves, 1); }
void Statistics::incrementTeam2Attempts() { addToCount(prefs().team2Attempts, 1); }
void Statistics::incrementTeam2ShotsOnGoal() { addToCount(prefs().team2ShotsOnGoal, 1); }

void Statistics::recordShot(const ShotRecord& shot)
{
    Preferences& p = prefs();
    // The count comes from the saved record, so a negative one is turned away too before it can
    // index outside the array.
    if (p.shotMapCount < 0 || p.shotMapCount >= kShotRecordCapacity) {
        return;
    }
    p.shotMap[p.shotMapCount++] = encodeShot(shot);
}

std::vector<ShotRecord> Statistics::recordedShots() const
{
    const Preferences& p = prefs();
    std::vector<ShotRecord> shots;
    // The second bound keeps the reading inside the array if the count is above the capacity; a
    // negative count gives an empty list.
    for (int i = 0; i < p.shotMapCount && i < kShotRecordCapacity; ++i) {
        shots.push_back(decodeShot(p.shotMap[i]));
    }
    return shots;
}
