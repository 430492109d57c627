#include "server/src/OperatorCommand.h"

#include "server/src/PlayerName.h"
#include "server/src/Secrets.h"

namespace leaderboard {

bool runOperatorCommand(SettingsAction action, const std::string& publicId, Database& database,
                        const std::string& hmacKey, int64_t nowMs, std::string& out)
{
    // Public ids change every day, so the player is looked for among the rows of the day it was
    // seen on: today, or yesterday for a complaint that came in after midnight.
    int today = dayOf(nowMs);
    int64_t playerId = 0;
    for (int day : {today, today - 1}) {
        std::vector<int64_t> players;
        if (database.dayPlayers(day, players) != DbStatus::kOk) {
            out = "the database cannot be reached";
            return false;
        }
        for (int64_t candidate : players) {
            if (publicPlayerId(hmacKey, day, candidate) == publicId) {
                playerId = candidate;
            }
        }
        if (playerId != 0) {
            break;
        }
    }
    if (playerId == 0) {
        out = "no player has the public id " + publicId + " today or yesterday";
        return false;
    }
    std::string name = defaultPlayerName();
    DbStatus status =
        action == SettingsAction::kBan ? database.banPlayer(playerId) : database.overrideName(playerId, name);
    if (status != DbStatus::kOk) {
        out = "the player could not be changed";
        return false;
    }
    out = action == SettingsAction::kBan ? "banned player " + std::to_string(playerId)
                                         : "player " + std::to_string(playerId) + " is now called " + name;
    return true;
}

} // namespace leaderboard
