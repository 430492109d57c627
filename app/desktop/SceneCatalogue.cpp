#include "app/desktop/SceneCatalogue.h"

#include "app/desktop/GalleryScene.h"
#include "app/desktop/LeaderboardScenes.h"
#include "core/SceneId.h"
#include "menus/BrimSplash.h"
#include "menus/MenuAbout.h"
#include "menus/MenuHead.h"
#include "menus/MenuHowtoplay.h"
#include "menus/MenuOptions.h"
#include "stage/scene/Scene.h"

namespace desktop {

namespace {

// The options screen with the language chooser open.
stage::Scene* languageChooser()
{
    stage::Scene* scene = MenuOptions::scene();
    if (auto* options = scene ? static_cast<MenuOptions*>(scene->getChildByTag(kSceneIdOptions)) : nullptr) {
        options->onLanguagePressed(nullptr);
    }
    return scene;
}

} // namespace

const std::vector<SceneEntry>& sceneCatalogue()
{
    // One line per screen.
    static const std::vector<SceneEntry> catalogue = {
        {"splash", BrimSplash::scene, "lang = 1\n"},
        {"about", MenuAbout::scene, "lang = 1\n"},
        {"gallery", GalleryScene::scene, "lang = 1\ncoins = 120\nstick = 3\npads = 0\n"},
        {"main", MenuHead::scene, "lang = 1\ncoins = 85\nstick = 4\npads = 2\nmainmenu = 3\n"},
        {"main-continue", MenuHead::scene, "lang = 1\ncoins = 42\nstick = 0\npads = 6\nchampOver = false\nchampRound = 2\nteam1 = 4\nsceneID = 1024\nflagusername = 1\nusername = \"Ice Wolf\"\n"},
        {"options", MenuOptions::scene, "lang = 1\nsound = true\nvibra = false\nduration = 1\n"},
        {"howto", MenuHowtoplay::scene, "lang = 1\n"},
        {"language", languageChooser, "lang = 1\n"},
        {"rate", MenuHead::scene, "lang = 1\ncoins = 310\nchampRound = 4\nchampOver = true\nteam1Goals = 3\nteam2Goals = 1\nfinalTeam0Score = 3\nfinalTeam1Score = 1\ngold = 1\nsilver = 1\nflagratemedl = 0\nratemetime = 0\n"},
        {"leaderboard", leaderboardScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
        {"username", usernameScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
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
