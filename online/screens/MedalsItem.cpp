/*
 * Completes the shared row with three counts, each centred on its cup's column. The column
 * positions come from mLayout, which initRow fills, so the counts follow it.
 */
#include "online/screens/MedalsItem.h"
#include "ui/Initialised.h"


namespace {

constexpr float kRankLeft = 20;

} // namespace

MedalsItem* MedalsItem::create(const std::string& name, const std::string& country, int gold, int silver, int bronze,
                               int rank)
{
    return initialised(new MedalsItem(),
                       [&](MedalsItem* row) { return row->init(name, country, gold, silver, bronze, rank); });
}

bool MedalsItem::init(const std::string& name, const std::string& country, int gold, int silver, int bronze, int rank)
{
    // Gold is the leftmost of the three columns, so it bounds the name.
    if (!initRow(name, country, rank, kRankLeft, &LeaderboardLayout::goldX)) {
        return false;
    }
    addNumber(gold, mLayout.goldX, true);
    addNumber(silver, mLayout.silverX, true);
    addNumber(bronze, mLayout.bronzeX, true);
    return true;
}
