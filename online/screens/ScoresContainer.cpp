/*
 * Builds the score rows during init from the engine's table as it is then; later changes to the
 * table do not show. An empty table gives a container of height 0.
 */
#include "online/screens/ScoresContainer.h"

#include "core/GameEngine.h"
#include "online/screens/ScoresItem.h"
#include "ui/Initialised.h"

ScoresContainer* ScoresContainer::create()
{
    return initialised(new ScoresContainer(), [](ScoresContainer* container) { return container->init(); });
}

bool ScoresContainer::init()
{
    if (!Node::init()) {
        return false;
    }
    LeaderboardRow::stackRows(this, GameEngine::getInstance()->getScores(), [](const LeaderboardScoreData& entry, int rank) {
        return ScoresItem::create(entry.name, entry.country, entry.score, rank);
    });
    return true;
}
