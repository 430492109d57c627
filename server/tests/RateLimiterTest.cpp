#include "server/src/RateLimiter.h"

#include <gtest/gtest.h>

using leaderboard::RateLimiter;

TEST(RateLimiter, ABurstThenOneAnInterval)
{
    RateLimiter limiter({3, 20000});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.tryTake("a", 0));
    }
    EXPECT_FALSE(limiter.tryTake("a", 0));
    EXPECT_TRUE(limiter.tryTake("b", 0));
    EXPECT_FALSE(limiter.tryTake("a", 19999));
    EXPECT_TRUE(limiter.tryTake("a", 20000));
    EXPECT_FALSE(limiter.tryTake("a", 20000));
    // A long pause refills no more than the burst.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.tryTake("a", 10000000));
    }
    EXPECT_FALSE(limiter.tryTake("a", 10000000));
}

TEST(RateLimiter, ForgettingRefilledKeysKeepsTheLimits)
{
    RateLimiter limiter({1, 1000});
    // Enough keys to make it sweep; the empty bucket of "x" must survive the sweep.
    EXPECT_TRUE(limiter.tryTake("x", 0));
    for (int i = 0; i < 10000; ++i) {
        limiter.tryTake("k" + std::to_string(i), i / 100);
    }
    EXPECT_FALSE(limiter.tryTake("x", 500));
    EXPECT_TRUE(limiter.tryTake("x", 1000));
}
