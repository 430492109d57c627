#pragma once

#include <map>
#include <string>

/// Reports the game's events to the host's analytics service (Java class
/// "com/vantor/analytics/Analytics"). Each operation builds the event's parameters from what it
/// is given, flattens them and sends them once; an event that cannot be delivered is lost. The
/// game's state is read by the caller (core/AnalyticsFacts.h), never from here. Main thread only.
class Analytics {
public:
    using Params = std::map<std::string, std::string>;

    /// The nine parameters of a match event.
    struct Match {
        std::string round;    ///< the round's name
        int period = 0;
        std::string userTeam; ///< three-letter team codes
        std::string vsTeam;
        int userScore = 0;
        int vsScore = 0;
        int coins = 0;
        int stick = 0;
        int pads = 0;
    };

    /// The host's service starts itself; the start-up calls this once for symmetry with the
    /// other services.
    static void init() {}

    /// `scene` is the name of the scene running at the event; the totals are those after it.
    static void logIapCoins(const std::string& scene, int coinsTotal);
    static void logIapCoinsFree(const std::string& scene, int coinsTotal);
    static void logIapStick(const std::string& scene, int stickTotal);
    static void logIapPads(const std::string& scene, int padsTotal);
    /// "MATCH_WIN" when the user's goals exceed the opponent's, otherwise "MATCH_LOSS".
    static void logMatchEnd(const Match& match);
    static void logMatchStop(const Match& match);
    /// The saved medal counts and the rate dialog's answer ("flagratemedl").
    static void logRateme(int gold, int silver, int bronze, int rateStatus);
    static void logReplay(const std::string& round);

    /// "key;value;" for every entry in ascending key order; "" for no entry.
    static std::string flatten(const Params& params);
};

/// Delivers one event with its flattened parameters to the host; silent when it cannot.
void log_event_params(const char* name, const char* data);
