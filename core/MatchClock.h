#pragma once

// The match clock counts clock seconds down: a regular period from 20:00, with the sides changing
// at 10:00, and an overtime from 10:00, with no change at half time. How long a period really
// lasts (at 60 frames a second) is the period-length setting ("duration"), or fixed in overtime.

/// A regular period's clock at its start (20:00).
constexpr float kPeriodClock = 1200;
/// An overtime's clock at its start (10:00).
constexpr float kOvertimeClock = 600;
/// A regular period's clock, in whole seconds, where the sides change (10:00).
constexpr int kHalfTime = 600;
/// The real length of an overtime, in seconds.
constexpr float kOvertimeSeconds = 15;

/// The period-length codes that "duration" holds.
enum PeriodLength : int {
    kPeriodLengthShort = 0, ///< the default
    kPeriodLengthMedium = 1,
    kPeriodLengthLong = 2,
    kPeriodLengthCount = 3,
};

constexpr bool isPeriodLength(int duration)
{
    return duration >= 0 && duration < kPeriodLengthCount;
}

/// The real length of a regular period for a "duration" code, in seconds (30, 60 or 90); a code
/// outside them plays as the default.
constexpr float periodSecondsFor(int duration)
{
    constexpr float kSeconds[kPeriodLengthCount] = {30, 60, 90};
    return kSeconds[isPeriodLength(duration) ? duration : kPeriodLengthShort];
}
