#pragma once

#include <functional>
#include <vector>

/// How the game shows one of the platform achievements: its picture and its two texts.
struct AchievementInfo {
    int category;         ///< Gamecenter::kBrimfrostAchievementCategory
    const char* icon;     ///< the picture file
    const char* titleKey; ///< its name
    const char* textKey;  ///< what it takes, the line under the name
};

/// The nine achievements in the order the achievements list shows them: the goal ladder, the
/// shutout ladder, then the final's gold, silver and the bronze game.
const std::vector<AchievementInfo>& achievementCatalogue();
/// The entry of `category`, or null for a category that does not exist.
const AchievementInfo* findAchievement(int category);

/// Whether the saved record holds `category` as unlocked.
bool isAchievementUnlocked(int category);
/// Marks `category` unlocked in the saved record (in memory, stored with the next save). The
/// first time it is also announced in the window, unless the host's game services show their
/// own; true then. False for a repeat or an unknown category.
bool unlockAchievement(int category);

/// What shows an unlock in the window; set by the screens' floor, none at first (nothing shown).
using AchievementAnnouncer = std::function<void(int category)>;
void setAchievementAnnouncer(AchievementAnnouncer announcer);
