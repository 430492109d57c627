#pragma once

#include "server/src/Challenge.h"
#include "server/src/Database.h"

namespace leaderboard {

/// The challenge's statements, over the service's database connections.
class ChallengeStore {
public:
    explicit ChallengeStore(Database& database) : mDatabase(database) {}

    /// Stores `result` as the player's counted result of `day` unless it has one already (then
    /// it only counts the attempt), and reads where the counted one stands among the day's.
    DbStatus post(int64_t playerId, const ChallengeResult& result, ChallengeStanding& out);

private:
    Database& mDatabase;
};

} // namespace leaderboard
