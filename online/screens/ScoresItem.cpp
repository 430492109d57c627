/*
 * Completes the shared row with one score, which starts at the silver column's x instead of being
 * centred on it.
 */
#include "online/screens/ScoresItem.h"
#include "ui/Initialised.h"


namespace {

constexpr float kRankLeft = 40;

} // namespace

ScoresItem* ScoresItem::create(const std::string& name, const std::string& country, int score, int rank)
{
    return initialised(new ScoresItem(), [&](ScoresItem* row) { return row->init(name, country, score, rank); });
}

bool ScoresItem::init(const std::string& name, const std::string& country, int score, int rank)
{
    // The name may run up to the silver column, as gold is unused here.
    if (!initRow(name, country, rank, kRankLeft, &LeaderboardLayout::silverX)) {
        return false;
    }
    addNumber(score, mLayout.silverX, false);
    return true;
}
