#pragma once

#include <string>

namespace desktop {

/// A fresh, empty writable folder for the settings store and the game's files while it lives:
/// a run that shows a given state works there and leaves the player's own data untouched. The
/// store is closed and the folder removed when it goes, and the writable path is restored.
class ScratchStore {
public:
    ScratchStore();
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    /// False when no folder could be made (nothing was changed then).
    bool isReady() const { return !mPath.empty(); }
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
    std::string mPreviousPath;
};

} // namespace desktop
