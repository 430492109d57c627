#include "app/desktop/catalogue/ChallengeScenes.h"

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "flow/ChallengeResult.h"
#include "menus/MenuHead.h"
#include "stage/scene/Scene.h"

using namespace stage;

namespace {

// The service's answers: the day's draw (Germany against Switzerland, 60-second periods) and where a
// posted result stands.
constexpr const char* kDraw = R"({"day":20811,"team":3,"opponent":11,"duration":1,"seed":123456789})";
constexpr const char* kStanding =
    R"({"status":"ok","counted":true,"goals":4,"against":2,"players":12,"better":73,)"
    R"("best":{"name":"Nordlys","country":"no","goals":9,"against":1}})";

} // namespace

namespace desktop {

Scene* leaderboardChallengeScene()
{
    GameEngine::getInstance()->onGetChallenge(0, kDraw);
    Scene* scene = MenuHead::scene();
    if (auto* menu = scene ? dynamic_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu)) : nullptr) {
        menu->onLeaderboardsClicked();
    }
    return scene;
}

Scene* challengeResultScene()
{
    GameEngine* engine = GameEngine::getInstance();
    engine->onGetChallenge(0, kDraw);
    if (!engine->startChallengeMatch(engine->getChallenge())) {
        return nullptr;
    }
    // The match as played, on the challenge's own record: the championship's stays aside.
    Preferences& p = *Preferences::sharedPreferences();
    p.periodNum = 3;
    p.periodTimer = 0;
    p.team1Goals = 4;
    p.team2Goals = 2;
    p.team1GoalsInPeriod[0] = 2;
    p.team1GoalsInPeriod[2] = 2;
    p.team2GoalsInPeriod[1] = 2;
    p.team1Shots = 13;
    p.team1ShotsOnGoal = 9;
    p.team2Saves = 5;
    p.team2Shots = 11;
    p.team2ShotsOnGoal = 8;
    p.team1Saves = 6;
    engine->onPeriodFinished();
    engine->onPostChallenge(0, kStanding);
    return ChallengeResult::scene();
}

} // namespace desktop
