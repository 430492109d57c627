#include "core/Timestamp.h"

#include <ctime>

int64_t Timestamp::getTime()
{
    return static_cast<int64_t>(std::time(nullptr));
}

double Timestamp::getDiff(int64_t later, int64_t earlier)
{
    return static_cast<double>(later - earlier);
}

int64_t Timestamp::addSeconds(int64_t time, int seconds)
{
    return time + seconds;
}
