#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace leaderboard {

/// Whether the database answers, as the service last saw it: every statement's outcome and a
/// regular probe feed it. An outage is logged once when it starts and once when it ends,
/// however many requests fail meanwhile.
class DatabaseHealth {
public:
    /// Milliseconds on a steady clock.
    static int64_t nowMs();

    bool isUp() const { return mUp.load(std::memory_order_relaxed); }
    void reportSuccess();
    void reportFailure(const std::string& reason);

    /// Brackets a probe; a probe unanswered for longer than `limitMs` is an outage.
    void probeStarted(int64_t nowMs) { mProbeSince = nowMs; }
    void probeEnded() { mProbeSince = 0; }
    void checkProbe(int64_t nowMs, int64_t limitMs);

private:
    std::atomic<bool> mUp{true};
    std::atomic<int64_t> mProbeSince{0};
    std::mutex mMutex;
    int64_t mDownSinceMs = 0;
};

} // namespace leaderboard
