/*
 * Reads the engine's medal table once, in init, and lets stackRows build, place and measure the
 * rows. A row that cannot be created is left out, while the others keep their ranks.
 */
#include "online/screens/MedalsContainer.h"

#include "core/GameEngine.h"
#include "online/screens/MedalsItem.h"
#include "ui/Initialised.h"

MedalsContainer* MedalsContainer::create()
{
    return initialised(new MedalsContainer(), [](MedalsContainer* container) { return container->init(); });
}

bool MedalsContainer::init()
{
    if (!Node::init()) {
        return false;
    }
    LeaderboardRow::stackRows(this, GameEngine::getInstance()->getMedals(), [](const LeaderboardMedalData& entry, int rank) {
        return MedalsItem::create(entry.name, entry.country, entry.gold, entry.silver, entry.bronze, rank);
    });
    return true;
}
