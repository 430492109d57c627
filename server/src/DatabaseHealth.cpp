/*
 * Keeps one up/down flag, reading it without the lock on the common path and taking mMutex only to
 * change it and log the change.
 */
#include "server/src/DatabaseHealth.h"

#include "stage/base/Log.h"

#include <chrono>

namespace leaderboard {

namespace {

const char* kTag = "Leaderboard DB";

} // namespace

int64_t DatabaseHealth::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DatabaseHealth::reportSuccess()
{
    if (mUp.load(std::memory_order_relaxed)) {
        return;
    }
    std::lock_guard lock(mMutex);
    // Checked again under the lock: two threads may both pass the test above, and only the first
    // may log.
    if (!mUp) {
        mUp = true;
        stage::logInfo(kTag, "the database answers again, after %.1f s away", (nowMs() - mDownSinceMs) / 1000.0);
    }
}

void DatabaseHealth::reportFailure(const std::string& reason)
{
    if (!mUp.load(std::memory_order_relaxed)) {
        return;
    }
    std::lock_guard lock(mMutex);
    if (mUp) {
        mUp = false;
        mDownSinceMs = nowMs();
        stage::logInfo(kTag, "the database is away (%s): answering from memory or 503 until it is back",
                       reason.c_str());
    }
}

void DatabaseHealth::checkProbe(int64_t nowMs, int64_t limitMs)
{
    // Copied once, since probeEnded may zero it meanwhile. With a probe begun at 1000 and a limit
    // of 500, 1500 passes and 1501 is an outage.
    int64_t since = mProbeSince;
    if (since != 0 && nowMs - since > limitMs) {
        reportFailure("no answer to a probe for " + std::to_string(nowMs - since) + " ms");
    }
}

} // namespace leaderboard
