/*
 * Keeps player records in a map behind one mutex and copies a hit out under the lock, so the
 * caller's record outlives a later clear.
 */
#include "server/src/PlayerCache.h"

namespace leaderboard {

PlayerCache::PlayerCache(std::size_t capacity) : mCapacity(capacity) {}

bool PlayerCache::find(const std::string& secretHash, PlayerRecord& out)
{
    std::lock_guard lock(mMutex);
    auto it = mPlayers.find(secretHash);
    if (it == mPlayers.end()) {
        return false;
    }
    out = it->second;
    return true;
}

void PlayerCache::add(const std::string& secretHash, const PlayerRecord& player)
{
    std::lock_guard lock(mMutex);
    // With a capacity of 2, adding a third player drops the other two and leaves one entry.
    if (mPlayers.size() >= mCapacity) {
        mPlayers.clear();
    }
    mPlayers[secretHash] = player;
}

void PlayerCache::remove(const std::string& secretHash)
{
    std::lock_guard lock(mMutex);
    mPlayers.erase(secretHash);
}

} // namespace leaderboard
