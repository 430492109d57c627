/*
 * Writes generated files below one root and keeps track of them across runs. A name passes through
 * `prepare`, which vets it and makes its folders, and the outcome of the write ends in `record`,
 * which fills the set of files or marks the run as failed. `finish` compares that set with the
 * list left by the previous run, so it must come after the last write. Frames are kept in a set of
 * their own and never enter that list.
 */
#include "tools/assetgen/OutputFolder.h"

#include "stage/base/Log.h"
#include "tools/assetgen/QuickPng.h"

#include <fstream>

namespace assetgen {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTag = "assetgen";
constexpr const char* kManifest = ".assetgen-files";
} // namespace

OutputFolder::OutputFolder(fs::path root)
    : mRoot(std::move(root))
{
    std::error_code error;
    fs::create_directories(mRoot, error);
    // `canonical` needs an existing path, so the folder is made first. Its link-free result is
    // what `insidePath` compares against.
    mCanonicalRoot = fs::canonical(mRoot, error);
    mUsable = !error && fs::is_directory(mCanonicalRoot);
    if (!mUsable) {
        stage::logInfo(kTag, "cannot create the output folder %s", mRoot.c_str());
    }
}

fs::path OutputFolder::insidePath(const std::string& name) const
{
    const fs::path relative(name);
    if (!mUsable || relative.has_root_path() || relative.filename().empty()) {
        return {};
    }
    for (const fs::path& part : relative) {
        if (part == ".." || part == ".") {
            return {};
        }
    }
    // The folders on the way are resolved, links included, so that a linked sub-folder cannot
    // lead elsewhere; the file itself is not, so a stale link is removed and not its target.
    std::error_code error;
    // Sub-folders that do not exist yet are accepted here. For "fonts/a.ttf" `within` is "fonts",
    // for a file directly in the root it is ".", and a folder linked elsewhere gives a path
    // starting with "..".
    const fs::path parent = fs::weakly_canonical((mRoot / relative).parent_path(), error);
    const fs::path within = parent.lexically_relative(mCanonicalRoot);
    if (error || within.empty() || *within.begin() == "..") {
        return {};
    }
    return parent / relative.filename();
}

fs::path OutputFolder::prepare(const std::string& name)
{
    fs::path path = insidePath(name);
    std::error_code error;
    // `create_directories` also returns false when the folder already exists, so only false
    // together with an error counts as failure.
    if (!path.empty() && !fs::create_directories(path.parent_path(), error) && error) {
        return {};
    }
    return path;
}

// A failed name stays out of `mFiles`, so `finish` treats a copy listed by the previous run as
// stale and removes it.
bool OutputFolder::record(const std::string& name, bool written)
{
    if (!written) {
        mErrors = true;
        return false;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    mFiles.insert(name);
    return true;
}

bool OutputFolder::writeBytes(const std::string& name, const void* data, std::size_t size)
{
    const fs::path path = prepare(name);
    bool written = false;
    if (!path.empty()) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Closing flushes the buffer, so a late write error shows in `fail` only afterwards.
        file.close();
        written = !file.fail();
    }
    if (!written) {
        stage::logInfo(kTag, "cannot write %s", name.c_str());
    }
    return record(name, written);
}

bool OutputFolder::writeText(const std::string& name, const std::string& content)
{
    return writeBytes(name, content.data(), content.size());
}

bool OutputFolder::writePng(const std::string& name, cairo_surface_t* surface)
{
    const std::vector<uint8_t> png = quickPngOf(surface);
    if (png.empty()) {
        stage::logInfo(kTag, "cannot write the picture %s", name.c_str());
        return record(name, false);
    }
    return writeBytes(name, png.data(), png.size());
}

bool OutputFolder::copyFile(const fs::path& from, const std::string& name)
{
    const fs::path path = prepare(name);
    std::error_code error;
    bool written = !path.empty() && fs::is_regular_file(from, error) &&
                   fs::copy_file(from, path, fs::copy_options::overwrite_existing, error);
    if (!written) {
        stage::logInfo(kTag, "cannot copy %s to %s", from.c_str(), name.c_str());
    }
    return record(name, written);
}

void OutputFolder::addFrame(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFrames.insert(name);
}

bool OutputFolder::produced(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFiles.count(name) > 0 || mFrames.count(name) > 0;
}

// If the old list holds a.png and b.png and this run wrote only b.png, a.png is deleted and the
// new list holds b.png. The mutex is held throughout, so nothing called here may lock it again;
// `insidePath` does not.
void OutputFolder::finish()
{
    if (!mUsable) {
        return;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    std::ifstream previous(mRoot / kManifest);
    for (std::string name; std::getline(previous, name);) {
        // The list is only a file in the folder: whatever it names, nothing outside is touched.
        const fs::path path = mFiles.count(name) == 0 ? insidePath(name) : fs::path();
        std::error_code error;
        if (!path.empty()) {
            fs::remove(path, error);
        }
    }
    // The old list must be read to its end before the same file is truncated below.
    previous.close();
    std::ofstream manifest(mRoot / kManifest, std::ios::trunc);
    for (const std::string& name : mFiles) {
        manifest << name << '\n';
    }
    manifest.close();
    if (manifest.fail()) {
        stage::logInfo(kTag, "cannot write the list of generated files %s", (mRoot / kManifest).c_str());
        mErrors = true;
    }
}

} // namespace assetgen
