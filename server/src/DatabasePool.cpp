/*
 * Runs jobs from a bounded queue on a fixed set of threads: submit adds at the back, work takes
 * from the front, and an accepted job is called once, with false if it is late or the pool is
 * stopping.
 */
#include "server/src/DatabasePool.h"

namespace leaderboard {

DatabasePool::DatabasePool(int threads, int maxQueued) : mMaxQueued(static_cast<std::size_t>(maxQueued))
{
    for (int i = 0; i < threads; ++i) {
        mThreads.emplace_back([this] { work(); });
    }
}

DatabasePool::~DatabasePool()
{
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    // Every worker must wake to see mStopping. The joins come before the drain below, which can
    // then read mQueue without the lock.
    mWake.notify_all();
    for (std::thread& thread : mThreads) {
        thread.join();
    }
    // Whatever still waits is told it missed its time, so that every call-back runs once.
    for (Queued& queued : mQueue) {
        queued.job(false);
    }
}

bool DatabasePool::submit(Clock::time_point deadline, Job job)
{
    {
        std::lock_guard lock(mMutex);
        if (mQueue.size() >= mMaxQueued || mStopping) {
            ++mRefused;
            return false;
        }
        mQueue.push_back({deadline, std::move(job)});
    }
    mWake.notify_one();
    return true;
}

int DatabasePool::queued() const
{
    std::lock_guard lock(mMutex);
    return static_cast<int>(mQueue.size());
}

void DatabasePool::work()
{
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mStopping) {
            return;
        }
        Queued next = std::move(mQueue.front());
        mQueue.pop_front();
        // The job runs unlocked, so that submit and the other workers can go on meanwhile.
        lock.unlock();
        bool inTime = Clock::now() < next.deadline;
        if (!inTime) {
            ++mExpired;
        }
        ++mBusy;
        next.job(inTime);
        --mBusy;
        lock.lock();
    }
}

} // namespace leaderboard
