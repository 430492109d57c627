#pragma once

#include "tools/assetgen/Surface.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace assetgen {

/// The generated asset folder. Every writer goes through it, so that it knows each file and
/// atlas frame produced (for the catalogue check) and can remove what an earlier run wrote and
/// this one no longer does: a stale file must never make a missing asset look present.
/// Safe to use from several threads.
class OutputFolder {
public:
    /// Creates the folder if needed. Check `isUsable` before writing.
    explicit OutputFolder(std::filesystem::path root);

    bool isUsable() const { return mUsable; }
    const std::filesystem::path& root() const { return mRoot; }

    /// Writes a file of the folder (name relative to it, sub-folders are made); false and a log
    /// line when it cannot be written.
    bool writeText(const std::string& name, const std::string& content);
    bool writeBytes(const std::string& name, const void* data, std::size_t size);
    bool writePng(const std::string& name, cairo_surface_t* surface);
    bool copyFile(const std::filesystem::path& from, const std::string& name);
    /// Notes a frame written inside an atlas.
    void addFrame(const std::string& name);

    /// True when a file or a frame of that name was produced in this run.
    bool produced(const std::string& name) const;
    /// Marks the run as failed for a generator that could not make its asset (and logged why).
    void noteFailure() { mErrors = true; }
    /// True when any write failed.
    bool hadErrors() const { return mErrors; }

    /// Removes the files of the previous run that this run did not write, then records this
    /// run's files for the next one.
    void finish();

private:
    /// The file of `name` inside the folder, or an empty path when the name, or a link on its
    /// way, leads out of the folder.
    std::filesystem::path insidePath(const std::string& name) const;
    /// `insidePath` with its folders made; empty when the name is refused or they cannot be made.
    std::filesystem::path prepare(const std::string& name);
    /// Notes the outcome of a write: the file joins this run's files, or the run is failed.
    bool record(const std::string& name, bool written);

    std::filesystem::path mRoot;
    std::filesystem::path mCanonicalRoot;
    bool mUsable = false;
    std::atomic<bool> mErrors{false};
    mutable std::mutex mMutex;
    std::set<std::string> mFiles;
    std::set<std::string> mFrames;
};

} // namespace assetgen
