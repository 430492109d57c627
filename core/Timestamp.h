#pragma once

#include <cstdint>

/// Time helpers for the leaderboard cache and the rate dialog. Times are signed seconds since
/// the Unix epoch.
class Timestamp {
public:
    /// The device clock now.
    static int64_t getTime();
    /// later − earlier, in seconds.
    static double getDiff(int64_t later, int64_t earlier);
    /// time + seconds.
    static int64_t addSeconds(int64_t time, int seconds);
};
