#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace leaderboard {

/// The threads that talk to the database, apart from the connections' event loops: those hand
/// a job over and go on; the job's own call-back answers its request. The queue is bounded, so
/// a database that is away cannot pile up work without end: a job that finds the queue full is
/// refused at once, and one still waiting at its deadline is told so instead of being run.
class DatabasePool {
public:
    using Clock = std::chrono::steady_clock;
    /// Runs on a pool thread; `inTime` is false when the deadline passed before a thread was free.
    using Job = std::function<void(bool inTime)>;

    DatabasePool(int threads, int maxQueued);
    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    /// False (and the job dropped unrun) when the queue is full.
    bool submit(Clock::time_point deadline, Job job);

    int threads() const { return static_cast<int>(mThreads.size()); }
    int busy() const { return mBusy; }
    int queued() const;
    uint64_t refused() const { return mRefused; }
    uint64_t expired() const { return mExpired; }

private:
    void work();

    struct Queued {
        Clock::time_point deadline;
        Job job;
    };

    std::size_t mMaxQueued;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Queued> mQueue;
    bool mStopping = false;
    std::atomic<int> mBusy{0};
    std::atomic<uint64_t> mRefused{0};
    std::atomic<uint64_t> mExpired{0};
    std::vector<std::thread> mThreads;
};

} // namespace leaderboard
