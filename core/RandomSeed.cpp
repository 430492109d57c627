/*
 * Seeds rand() from a replaceable clock, kept in one file-level pointer that is never null.
 */
#include "core/RandomSeed.h"

#include <cstdlib>

namespace {
RandomSeed::Clock sClock = &std::time;
}

void RandomSeed::reseed()
{
    std::srand(static_cast<unsigned>(sClock(nullptr)));
}

void RandomSeed::setClock(Clock clock)
{
    sClock = clock ? clock : &std::time;
}

RandomSeed::Clock RandomSeed::clock()
{
    return sClock;
}
