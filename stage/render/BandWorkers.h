#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace stage {

/// A few helper threads that share one job split into pieces: run() hands the pieces out to the
/// helpers and the calling thread and returns when every piece is done, so to its caller it is an
/// ordinary function call. The headless backend fills disjoint rows of its target this way; the
/// job must not touch anything another piece writes.
class BandWorkers {
public:
    /// `helpers` threads besides the caller's.
    explicit BandWorkers(int helpers);
    ~BandWorkers();

    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    /// CPUs this process may run on (its affinity mask), at least 1.
    static int availableCpus();

    /// Threads that work on a job, the caller's included.
    int getThreadCount() const { return int(mThreads.size()) + 1; }
    /// Calls piece(0) … piece(count − 1), each once, in any order and on any of the threads.
    void run(int count, const std::function<void(int)>& piece);

private:
    void helperLoop();
    void work();

    std::vector<std::thread> mThreads;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mFinished;
    const std::function<void(int)>* mPiece = nullptr;
    int mCount = 0;
    std::atomic<int> mNext{0};
    unsigned mGeneration = 0;
    int mBusy = 0;
    bool mStopping = false;
};

} // namespace stage
