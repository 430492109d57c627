#include "app/desktop/catalogue/SceneCatalogue.h"

#include "app/desktop/catalogue/ChallengeScenes.h"
#include "app/desktop/catalogue/ChampionshipScenes.h"
#include "app/desktop/catalogue/GalleryScene.h"
#include "app/desktop/catalogue/LeaderboardScenes.h"
#include "app/desktop/catalogue/MatchScenes.h"
#include "championship/MenuChampionship.h"
#include "core/Achievements.h"
#include "core/SceneId.h"
#include "core/ShotRecord.h"
#include "flow/AfterMatch.h"
#include "flow/AfterPeriod.h"
#include "flow/BeforeMatch.h"
#include "menus/BrimSplash.h"
#include "menus/MenuAbout.h"
#include "menus/MenuHead.h"
#include "menus/MenuHowtoplay.h"
#include "menus/MenuOptions.h"
#include "online/Gamecenter.h"
#include "stage/action/Actions.h"
#include "stage/scene/Scene.h"
#include "ui/Shop.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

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

// The main menu with the achievements list open.
stage::Scene* achievementsList()
{
    stage::Scene* scene = MenuHead::scene();
    if (auto* menu = scene ? static_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu)) : nullptr) {
        menu->onAchievementsClicked();
    }
    return scene;
}

// A won final's after-match screen as the world title's achievement comes in, a second and a
// half after it opens: its toast is on show at the catalogue's frame 240.
stage::Scene* achievementToast()
{
    stage::Scene* scene = AfterMatch::scene();
    if (scene) {
        scene->runAction(stage::Sequence::create(
            stage::DelayTime::create(1.5f),
            stage::CallFunc::create([] { unlockAchievement(Gamecenter::kAchievementWorldCup); })));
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

// The after-match screen with the shot map chosen in place of the statistics.
stage::Scene* afterMatchShotMap()
{
    stage::Scene* scene = AfterMatch::scene();
    if (auto* screen = scene ? dynamic_cast<AfterMatch*>(scene->getChildByTag(kSceneIdAfterMatch)) : nullptr) {
        screen->onShotMapPressed();
    }
    return scene;
}

// The main menu with the shop open at the professional stick, and at the pads.
stage::Scene* mainMenuShop(int page)
{
    stage::Scene* scene = MenuHead::scene();
    if (auto* menu = scene ? dynamic_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu)) : nullptr) {
        menu->openShop(page);
    }
    return scene;
}

stage::Scene* shopStick()
{
    return mainMenuShop(kShopPageStick);
}

stage::Scene* shopPads()
{
    return mainMenuShop(kShopPagePads);
}

stage::Scene* momentGoal()
{
    return matchMomentScene(MatchMoment::kGoal);
}

stage::Scene* momentSave()
{
    return matchMomentScene(MatchMoment::kSave);
}

stage::Scene* momentFrame()
{
    return matchMomentScene(MatchMoment::kFrame);
}

stage::Scene* momentWide()
{
    return matchMomentScene(MatchMoment::kWide);
}

stage::Scene* momentShotInAttack()
{
    return matchMomentScene(MatchMoment::kShotInAttack);
}

stage::Scene* momentShotInDefence()
{
    return matchMomentScene(MatchMoment::kShotInDefence);
}


