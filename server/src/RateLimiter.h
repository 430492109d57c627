#pragma once

#include "server/src/Settings.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboard {

/// Token buckets by key (a player, a client address), safe to share between threads.
/// Keys whose bucket has refilled are forgotten, so memory follows the active keys only.
class RateLimiter {
public:
    explicit RateLimiter(RateLimit limit);

    /// Takes one token of `key`'s bucket at `nowMs`; false (and nothing taken) when it is empty.
    bool tryTake(const std::string& key, int64_t nowMs);
    /// Whether `key`'s bucket holds a token at `nowMs`, taking none.
    bool hasToken(const std::string& key, int64_t nowMs);

private:
    struct Bucket {
        double tokens = 0;
        int64_t updatedMs = 0;
    };

    double refilled(const Bucket& bucket, int64_t nowMs) const;
    void sweep(int64_t nowMs);

    RateLimit mLimit;
    std::mutex mMutex;
    std::unordered_map<std::string, Bucket> mBuckets;
    std::size_t mSweepAt = 4096;
};

} // namespace leaderboard
