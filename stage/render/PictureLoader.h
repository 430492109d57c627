#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stage {

/// One picture file to be read as a texture wants it: decoded, premultiplied and shrunk to the
/// size it is drawn at. Made by PictureLoader::queue, finished by PictureLoader::take.
class PictureJob {
public:
    PictureJob(std::string path, int width, int height, int drawnWidth, int drawnHeight);

    /// Decodes the file: true when it is a PNG of the expected size, with its pixels in `pixels`.
    /// Touches nothing but the job, so it runs on any thread.
    bool run();

    const std::string& getPath() const { return mPath; }

private:
    friend class PictureLoader;
    enum class State { kQueued, kRunning, kDone, kCancelled };

    const std::string mPath;
    const int mWidth, mHeight;           // as the file's header gave them
    const int mDrawnWidth, mDrawnHeight; // what the pixels are shrunk to
    std::vector<uint8_t> mPixels;
    bool mRead = false;
    State mState = State::kQueued;
    std::condition_variable mFinished;
};

/// Reads picture files on a few helper threads while the main thread builds and draws a screen,
/// so that the pictures of a screen are decoded side by side, and those drawn first are ready
/// first: the main thread takes a picture it needs before a helper has begun it and reads it
/// itself. With a single CPU (or none to spare) there are no helpers and every picture is read
/// when it is first taken, so that one not drawn yet costs nothing.
class PictureLoader {
public:
    static PictureLoader& instance();

    /// Queues the reading of `path` (an absolute path), `width` × `height` pixels as its header
    /// says, shrunk to `drawnWidth` × `drawnHeight` (the same size keeps the pixels as they are).
    std::shared_ptr<PictureJob> queue(const std::string& path, int width, int height, int drawnWidth,
                                      int drawnHeight);
    /// The job's pixels once read (running it here when no helper has begun it): true with the
    /// pixels moved into `pixels`, false when the file turned out unreadable. Main thread.
    bool take(PictureJob& job, std::vector<uint8_t>& pixels);
    /// Drops a job nobody will take; a helper already reading it finishes and forgets it.
    void cancel(PictureJob& job);

    int getHelperCount() const { return int(mHelpers.size()); }

private:
    PictureLoader();
    ~PictureLoader() = delete; // lives to the end of the process, where its helpers stop with it
    void helperLoop();

    std::vector<std::thread> mHelpers;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::shared_ptr<PictureJob>> mQueue;
};

} // namespace stage
