/*
 * Keeps callbacks in a map ordered by due time, while one thread sleeps until the earliest is due
 * or until a new timer or the destructor wakes it.
 */
#include "server/src/TimerQueue.h"

namespace leaderboard {

TimerQueue::TimerQueue() : mThread([this] { run(); }) {}

// Callbacks still queued are dropped, not run; one already running is waited for.
TimerQueue::~TimerQueue()
{
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_one();
    mThread.join();
}

void TimerQueue::at(Clock::time_point when, std::function<void()> callback)
{
    {
        std::lock_guard lock(mMutex);
        mTimers.emplace(when, std::move(callback));
    }
    mWake.notify_one();
}

void TimerQueue::run()
{
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        if (mTimers.empty()) {
            mWake.wait(lock);
            continue;
        }
        auto first = mTimers.begin();
        if (first->first > Clock::now()) {
            mWake.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> callback = std::move(first->second);
        mTimers.erase(first);
        // Unlocked while it runs, so a callback may itself call at() without deadlock.
        lock.unlock();
        callback();
        lock.lock();
    }
}

} // namespace leaderboard
