#include "app/desktop/catalogue/SceneCatalogue.h"

#include "app/desktop/catalogue/ChampionshipScenes.h"
#include "app/desktop/catalogue/GalleryScene.h"
#include "app/desktop/catalogue/LeaderboardScenes.h"
#include "app/desktop/catalogue/MatchScenes.h"
#include "championship/MenuChampionship.h"
#include "core/SceneId.h"
#include "flow/AfterMatch.h"
#include "flow/AfterPeriod.h"
#include "flow/BeforeMatch.h"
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

// The main menu asking before the game closes, as after Escape.
stage::Scene* quitQuestion()
{
    stage::Scene* scene = MenuHead::scene();
    if (auto* menu = scene ? static_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu)) : nullptr) {
        menu->keyBackClicked();
    }
    return scene;
}

// The before-match screen in its two modes.
stage::Scene* beforeNewMatch()
{
    return BeforeMatch::scene(true);
}

stage::Scene* beforeResumedMatch()
{
    return BeforeMatch::scene(false);
}

// No video service runs on the desktop: the offer is shown as it is with a video ready.
stage::Scene* afterMatchReplayOffer()
{
    return AfterMatch::scene(true);
}

// A championship in progress: Canada against Germany, coins and equipment as after a few matches.
#define BRIMFROST_FLOW_STATE "lang = 1\nchampOver = false\nteam1 = 0\nteam2 = 3\ncoins = 57\nstick = 0\npads = 4\n"
// A finished match of three periods, processed.
#define BRIMFROST_FLOW_MATCH "periodNum = 3\nperiodTimer = 0.0\nteam1Shots = 14\nteam2Shots = 11\n" \
    "team1ShotsOnGoal = 9\nteam2ShotsOnGoal = 8\nteam1Saves = 6\nteam2Saves = 5\n"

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
        {"quit", quitQuestion, "lang = 1\ncoins = 85\nstick = 4\npads = 2\n"},
        {"rate", MenuHead::scene, "lang = 1\ncoins = 310\nchampRound = 4\nchampOver = true\nteam1Goals = 3\nteam2Goals = 1\nfinalTeam0Score = 3\nfinalTeam1Score = 1\ngold = 1\nsilver = 1\nflagratemedl = 0\nratemetime = 0\n"},
        {"leaderboard", leaderboardScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
        {"leaderboard-empty", leaderboardEmptyScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 1\n"},
        {"leaderboard-offline", leaderboardOfflineScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 1\n"},
        {"username", usernameScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
        {"before", beforeNewMatch, BRIMFROST_FLOW_STATE "champRound = 2\nmatchRound = 1\n"},
        {"before-resumed", beforeResumedMatch,
         BRIMFROST_FLOW_STATE "champRound = 3\nperiodNum = 2\nperiodTimer = 640.0\nteam1Goals = 1\nteam2Goals = 2\n"},
        {"after-period", AfterPeriod::scene,
         BRIMFROST_FLOW_STATE "champRound = 2\nperiodNum = 1\nperiodTimer = 0.0\nteam1Goals = 0\nteam2Goals = 1\n"
                              "team2Goals1 = 1\niaphint = 0\n"},
        {"after-period-3", AfterPeriod::scene,
         BRIMFROST_FLOW_STATE "champRound = 4\nperiodNum = 3\nperiodTimer = 0.0\nteam1Goals = 2\nteam2Goals = 2\n"
                              "team1Goals1 = 1\nteam1Goals3 = 1\nteam2Goals2 = 2\niaphint = 1\n"},
        {"after-match-won", AfterMatch::scene,
         BRIMFROST_FLOW_STATE BRIMFROST_FLOW_MATCH "champRound = 2\nmatchRound = 2\nteam1Goals = 3\nteam2Goals = 1\n"},
        {"after-match-lost", AfterMatch::scene,
         BRIMFROST_FLOW_STATE BRIMFROST_FLOW_MATCH "champRound = 3\nmatchRound = 3\nteam1Goals = 2\nteam2Goals = 3\n"},
        {"after-match-gold", AfterMatch::scene,
         BRIMFROST_FLOW_STATE BRIMFROST_FLOW_MATCH "champRound = 4\nmatchRound = 4\nteam1Goals = 4\nteam2Goals = 2\n"},
        {"after-match-replay", afterMatchReplayOffer,
         BRIMFROST_FLOW_STATE BRIMFROST_FLOW_MATCH "champRound = 2\nmatchRound = 2\nteam1Goals = 1\nteam2Goals = 3\n"},
        {"championship", MenuChampionship::scene, championshipState(ChampionshipMoment::kTeamChoice)},
        {"qualification", qualificationBeforeScene, championshipState(ChampionshipMoment::kGroupsDrawn)},
        {"qualification-after", qualificationAfterScene, championshipState(ChampionshipMoment::kGroupsPlayed)},
        {"grid-qf", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeQuarterfinal)},
        {"grid-sf", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeSemifinal)},
        {"grid-final", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeFinal)},
        {"grid-after", gridAfterScene, championshipState(ChampionshipMoment::kAfterFinal)},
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
