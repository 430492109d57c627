/*
 * Turns the finished match held in Preferences into lifetime totals, medals and achievements.
 * reportScore() and reportAchievements() both add to stored counts, so a second call for the same
 * match would count it twice. The counts are kept without game services too, while achievements
 * are looked at only when those are present.
 */
#include "core/ScoreController.h"

#include "core/AchievementLadders.h"
#include "core/Achievements.h"
#include "core/ChampRound.h"
#include "core/CountLimits.h"
#include "core/Preferences.h"
#include "online/Gamecenter.h"

namespace {

bool userWon(const Preferences& p)
{
    return p.team1Goals > p.team2Goals;
}

// Every match reports what it reached to the host again; the game's own record announces only
// the first time.
void reportReached(int category)
{
    Gamecenter::reportAchievement(category, 100.0);
    unlockAchievement(category);
}

// Reports each achievement of the ladder up to the first threshold that is not reached.
void reportLadder(int value, const int (&thresholds)[3], const int (&categories)[3])
{
    // The thresholds must ascend, since the first one not reached ends the loop: with 100, 500 and
    // 1000, a value of 600 reports two achievements.
    for (int i = 0; i < 3 && value >= thresholds[i]; ++i) {
        reportReached(categories[i]);
    }
}

} // namespace

int ScoreController::getUserScore()
{
    const Preferences& p = *Preferences::sharedPreferences();
    // A 5:2 win gives 30, a 2:5 loss -30.
    return (p.team1Goals - p.team2Goals) * 10;
}

void ScoreController::reportScore()
{
    Preferences& p = *Preferences::sharedPreferences();
    if (userWon(p)) {
        addToCount(p.userTotalScoreBeginner, getUserScore());
        if (Gamecenter::hasGameCenter()) {
            Gamecenter::reportScore(p.userTotalScoreBeginner, Gamecenter::kLeaderboardBeginner);
        }
        if (p.champRound == kChampRoundBronze) {
            addToCount(p.bronze, 1);
        } else if (p.champRound == kChampRoundFinal) {
            addToCount(p.gold, 1);
        }
    } else if (p.champRound == kChampRoundFinal) {
        // Any final without a win lands here and brings silver; a bronze game without a win brings
        // no medal.
        addToCount(p.silver, 1);
    }
}

void ScoreController::reportAchievements()
{
    Preferences& p = *Preferences::sharedPreferences();
    bool won = userWon(p);
    // Counted before the ladder below is checked, so this match's shutout can already reach a
    // threshold.
    if (won && p.team2Goals == 0) {
        addToCount(p.userShutoutGames, 1);
    }
    if (!Gamecenter::hasGameCenter()) {
        return;
    }
    reportLadder(p.userTotalGoals, kGoalsLadder,
                 {Gamecenter::kAchievementGoals100, Gamecenter::kAchievementGoals500,
                  Gamecenter::kAchievementGoals1000});
    reportLadder(p.userShutoutGames, kShutoutsLadder,
                 {Gamecenter::kAchievementShutouts1, Gamecenter::kAchievementShutouts10,
                  Gamecenter::kAchievementShutouts30});
    if (p.champRound == kChampRoundFinal) {
        reportReached(won ? Gamecenter::kAchievementWorldCup : Gamecenter::kAchievementSilver);
    } else if (p.champRound == kChampRoundBronze && won) {
        reportReached(Gamecenter::kAchievementBronze);
    }
}
