/*
 * Turns game events into a name and one flat text and hands both to the host. Each log method
 * fills a Params map, send() flattens it, and log_event_params() makes the call to Java. Nothing
 * is stored between events, so the methods can be called in any order.
 */
#include "platform/Analytics.h"

#include "platform/HostCall.h"

namespace {

const char* kTag = "Analytics C++";

Analytics::Params matchParams(const Analytics::Match& match)
{
    // The order written here does not matter, since the map sorts by key. Numbers become text
    // because the map holds only strings.
    return {
        {"Match", match.round},
        {"Period", std::to_string(match.period)},
        {"User team", match.userTeam},
        {"VS team", match.vsTeam},
        {"User score", std::to_string(match.userScore)},
        {"VS score", std::to_string(match.vsScore)},
        {"Coins", std::to_string(match.coins)},
        {"Stick", std::to_string(match.stick)},
        {"Pads", std::to_string(match.pads)},
    };
}

void send(const char* name, const Analytics::Params& params)
{
    // The flattened text is a temporary that lives until this call returns, so the pointer must
    // not be kept beyond it.
    log_event_params(name, Analytics::flatten(params).c_str());
}

// A scene event with one running total.
void sendTotal(const char* name, const std::string& scene, const char* key, int total)
{
    send(name, {{"Scene", scene}, {key, std::to_string(total)}});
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
        // Each key and each value ends with its own semicolon, the last one too: "Scene" = "Shop"
        // and "Coins total" = "500" give "Coins total;500;Scene;Shop;".
        text += key + ";" + value + ";";
    }
    return text;
}

void Analytics::logIapCoins(const std::string& scene, int coinsTotal)
{
    sendTotal("IAP_COINS", scene, "Coins total", coinsTotal);
}

void Analytics::logIapCoinsFree(const std::string& scene, int coinsTotal)
{
    sendTotal("IAP_FREE_COINS", scene, "Coins total", coinsTotal);
}

void Analytics::logIapStick(const std::string& scene, int stickTotal)
{
    sendTotal("IAP_STICK", scene, "Stick total", stickTotal);
}

void Analytics::logIapPads(const std::string& scene, int padsTotal)
{
    sendTotal("IAP_PADS", scene, "Pads total", padsTotal);
}

void Analytics::logMatchEnd(const Match& match)
{
    // The comparison is strict, so a level score such as 2 to 2 is sent as "MATCH_LOSS".
    send(match.userScore > match.vsScore ? "MATCH_WIN" : "MATCH_LOSS", matchParams(match));
}

void Analytics::logMatchStop(const Match& match)
{
    send("MATCH_STOP", matchParams(match));
}

void Analytics::logRateme(int gold, int silver, int bronze, int rateStatus)
{
    send("RATE_ME", {
                        {"Gold", std::to_string(gold)},
                        {"Silver", std::to_string(silver)},
                        {"Bronze", std::to_string(bronze)},
                        {"Rateme status", std::to_string(rateStatus)},
                    });
}

void Analytics::logReplay(const std::string& round)
{
    send("MATCH_REPLAY", {{"Match", round}});
}
