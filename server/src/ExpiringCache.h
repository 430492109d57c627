#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace leaderboard {

/// Values remembered with the moment they were learnt, safe to share between threads. A value
/// is given back only while younger than the age the caller asks for; when full, the cache
/// starts afresh, so memory stays bounded whatever keys a client makes up.
template <typename Key, typename Value>
class ExpiringCache {
public:
    explicit ExpiringCache(std::size_t capacity) : mCapacity(capacity) {}

    std::optional<Value> find(const Key& key, int64_t nowMs, int64_t maxAgeMs)
    {
        std::lock_guard lock(mMutex);
        auto it = mEntries.find(key);
        if (it == mEntries.end() || nowMs < it->second.atMs || nowMs - it->second.atMs >= maxAgeMs) {
            return std::nullopt;
        }
        return it->second.value;
    }

    void put(const Key& key, Value value, int64_t nowMs)
    {
        std::lock_guard lock(mMutex);
        if (mEntries.size() >= mCapacity) {
            mEntries.clear();
        }
        mEntries.insert_or_assign(key, Entry{std::move(value), nowMs});
    }

    void erase(const Key& key)
    {
        std::lock_guard lock(mMutex);
        mEntries.erase(key);
    }

private:
    struct Entry {
        Value value;
        int64_t atMs = 0;
    };

    std::size_t mCapacity;
    std::mutex mMutex;
    std::unordered_map<Key, Entry> mEntries;
};

} // namespace leaderboard
