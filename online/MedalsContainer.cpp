/*
 * Builds the medal table as a node with one row per entry, read from GameEngine once, when the
 * node is made. Rows that could be created are gathered first and then laid out together by
 * LeaderboardRow::stackRows.
 */
#include "online/MedalsContainer.h"

#include "core/GameEngine.h"
#include "online/MedalsItem.h"
#include "ui/WidgetNodes.h"

MedalsContainer* MedalsContainer::create()
{
    return initialised(new MedalsContainer(), [](MedalsContainer* container) { return container->init(); });
}

bool MedalsContainer::init()
{
    if (!Node::init()) {
        return false;
    }
    // The table is ascending, so the first entry is the lowest row, ranked last.
    const std::vector<LeaderboardMedalData>& table = GameEngine::getInstance()->getMedals();
    std::vector<LeaderboardRow*> rows;
    const int count = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i) {
        const LeaderboardMedalData& entry = table[i];
        // With three entries, i = 0 gets rank 3 and i = 2 gets rank 1. A row that cannot be made
        // is skipped without shifting the other ranks.
        if (MedalsItem* row = MedalsItem::create(entry.name, entry.country, entry.gold, entry.silver, entry.bronze,
                                                 count - i)) {
            rows.push_back(row);
        }
    }
    LeaderboardRow::stackRows(this, rows);
    return true;
}
