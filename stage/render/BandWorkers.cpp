#include "stage/render/BandWorkers.h"

#include <sched.h>

#include <algorithm>

namespace stage {

int BandWorkers::availableCpus()
{
#ifdef __EMSCRIPTEN__
    return 1; // the browser's build is one thread: the pieces run on the caller's
#endif
    // hardware_concurrency counts every CPU of the machine, also those the process is kept off.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return std::max(1, int(std::thread::hardware_concurrency()));
}

BandWorkers::BandWorkers(int helpers)
{
    for (int i = 0; i < helpers; ++i) {
        mThreads.emplace_back([this] { helperLoop(); });
    }
}

BandWorkers::~BandWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    for (std::thread& thread : mThreads) {
        thread.join();
    }
}

void BandWorkers::run(int count, const std::function<void(int)>& piece)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mPiece = &piece;
        mCount = count;
        mNext = 0;
        mBusy = int(mThreads.size());
        ++mGeneration;
    }
    mWake.notify_all();
    work();
    // The job lives on the caller's stack: nobody may still be inside it when this returns.
    std::unique_lock<std::mutex> lock(mMutex);
    mFinished.wait(lock, [this] { return mBusy == 0; });
    mPiece = nullptr;
}

void BandWorkers::helperLoop()
{
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [&] { return mStopping || mGeneration != seen; });
            if (mStopping) {
                return;
            }
            seen = mGeneration;
        }
        work();
        std::lock_guard<std::mutex> lock(mMutex);
        if (--mBusy == 0) {
            mFinished.notify_one();
        }
    }
}

void BandWorkers::work()
{
    for (int index = mNext++; index < mCount; index = mNext++) {
        (*mPiece)(index);
    }
}

} // namespace stage
