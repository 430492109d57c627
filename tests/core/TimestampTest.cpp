/*
 * Checks signed second arithmetic beyond 32 bits and that the current time lies between two
 * readings of the system clock.
 */
#include "core/Timestamp.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(TimestampTest, Arithmetic)
{
    EXPECT_DOUBLE_EQ(Timestamp::getDiff(100, 40), 60.0);
    EXPECT_DOUBLE_EQ(Timestamp::getDiff(40, 100), -60.0);
    EXPECT_EQ(Timestamp::addSeconds(5'000'000'000LL, -61), 4'999'999'939LL);
    const int64_t before = std::time(nullptr);
    const int64_t now = Timestamp::getTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}
