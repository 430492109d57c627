#pragma once

#include "server/src/Database.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboard {

/// Players already found, by the hash of their secret id, so that a post costs the database
/// its one upsert. Only known players enter; when full it starts afresh.
class PlayerCache {
public:
    explicit PlayerCache(std::size_t capacity);

    bool find(const std::string& secretHash, PlayerRecord& out);
    void add(const std::string& secretHash, const PlayerRecord& player);
    /// Forgets a player the database no longer has.
    void remove(const std::string& secretHash);

private:
    std::size_t mCapacity;
    std::mutex mMutex;
    std::unordered_map<std::string, PlayerRecord> mPlayers;
};

} // namespace leaderboard
