/*
 * Builds the score table as a node, one row per entry of the table GameEngine holds at that
 * moment. The rows are collected first and then placed together by LeaderboardRow::stackRows.
 */
#include "online/ScoresContainer.h"

#include "core/GameEngine.h"
#include "online/ScoresItem.h"
#include "ui/WidgetNodes.h"

ScoresContainer* ScoresContainer::create()
{
    return initialised(new ScoresContainer(), [](ScoresContainer* container) { return container->init(); });
}

bool ScoresContainer::init()
{
    if (!Node::init()) {
        return false;
    }
    // The table is ascending, so the first entry is the lowest row, ranked last.
    const std::vector<LeaderboardScoreData>& table = GameEngine::getInstance()->getScores();
    std::vector<LeaderboardRow*> rows;
    const int count = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i) {
        const LeaderboardScoreData& entry = table[i];
        // The rank comes from the table's size, not from the rows made: of five entries, i = 4 is
        // ranked 1 even if an earlier row failed.
        if (ScoresItem* row = ScoresItem::create(entry.name, entry.country, entry.score, count - i)) {
            rows.push_back(row);
        }
    }
    LeaderboardRow::stackRows(this, rows);
    return true;
}
