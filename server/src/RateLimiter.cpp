/*
 * Gives each key a bucket that gains one token per interval up to the burst, worked out from the
 * time passed whenever it is looked at, without a timer. One mutex guards the buckets and the
 * sweep mark.
 */
#include "server/src/RateLimiter.h"

#include <algorithm>

namespace leaderboard {

RateLimiter::RateLimiter(RateLimit limit) : mLimit(limit) {}

double RateLimiter::refilled(const Bucket& bucket, int64_t nowMs) const
{
    if (mLimit.intervalMs <= 0) {
        return mLimit.burst;
    }
    // With 20000 ms per token, 1 token grows to 2.5 in 30000 ms; the fraction is kept.
    double gained = static_cast<double>(std::max<int64_t>(0, nowMs - bucket.updatedMs)) / mLimit.intervalMs;
    return std::min<double>(mLimit.burst, bucket.tokens + gained);
}

bool RateLimiter::tryTake(const std::string& key, int64_t nowMs)
{
    std::lock_guard lock(mMutex);
    auto [it, added] = mBuckets.try_emplace(key, Bucket{static_cast<double>(mLimit.burst), nowMs});
    Bucket& bucket = it->second;
    bucket.tokens = refilled(bucket, nowMs);
    bucket.updatedMs = nowMs;
    bool taken = bucket.tokens >= 1;
    if (taken) {
        bucket.tokens -= 1;
    }
    if (added && mBuckets.size() >= mSweepAt) {
        sweep(nowMs);
    }
    return taken;
}

bool RateLimiter::hasToken(const std::string& key, int64_t nowMs)
{
    std::lock_guard lock(mMutex);
    auto it = mBuckets.find(key);
    return it == mBuckets.end() || refilled(it->second, nowMs) >= 1;
}

void RateLimiter::sweep(int64_t nowMs)
{
    // A full bucket acts like a new one, so forgetting it changes no answer. The caller holds the
    // mutex.
    std::erase_if(mBuckets, [&](const auto& entry) { return refilled(entry.second, nowMs) >= mLimit.burst; });
    mSweepAt = std::max<std::size_t>(4096, 2 * mBuckets.size());
}

} // namespace leaderboard
