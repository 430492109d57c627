/*
 * Orders both tables ascending, so the weakest entry comes first, as LeaderboardRow::stackRows
 * expects when it counts ranks down to 1.
 */
#include "online/LeaderboardData.h"

bool compare_scores(const LeaderboardScoreData& a, const LeaderboardScoreData& b)
{
    return a.score < b.score;
}

bool compare_medals(const LeaderboardMedalData& a, const LeaderboardMedalData& b)
{
    if (a.gold != b.gold) {
        return a.gold < b.gold;
    }
    if (a.silver != b.silver) {
        return a.silver < b.silver;
    }
    return a.bronze < b.bronze;
}
