#pragma once

#include <cstdint>

/// Time helpers for the leaderboard cache and the rate dialog. Times are signed seconds since
/// the Unix epoch.
class Timestamp {
public:
    using Clock = int64_t (*)();

    /// The device clock now (or the clock set below).
    static int64_t getTime();
    /// Replaces the device clock, for tests that need a time of their own; null restores it.
    static void setClock(Clock clock);
    /// later − earlier, in seconds.
    static double getDiff(int64_t later, int64_t earlier);
    /// time + seconds.
    static int64_t addSeconds(int64_t time, int seconds);
};