bool allDigits(const std::string& text, std::size_t from)
{
    return std::all_of(text.begin() + std::ptrdiff_t(from), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isWord(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A saved key naming a team: "team1", "team2", "championshipTeam1" or a round's "…TeamN".
bool isTeamKey(const std::string& key)
{
    if (key == "team1" || key == "team2" || key == "championshipTeam1") {
        return true;
    }
    for (const std::string round : {"roundRobin", "quarter", "semi", "final", "bronze"}) {
        const std::string prefix = round + "Team";
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0) {
            return allDigits(key, prefix.size());
        }
    }
    return false;
}

// The shot record a match with the counts of `state` could have left (a later line for a key
// wins): each side's goals, goalie saves, frame hits and wide shots as its counters have them, at
// places drawn from a fixed sequence, so a screen that draws the shots shows the match its
// statistics tell of.
std::string shotRecordLines(const std::string& state)
{
    std::map<std::string, int> counts;
    std::istringstream in(state);
    for (std::string text; std::getline(in, text);) {
        // "key = whole number" lines only (the catalogue is built at every start: no regex).
        const std::size_t equals = text.find(" = ");
        const std::string key = text.substr(0, equals);
        const std::string number = equals == std::string::npos ? std::string() : text.substr(equals + 3);
        const std::size_t digitsFrom = !number.empty() && number[0] == '-' ? 1 : 0;
        if (!key.empty() && isWord(key) && number.size() > digitsFrom && allDigits(number, digitsFrom)) {
            counts[key] = std::stoi(number);
        }
    }
    unsigned seed = 20240611;
    auto draw = [&seed](float lo, float hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * float((seed >> 8) % 1000) / 999;
    };
    struct Side {
        bool byUser;
        int goals, onGoal, shots, next;
    };
    auto sideOf = [&counts](bool byUser) {
        const std::string team = byUser ? "team1" : "team2";
        const int goals = counts[team + "Goals"];
        const int onGoal = std::max(counts[team + "ShotsOnGoal"], goals);
        return Side{byUser, goals, onGoal, std::max(counts[team + "Shots"], onGoal), 0};
    };
    Side sides[] = {sideOf(true), sideOf(false)};
    std::vector<ShotRecord> shots;
    // The sides take turns, each its goals, saves and wide shots spread over its turns.
    for (int turn = 0; shots.size() < std::size_t(kShotRecordCapacity); ++turn) {
        Side& side = sides[turn % 2];
        if (sides[0].next >= sides[0].shots && sides[1].next >= sides[1].shots) {
            break;
        }
        if (side.next >= side.shots) {
            continue;
        }
        const int i = side.next++;
        ShotRecord shot;
        shot.byUser = side.byUser;
        // The slots of goals, saves (every fourth of them off the frame) and wide shots, taken in
        // a stride that visits each once, so the kinds mix over the match.
        int stride = 5;
        while (std::gcd(stride, side.shots) != 1) {
            ++stride;
        }
        const int slot = i * stride % side.shots;
        if (slot < side.goals) {
            shot.result = ShotResult::kGoal;
            shot.across = draw(0.08f, 0.92f);
            shot.up = draw(0.08f, 0.9f);
        } else if (slot < side.onGoal) {
            const bool frame = (slot - side.goals) % 4 == 3;
            shot.result = frame ? ShotResult::kFrame : ShotResult::kSave;
            shot.across = frame ? (draw(0, 1) < 0.5f ? draw(-0.03f, 0.02f) : draw(0.98f, 1.03f)) : draw(0.1f, 0.9f);
            shot.up = draw(0.05f, 0.85f);
        } else {
            shot.result = ShotResult::kWide;
            shot.across = draw(0, 1) < 0.5f ? draw(-0.35f, -0.06f) : draw(1.06f, 1.35f);
            shot.up = draw(0.05f, 0.6f);
        }
        shots.push_back(shot);
    }
    std::string lines = "shotMapCount = " + std::to_string(shots.size()) + "\n";
    for (std::size_t i = 0; i < shots.size(); ++i) {
        lines += "shotMap" + std::to_string(i) + " = " + std::to_string(encodeShot(shots[i])) + "\n";
    }
    return lines;
}

// A moment of the catalogue's championship (Finland's) with the lines of the screen's own match
// after it (a later line for a key wins) and the shot record its counts tell of, so every screen
// of a championship stands in one the game could have played; kept for the life of the catalogue.
const char* momentWith(ChampionshipMoment moment, const char* lines)
{
    static std::deque<std::string> states;
    const std::string state = std::string(championshipState(moment)) + "coins = 57\nstick = 0\npads = 4\n" + lines;
    return states.emplace_back(state + shotRecordLines(state)).c_str();
}

// A match under way: not yet processed.
#define BRIMFROST_MATCH_ON "matchRound = 0\nsceneID = 128\n"
// A semi-final lost 2-3 to the United States: the final and the bronze game drawn from it.
#define BRIMFROST_LOST_SEMI "team1Goals = 2\nteam2Goals = 3\nsemiTeam0Score = 2\nsemiTeam1Score = 3\n" \
    "finalTeam0 = 7\nfinalTeam1 = 11\nbronzeTeam0 = 2\nbronzeTeam1 = 9\n"
// A finished match of three periods, processed.
#define BRIMFROST_FLOW_MATCH "periodNum = 3\nperiodTimer = 0.0\nteam1Shots = 14\nteam2Shots = 11\n" \
    "team1ShotsOnGoal = 9\nteam2ShotsOnGoal = 8\nteam1Saves = 6\nteam2Saves = 5\nsceneID = 4096\n"

// The catalogue's championship with Finland and Switzerland, its finalists, changed places with
// Sweden and Ukraine, whose kits clash: the final of the moments, in its third period.
const char* momentsFinal(const char* lines)
{
    static std::deque<std::string> states;
    const std::map<int, int> swapped = {{2, 6}, {6, 2}, {11, 14}, {14, 11}};
    std::istringstream in(championshipState(ChampionshipMoment::kBeforeFinal));
    std::string state;
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find(" = ");
        if (equals != std::string::npos && isTeamKey(line.substr(0, equals))) {
            const int team = std::stoi(line.substr(equals + 3));
            const auto other = swapped.find(team);
            line = line.substr(0, equals + 3) + std::to_string(other == swapped.end() ? team : other->second);
        }
        state += line + "\n";
    }
    return states.emplace_back(state + BRIMFROST_MATCH_ON "periodNum = 3\nteam1Goals = 2\nteam2Goals = 2\ncoins = 64\n"
                                       "stick = 0\npads = 0\n" + lines)
        .c_str();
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
        {"shop-stick", shopStick, "lang = 1\ncoins = 85\nstick = 4\npads = 2\nmainmenu = 3\n"},
        {"shop-pads", shopPads, "lang = 1\ncoins = 85\nstick = 4\npads = 2\nmainmenu = 3\n"},
        {"main-continue", MenuHead::scene,
         momentWith(ChampionshipMoment::kBeforeQuarterfinal,
                    "coins = 42\npads = 6\nflagusername = 1\nusername = \"Ice Wolf\"\n")},
        {"options", MenuOptions::scene, "lang = 1\nsound = true\nvibra = false\nduration = 1\n"},
        {"howto", MenuHowtoplay::scene, "lang = 1\n"},
        {"language", languageChooser, "lang = 1\n"},
        {"achievements", achievementsList,
         "lang = 1\ncoins = 85\nstick = 4\npads = 2\nuserTotalGoals = 164\nuserShutoutGames = 3\ngold = 1\n"
         "bronze = 1\nachievementGoals100 = true\nachievementShutouts1 = true\nachievementWorldCup = true\n"
         "achievementBronze = true\n"},
        {"quit", quitQuestion, "lang = 1\ncoins = 85\nstick = 4\npads = 2\n"},
        {"rate", MenuHead::scene, "lang = 1\ncoins = 310\nchampRound = 4\nchampOver = true\nteam1Goals = 3\nteam2Goals = 1\nfinalTeam0Score = 3\nfinalTeam1Score = 1\ngold = 1\nsilver = 1\nflagratemedl = 0\nratemetime = 0\n"},
        {"leaderboard", leaderboardScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
        {"leaderboard-empty", leaderboardEmptyScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 1\n"},
        {"leaderboard-offline", leaderboardOfflineScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 1\n"},
        {"leaderboard-challenge", leaderboardChallengeScene,
         momentWith(ChampionshipMoment::kBeforeSemifinal, "userid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 1\n")},
        {"challenge-result", challengeResultScene,
         momentWith(ChampionshipMoment::kBeforeSemifinal, "userid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 1\n")},
        {"username", usernameScene, "lang = 1\nuserid = \"u-51f3\"\nusername = \"Puck\"\nflagusername = 0\n"},
        {"before", beforeNewMatch, momentWith(ChampionshipMoment::kBeforeQuarterfinal, "sceneID = 2048\n")},
        {"before-resumed", beforeResumedMatch,
         momentWith(ChampionshipMoment::kBeforeSemifinal,
                    BRIMFROST_MATCH_ON "periodNum = 2\nperiodTimer = 640.0\nteam1Goals = 1\nteam2Goals = 2\n")},
        {"after-period", AfterPeriod::scene,
         momentWith(ChampionshipMoment::kBeforeQuarterfinal,
                    BRIMFROST_MATCH_ON "periodNum = 1\nperiodTimer = 0.0\nteam1Goals = 0\nteam2Goals = 1\n"
                                       "team2Goals1 = 1\niaphint = 0\n")},
        {"after-period-3", AfterPeriod::scene,
         momentWith(ChampionshipMoment::kBeforeFinal,
                    BRIMFROST_MATCH_ON "periodNum = 3\nperiodTimer = 0.0\nteam1Goals = 2\nteam2Goals = 2\n"
                                       "team1Goals1 = 1\nteam1Goals3 = 1\nteam2Goals2 = 2\niaphint = 1\n")},
        {"after-match-won", AfterMatch::scene,
         momentWith(ChampionshipMoment::kBeforeSemifinal, BRIMFROST_FLOW_MATCH "champRound = 2\nteam2 = 3\n")},
        {"after-match-lost", AfterMatch::scene,
         momentWith(ChampionshipMoment::kBeforeSemifinal,
                    BRIMFROST_FLOW_MATCH BRIMFROST_LOST_SEMI "matchRound = 3\n")},
        {"after-match-gold", AfterMatch::scene,
         momentWith(ChampionshipMoment::kAfterFinal, BRIMFROST_FLOW_MATCH)},
        {"achievement-toast", achievementToast,
         momentWith(ChampionshipMoment::kAfterFinal, BRIMFROST_FLOW_MATCH "achievementWorldCup = false\n")},
        {"after-match-silver", AfterMatch::scene,
         momentWith(ChampionshipMoment::kBeforeFinal,
                    BRIMFROST_FLOW_MATCH "matchRound = 4\nchampOver = true\nteam1Goals = 1\nteam2Goals = 3\n"
                                         "finalTeam0Score = 1\nfinalTeam1Score = 3\nsilver = 1\n")},
        {"after-match-bronze", AfterMatch::scene,
         momentWith(ChampionshipMoment::kBeforeSemifinal,
                    BRIMFROST_FLOW_MATCH BRIMFROST_LOST_SEMI "champRound = 5\nmatchRound = 5\nchampOver = true\n"
                                         "team2 = 9\nteam1Goals = 3\nteam2Goals = 2\nbronzeTeam0Score = 3\n"
                                         "bronzeTeam1Score = 2\nbronze = 1\n")},
        {"after-match-shotmap", afterMatchShotMap,
         momentWith(ChampionshipMoment::kBeforeSemifinal, BRIMFROST_FLOW_MATCH "champRound = 2\nteam2 = 3\n")},
        {"after-match-replay", afterMatchReplayOffer,
         momentWith(ChampionshipMoment::kBeforeQuarterfinal,
                    BRIMFROST_FLOW_MATCH "matchRound = 2\nchampOver = true\nteam1Goals = 1\nteam2Goals = 3\n"
                                         "quarterTeam0Score = 1\nquarterTeam1Score = 3\nsemiTeam0 = 3\nsemiTeam1 = 7\n"
                                         "semiTeam2 = 11\nsemiTeam3 = 9\n")},
        {"championship", MenuChampionship::scene, championshipState(ChampionshipMoment::kTeamChoice)},
        {"qualification", qualificationBeforeScene, championshipState(ChampionshipMoment::kGroupsDrawn)},
        {"qualification-after", qualificationAfterScene, championshipState(ChampionshipMoment::kGroupsPlayed)},
        {"grid-qf", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeQuarterfinal)},
        {"grid-sf", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeSemifinal)},
        {"grid-final", gridBeforeScene, championshipState(ChampionshipMoment::kBeforeFinal)},
        {"grid-after", gridAfterScene, championshipState(ChampionshipMoment::kAfterFinal)},
        {"match", matchScene,
         momentWith(ChampionshipMoment::kBeforeQuarterfinal,
                    BRIMFROST_MATCH_ON "periodNum = 2\nperiodTimer = 874.0\nteam1Goals = 2\nteam2Goals = 1\n"
                                       "team1Shots = 9\nteam1ShotsOnGoal = 6\nteam2Saves = 4\ncoins = 42\nstick = 5\n")},
        {"match-defence", matchScene,
         momentWith(ChampionshipMoment::kGroupsPlayed,
                    BRIMFROST_MATCH_ON "periodNum = 1\nperiodTimer = 402.0\nteam1Goals = 0\nteam2Goals = 1\n"
                                       "team2Shots = 7\nteam2ShotsOnGoal = 5\nteam1Saves = 4\n")},
        {"moment-goal", momentGoal, momentsFinal("periodTimer = 1030.0\n")},
        {"moment-save", momentSave, momentsFinal("periodTimer = 1030.0\n")},
        {"moment-frame", momentFrame, momentsFinal("periodTimer = 1030.0\n")},
        {"moment-wide", momentWide, momentsFinal("periodTimer = 1030.0\n")},
        {"moment-shot", momentShotInAttack, momentsFinal("periodTimer = 1030.0\n")},
        {"moment-defence", momentShotInDefence, momentsFinal("periodTimer = 480.0\n")},
        {"match-pause", matchPauseScene,
         momentWith(ChampionshipMoment::kBeforeSemifinal,
                    BRIMFROST_MATCH_ON "periodNum = 3\nperiodTimer = 300.0\nteam1Goals = 3\nteam2Goals = 2\n"
                                       "team1Shots = 21\nteam1ShotsOnGoal = 14\nteam2Saves = 11\nteam1Saves = 12\n"
                                       "team2Shots = 19\nteam2ShotsOnGoal = 14\n")},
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
