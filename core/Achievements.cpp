/*
 * Holds the catalogue of achievements and records which are unlocked. The category number is also
 * the index of the flag in the shared preferences, so it is checked against the range before any
 * flag is touched. A first unlock sets the flag in memory and then passes the category to the
 * announcer, if one is set and the platform does not show its own.
 */
#include "core/Achievements.h"

#include "core/Preferences.h"
#include "online/Gamecenter.h"

#include <utility>

namespace {

AchievementAnnouncer sAnnouncer;

bool knownCategory(int category)
{
    return category >= 0 && category < Gamecenter::kAchievementCount;
}

} // namespace

const std::vector<AchievementInfo>& achievementCatalogue()
{
    // Built on the first call and kept until the program ends, so the pointers from
    // findAchievement stay valid.
    static const std::vector<AchievementInfo> catalogue = {
        {Gamecenter::kAchievementGoals100, "achievement-goals-100.png", "LOC_ACHIEVEMENT_GOALS_100",
         "LOC_ACHIEVEMENT_GOALS_100_TEXT"},
        {Gamecenter::kAchievementGoals500, "achievement-goals-500.png", "LOC_ACHIEVEMENT_GOALS_500",
         "LOC_ACHIEVEMENT_GOALS_500_TEXT"},
        {Gamecenter::kAchievementGoals1000, "achievement-goals-1000.png", "LOC_ACHIEVEMENT_GOALS_1000",
         "LOC_ACHIEVEMENT_GOALS_1000_TEXT"},
        {Gamecenter::kAchievementShutouts1, "achievement-shutouts-1.png", "LOC_ACHIEVEMENT_SHUTOUTS_1",
         "LOC_ACHIEVEMENT_SHUTOUTS_1_TEXT"},
        {Gamecenter::kAchievementShutouts10, "achievement-shutouts-10.png", "LOC_ACHIEVEMENT_SHUTOUTS_10",
         "LOC_ACHIEVEMENT_SHUTOUTS_10_TEXT"},
        {Gamecenter::kAchievementShutouts30, "achievement-shutouts-30.png", "LOC_ACHIEVEMENT_SHUTOUTS_30",
         "LOC_ACHIEVEMENT_SHUTOUTS_30_TEXT"},
        {Gamecenter::kAchievementWorldCup, "achievement-world-cup.png", "LOC_ACHIEVEMENT_WORLD_CUP",
         "LOC_ACHIEVEMENT_WORLD_CUP_TEXT"},
        {Gamecenter::kAchievementSilver, "achievement-silver.png", "LOC_ACHIEVEMENT_SILVER",
         "LOC_ACHIEVEMENT_SILVER_TEXT"},
        {Gamecenter::kAchievementBronze, "achievement-bronze.png", "LOC_ACHIEVEMENT_BRONZE",
         "LOC_ACHIEVEMENT_BRONZE_TEXT"},
    };
    return catalogue;
}

const AchievementInfo* findAchievement(int category)
{
    for (const AchievementInfo& info : achievementCatalogue()) {
        if (info.category == category) {
            return &info;
        }
    }
    return nullptr;
}

bool isAchievementUnlocked(int category)
{
    // The range check must stand first: it keeps an unknown category from indexing the flags.
    return knownCategory(category) && Preferences::sharedPreferences()->achievementUnlocked[category];
}

bool unlockAchievement(int category)
{
    if (!knownCategory(category) || isAchievementUnlocked(category)) {
        return false;
    }
    // Set before the announcer runs, so an unlock of the same category from inside it counts as a
    // repeat.
    Preferences::sharedPreferences()->achievementUnlocked[category] = true;
    if (sAnnouncer && !Gamecenter::showsOwnAchievements()) {
        sAnnouncer(category);
    }
    return true;
}

void setAchievementAnnouncer(AchievementAnnouncer announcer)
{
    // An empty function switches the announcements off; unlocks are still recorded.
    sAnnouncer = std::move(announcer);
}
