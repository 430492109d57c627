/*
 * Holds the table of screens that can be opened directly, each with a name, the function that
 * builds it and the saved state it is shown in. Look-up by name and the printed list of names both
 * read this one table, so a new line in it reaches both.
 */
#include "app/desktop/SceneCatalogue.h"

#include "app/desktop/DemoScene.h"
#include "app/desktop/GalleryScene.h"
#include "app/desktop/MatchScenes.h"

namespace desktop {

// Built on the first call and never changed afterwards, so pointers into it stay valid until the
// program ends.
const std::vector<SceneEntry>& sceneCatalogue()
{
    // One line per screen.
    static const std::vector<SceneEntry> catalogue = {
        {"demo", DemoScene::scene, "lang = 1\n"},
        {"gallery", GalleryScene::scene, "lang = 1\ncoins = 120\nstick = 3\npads = 0\n"},
        {"match", matchScene, "lang = 1\nteam1 = 0\nteam2 = 2\nchampRound = 2\nperiodNum = 2\nperiodTimer = 874.0\n"
                              "team1Goals = 2\nteam2Goals = 1\nteam1Shots = 9\nteam1ShotsOnGoal = 6\nteam2Saves = 4\n"
                              "coins = 42\nstick = 5\n"},
        {"match-defence", matchScene, "lang = 1\nteam1 = 3\nteam2 = 1\nchampRound = 1\nperiodNum = 1\n"
                                      "periodTimer = 402.0\nteam2Goals = 1\nteam2Shots = 7\nteam2ShotsOnGoal = 5\n"
                                      "team1Saves = 4\npads = 4\n"},
        {"match-pause", matchPauseScene, "lang = 1\nteam1 = 0\nteam2 = 2\nchampRound = 3\nperiodNum = 3\n"
                                         "periodTimer = 300.0\nteam1Goals = 3\nteam2Goals = 2\nteam1Shots = 21\n"
                                         "team1ShotsOnGoal = 14\nteam2Saves = 11\nteam1Saves = 12\nteam2Shots = 19\n"
                                         "team2ShotsOnGoal = 14\n"},
    };
    return catalogue;
}

// The match is exact and case-sensitive, and the first entry wins; an unknown name gives null.
const SceneEntry* findScene(const std::string& name)
{
    for (const SceneEntry& entry : sceneCatalogue()) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

// The separator goes before each name but the first: "demo, gallery, match" and so on, in table
// order.
std::string sceneNames()
{
    std::string names;
    for (const SceneEntry& entry : sceneCatalogue()) {
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    return names;
}

} // namespace desktop
