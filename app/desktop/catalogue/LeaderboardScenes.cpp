#include "app/desktop/catalogue/LeaderboardScenes.h"

#include "core/GameEngine.h"
#include "core/SceneId.h"
#include "core/Preferences.h"
#include "core/Timestamp.h"
#include "online/DataFiles.h"
#include "menus/MenuHead.h"
#include "online/screens/Leaderboard.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"

#include <string>

using namespace stage;

namespace {

// A day's answer of the leaderboard service; "started" is filled in with the time of the run.
constexpr const char* kAnswerRows = R"("scoredaily":[
{"score":120,"name":"Nordlys","userid":"u-0a11","country":"no"},
{"score":110,"name":"Puck","userid":"u-51f3","country":"fi"},
{"score":90,"name":"Kowalski","userid":"u-77e0","country":"pl"},
{"score":80,"name":"Ледокол","userid":"u-19c2","country":"ru"},
{"score":70,"name":"Maple Leaf","userid":"u-3b8d","country":"ca"},
{"score":60,"name":"Zamboni","userid":"u-6d04","country":"us"},
{"score":50,"name":"Tre Kronor","userid":"u-22aa","country":"se"},
{"score":40,"name":"Eisbär","userid":"u-9f13","country":"de"},
{"score":40,"name":"Hokejka","userid":"u-4c61","country":"cz"},
{"score":30,"name":"Jäänmurtaja","userid":"u-8e27","country":"fi"},
{"score":20,"name":"Icebreaker13","userid":"u-0d3f","country":"gb"},
{"score":20,"name":"Rookie","userid":"u-5a90","country":""},
{"score":10,"name":"Slapshot","userid":"u-7b35","country":"sk"}],
"medalsdaily":[
{"gold":2,"silver":1,"bronze":0,"name":"Nordlys","userid":"u-0a11","country":"no"},
{"gold":1,"silver":0,"bronze":2,"name":"Puck","userid":"u-51f3","country":"fi"},
{"gold":1,"silver":0,"bronze":0,"name":"Ледокол","userid":"u-19c2","country":"ru"},
{"gold":0,"silver":2,"bronze":1,"name":"Maple Leaf","userid":"u-3b8d","country":"ca"},
{"gold":0,"silver":1,"bronze":0,"name":"Tre Kronor","userid":"u-22aa","country":"se"},
{"gold":0,"silver":0,"bronze":1,"name":"Eisbär","userid":"u-9f13","country":"de"}],
"me":{"score":110,"gold":1,"silver":0,"bronze":2,"country":"fi"},
"durationh":24,)";
// The period began this long before the run: 7 h 42 min 30 s.
constexpr int64_t kPeriodRunSeconds = 7 * 3600 + 42 * 60 + 30;

Leaderboard* openOverMenu(Scene*& scene)
{
    scene = MenuHead::scene();
    auto* menu = scene ? dynamic_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu)) : nullptr;
    if (!menu) {
        return nullptr;
    }
    menu->onLeaderboardsClicked();
    return menu->getLeaderboard();
}

void writeCachedAnswer()
{
    const int64_t now = Timestamp::getTime();
    saveData("leaderboard_cache.txt",
             std::string("{") + kAnswerRows + "\"started\":" + std::to_string(now - kPeriodRunSeconds) + "}");
    Preferences& p = *Preferences::sharedPreferences();
    p.cachesync = now;
    // The country is known only from the service's answers, never stored.
    p.country = "fi";
    GameEngine::getInstance()->loadLeaderboards();
}

/// The main menu with its overlay opened the way its button opens it; null when either cannot
/// be built.
Leaderboard* openOverMainMenu(Scene*& scene)
{
    writeCachedAnswer();
    return openOverMenu(scene);
}

} // namespace

namespace desktop {

Scene* leaderboardScene()
{
    Scene* scene = nullptr;
    openOverMainMenu(scene);
    return scene;
}

Scene* usernameScene()
{
    Scene* scene = nullptr;
    if (Leaderboard* board = openOverMainMenu(scene)) {
        board->onLeaderboardNamePressed();
    }
    return scene;
}

Scene* leaderboardEmptyScene()
{
    // The service's answer of a day nobody has played yet, as it arrives, with the cache fresh.
    Preferences& p = *Preferences::sharedPreferences();
    p.cachesync = Timestamp::getTime();
    const std::string answer = R"({"scoredaily":[],"medalsdaily":[],"me":{"score":0,"country":"fi"},"durationh":24,"started":)" +
                               std::to_string(Timestamp::getTime() - kPeriodRunSeconds) + "}";
    GameEngine::getInstance()->onGetLeaderboard(0, answer.c_str());
    Scene* scene = nullptr;
    openOverMenu(scene);
    return scene;
}

Scene* leaderboardOfflineScene()
{
    Scene* scene = nullptr;
    openOverMenu(scene);
    return scene;
}

} // namespace desktop
