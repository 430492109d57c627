#pragma once

#include <climits>

/// The largest value of any per-match or per-team count of the record (shots, goals, saves,
/// group points): far above what a match of the game can produce, far below overflow.
constexpr int kMaxMatchCount = 9999;

/// Adds `amount` (at least 0) to a count that is at least 0, stopping at the largest int instead
/// of wrapping round to a negative number.
inline void addToCount(int& count, int amount)
{
    count = amount > INT_MAX - count ? INT_MAX : count + amount;
}
