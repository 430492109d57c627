#include "stage/render/PictureLoader.h"

#include "stage/io/FileUtils.h"
#include "stage/render/BandWorkers.h"
#include "stage/render/Image.h"
#include "stage/render/Resample.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace stage {

namespace {

// More helpers than this only wait on one another for the few big pictures of a screen.
constexpr int kMaxHelpers = 3;
// Buffers from this size up are mapped from the system and given back when freed.
constexpr int kMappedBytes = 256 * 1024;

} // namespace

PictureJob::PictureJob(std::string path, int width, int height, int drawnWidth, int drawnHeight)
    : mPath(std::move(path)), mWidth(width), mHeight(height), mDrawnWidth(drawnWidth), mDrawnHeight(drawnHeight)
{
}

bool PictureJob::run()
{
    // The file is read without FileUtils' instance: a helper may still be at it while the
    // process ends and its statics go.
    const std::vector<uint8_t> bytes = FileUtils::readWholeFile(mPath);
    Image image;
    if (!image.initWithPngData(bytes.data(), bytes.size()) || image.getWidth() != mWidth || image.getHeight() != mHeight) {
        return false;
    }
    if (mDrawnWidth == mWidth && mDrawnHeight == mHeight) {
        mPixels = image.takeData();
    } else {
        mPixels = shrinkPremultiplied(image.getData().data(), mWidth, mHeight, mDrawnWidth, mDrawnHeight);
    }
    return !mPixels.empty();
}

PictureLoader& PictureLoader::instance()
{
    static auto* loader = new PictureLoader();
    return *loader;
}

PictureLoader::PictureLoader()
{
    const int helpers = std::min(BandWorkers::availableCpus() - 1, kMaxHelpers);
#ifdef __GLIBC__
    if (helpers > 0) {
        // A picture's buffers are made on a helper, in that thread's own heap, and freed on the
        // main thread once drawn; glibc would then keep them in that heap (and raise its bar for
        // mapping big blocks as they come back), and over many screens the heaps hold megabytes
        // nobody uses. A fixed bar sends every big buffer back to the system when it is freed.
        mallopt(M_MMAP_THRESHOLD, kMappedBytes);
    }
#endif
    for (int i = 0; i < helpers; ++i) {
        mHelpers.emplace_back([this] { helperLoop(); });
    }
}

std::shared_ptr<PictureJob> PictureLoader::queue(const std::string& path, int width, int height, int drawnWidth,
                                                 int drawnHeight)
{
    auto job = std::make_shared<PictureJob>(path, width, height, drawnWidth, drawnHeight);
    if (!mHelpers.empty()) {
        std::lock_guard<std::mutex> lock(mMutex);
        mQueue.push_back(job);
        mWake.notify_one();
    }
    return job;
}

bool PictureLoader::take(PictureJob& job, std::vector<uint8_t>& pixels)
{
    std::unique_lock<std::mutex> lock(mMutex);
    if (job.mState == PictureJob::State::kQueued) {
        // Not begun: read here rather than wait for a helper to come to it. The helper that
        // finds it in the queue later skips it.
        job.mState = PictureJob::State::kRunning;
        lock.unlock();
        const bool read = job.run();
        lock.lock();
        job.mRead = read;
        job.mState = PictureJob::State::kDone;
    }
    job.mFinished.wait(lock, [&] { return job.mState == PictureJob::State::kDone; });
    pixels = std::move(job.mPixels);
    return job.mRead;
}

void PictureLoader::cancel(PictureJob& job)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (job.mState == PictureJob::State::kQueued) {
        job.mState = PictureJob::State::kCancelled;
    }
}

void PictureLoader::helperLoop()
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return !mQueue.empty(); });
        std::shared_ptr<PictureJob> job = std::move(mQueue.front());
        mQueue.pop_front();
        if (job->mState != PictureJob::State::kQueued) {
            continue; // taken by the main thread, or cancelled
        }
        job->mState = PictureJob::State::kRunning;
        lock.unlock();
        const bool read = job->run();
        lock.lock();
        job->mRead = read;
        job->mState = PictureJob::State::kDone;
        job->mFinished.notify_all();
    }
}

} // namespace stage
