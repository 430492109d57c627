#include "app/desktop/SceneCatalogue.h"

#include "app/desktop/GalleryScene.h"
#include "app/desktop/LeaderboardBackdrop.h"
#include "menus/BrimSplash.h"
#include "menus/MenuAbout.h"

namespace desktop {

const std::vector<SceneEntry>& sceneCatalogue()
{
    // One line per screen.
    static const std::vector<SceneEntry> catalogue = {
        {"splash", BrimSplash::scene, "lang = 1\n"},
        {"about", MenuAbout::scene, "lang = 1\n"},
        {"gallery", GalleryScene::scene, "lang = 1\ncoins = 120\nstick = 3\npads = 0\n"},
        {"leaderboard", LeaderboardBackdrop::scene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
        {"username", LeaderboardBackdrop::sceneWithNameDialog, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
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
