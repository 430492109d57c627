#include "platform/Analytics.h"

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Teams.h"
#include "platform/HostCall.h"
#include "platform/RunningScene.h"

namespace {

const char* kTag = "Analytics C++";

// The team's code, or the catalogue's placeholder for an id the saved state should never hold.
const char* teamCode(int team)
{
    return isValidTeam(team) ? kTeamCodes[team] : "XYZ";
}

Analytics::Params sceneParams()
{
    return {{"Scene", Analytics::sceneName(runningSceneId())}};
}

Analytics::Params matchParams()
{
    const Preferences& p = *Preferences::sharedPreferences();
    GameEngine* engine = GameEngine::getInstance();
    return {
        {"Match", Analytics::roundName(engine->getChampRound())},
        {"Period", std::to_string(p.periodNum)},
        {"User team", teamCode(p.team1)},
        {"VS team", teamCode(p.team2)},
        {"User score", std::to_string(p.team1Goals)},
        {"VS score", std::to_string(p.team2Goals)},
        {"Coins", std::to_string(engine->getCoins())},
        {"Stick", std::to_string(engine->getStick())},
        {"Pads", std::to_string(engine->getPads())},
    };
}

void send(const char* name, const Analytics::Params& params)
{
    log_event_params(name, Analytics::flatten(params).c_str());
}

// A scene event with one running total.
void sendTotal(const char* name, const char* key, int total)
{
    Analytics::Params params = sceneParams();
    params.emplace(key, std::to_string(total));
    send(name, params);
}

} // namespace

void log_event_params(const char* name, const char* data)
{
    callHostVoid(kTag, "com/vantor/analytics/Analytics", "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                 {name, data});
}

std::string Analytics::flatten(const Params& params)
{
    std::string text;
    for (const auto& [key, value] : params) {
        text += key + ";" + value + ";";
    }
    return text;
}

const char* Analytics::sceneName(int sceneId)
{
    switch (sceneId) {
    case kSceneIdAbout:
        return "About scene";
    case kSceneIdChampionship:
        return "Championship scene";
    case kSceneIdMainMenu:
        return "Main scene";
    case kSceneIdHowToPlay:
        return "Howto scene";
    case kSceneIdOptions:
        return "Options scene";
    case kSceneIdMatch:
        return "Match scene";
    case kSceneIdSplash:
        return "Splash scene";
    case kSceneIdQualification:
        return "Qualification dialog scene";
    case kSceneIdPreMatchGrid:
        return "Prematch grid scene";
    case kSceneIdBeforeMatch:
        return "Before match scene";
    case kSceneIdAfterMatch:
        return "After match scene";
    case kSceneIdAfterPeriod:
        return "After perdiod scene";
    default:
        return "Unknown scene";
    }
}

const char* Analytics::roundName(int champRound)
{
    switch (champRound) {
    case kChampRoundQuarterfinal:
        return "Quarterfinal";
    case kChampRoundSemifinal:
        return "Semifinal";
    case kChampRoundFinal:
        return "Final";
    case kChampRoundBronze:
        return "Bronze";
    default:
        return "Qualification";
    }
}

void Analytics::logIapCoins()
{
    sendTotal("IAP_COINS", "Coins total", GameEngine::getInstance()->getCoins());
}

void Analytics::logIapCoinsFree()
{
    sendTotal("IAP_FREE_COINS", "Coins total", GameEngine::getInstance()->getCoins());
}

void Analytics::logIapStick()
{
    sendTotal("IAP_STICK", "Stick total", GameEngine::getInstance()->getStick());
}

void Analytics::logIapPads()
{
    sendTotal("IAP_PADS", "Pads total", GameEngine::getInstance()->getPads());
}

void Analytics::logMatchEnd()
{
    const Preferences& p = *Preferences::sharedPreferences();
    send(p.team1Goals > p.team2Goals ? "MATCH_WIN" : "MATCH_LOSS", matchParams());
}

void Analytics::logMatchStop()
{
    send("MATCH_STOP", matchParams());
}

void Analytics::logRateme()
{
    const Preferences& p = *Preferences::sharedPreferences();
    send("RATE_ME", {
                        {"Gold", std::to_string(p.gold)},
                        {"Silver", std::to_string(p.silver)},
                        {"Bronze", std::to_string(p.bronze)},
                        {"Rateme status", std::to_string(p.flagratemedl)},
                    });
}

void Analytics::logReplay()
{
    send("MATCH_REPLAY", {{"Match", roundName(GameEngine::getInstance()->getChampRound())}});
}
