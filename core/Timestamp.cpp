/*
 * Reads the time from a replaceable clock, or from the system when none is set, and does plain
 * arithmetic on seconds.
 */
#include "core/Timestamp.h"

#include <ctime>

namespace {
Timestamp::Clock sClock = nullptr;
}

int64_t Timestamp::getTime()
{
    return sClock ? sClock() : static_cast<int64_t>(std::time(nullptr));
}

void Timestamp::setClock(Clock clock)
{
    sClock = clock;
}

double Timestamp::getDiff(int64_t later, int64_t earlier)
{
    // Negative when `later` comes first: 100 and 160 give -60.
    return static_cast<double>(later - earlier);
}

int64_t Timestamp::addSeconds(int64_t time, int seconds)
{
    return time + seconds;
}
