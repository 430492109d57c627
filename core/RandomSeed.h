#pragma once

#include <ctime>

/// Where the game's draws take their seed. The draws are rand()'s; the tournament re-seeds it
/// before each of its draws, the match when it makes each period's puck (so the pass directions,
/// the aims and the goalies' dives of a period follow from one seed). The seed is the clock's
/// time in seconds, from a clock a test can fix so that its draws come out the same every run.
class RandomSeed {
public:
    using Clock = std::time_t (*)(std::time_t*);

    /// Re-seeds rand() from the seed clock.
    static void reseed();
    /// Replaces the seed clock (time()); null restores it.
    static void setClock(Clock clock);
    /// The seed clock in use.
    static Clock clock();
};
