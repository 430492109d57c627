#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace leaderboard {

/// Runs call-backs at given moments on one thread of its own. The call-backs must be short:
/// they hand work on, they never wait.
class TimerQueue {
public:
    using Clock = std::chrono::steady_clock;

    TimerQueue();
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    void at(Clock::time_point when, std::function<void()> callback);

private:
    void run();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::multimap<Clock::time_point, std::function<void()>> mTimers;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace leaderboard
