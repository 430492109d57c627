#include "app/desktop/SceneCatalogue.h"

#include "app/desktop/ChampionshipScenes.h"
#include "app/desktop/DemoScene.h"
#include "app/desktop/GalleryScene.h"
#include "championship/MenuChampionship.h"

namespace desktop {

const std::vector<SceneEntry>& sceneCatalogue()
{
    // One line per screen.
    static const std::vector<SceneEntry> catalogue = {
        {"demo", DemoScene::scene, "lang = 1\n"},
        {"gallery", GalleryScene::scene, "lang = 1\ncoins = 120\nstick = 3\npads = 0\n"},
        {"championship", MenuChampionship::scene, championshipState(ChampionshipMoment::kTeamChoice)},
        {"qualification", qualificationBeforeScene, championshipState(ChampionshipMoment::kGroupsDrawn)},
        {"qualification-after", qualificationAfterScene, championshipState(ChampionshipMoment::kGroupsPlayed)},
        {"grid-qf", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeQuarterfinal)},
        {"grid-sf", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeSemifinal)},
        {"grid-final", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeFinal)},
        {"grid-after", gridAfterScene, championshipState(ChampionshipMoment::kAfterFinal)},
    };
    return catalogue;
}

const SceneEntry* findScene(const std::string& name)
{
    for (const SceneEntry& entry : sceneCatalogue()) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

std::string sceneNames()
{
    std::string names;
    for (const SceneEntry& entry : sceneCatalogue()) {
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    return names;
}

} // namespace desktop
