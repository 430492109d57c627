#pragma once

#include <map>
#include <string>

/// Reports the game's events to the host's analytics service (Java class
/// "com/vantor/analytics/Analytics"). Each operation reads the current state, builds the
/// event's parameters, and sends them once; an event that cannot be delivered is lost.
/// Main thread only.
class Analytics {
public:
    using Params = std::map<std::string, std::string>;

    /// The host's service starts itself; the start-up calls this once for symmetry with the
    /// other services.
    static void init() {}

    static void logIapCoins();
    static void logIapCoinsFree();
    static void logIapStick();
    static void logIapPads();
    /// "MATCH_WIN" when the user's goals exceed the opponent's, otherwise "MATCH_LOSS".
    static void logMatchEnd();
    static void logMatchStop();
    static void logRateme();
    static void logReplay();

    /// "key;value;" for every entry in ascending key order; "" for no entry.
    static std::string flatten(const Params& params);
    /// The name of the scene with this scene id, "Unknown scene" for any other.
    static const char* sceneName(int sceneId);
    /// The name of a championship round: "Qualification" outside 2–5.
    static const char* roundName(int champRound);
};

/// Delivers one event with its flattened parameters to the host; silent when it cannot.
void log_event_params(const char* name, const char* data);
