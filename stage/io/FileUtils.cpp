/*
 * Finds, reads and writes the game's files. Relative names are looked up under the resource
 * directory, and a file missing there can be brought in by the asset fetcher before the lookup
 * gives up. Saved data belongs under the writable path, which is worked out and created on
 * request. Failures come back as empty results, false or -1, so a caller cannot tell a missing
 * file from an empty one by its data alone.
 */
#include "stage/io/FileUtils.h"

#include "stage/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace stage {

namespace {

const char* kTag = "FileUtils";

// Lets callers append a name directly. An empty directory stays empty, since a lone "/" would mean
// the root.
std::string withSeparator(std::string directory)
{
    if (!directory.empty() && directory.back() != '/') {
        directory.push_back('/');
    }
    return directory;
}

std::string defaultWritablePath()
{
    // An empty variable counts as unset. This directory is used as given, while
    // XDG_DATA_HOME=/data leads to /data/brimfrost/.
    if (const char* dir = std::getenv("BRIMFROST_DATA_DIR"); dir && *dir) {
        return withSeparator(dir);
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return withSeparator(xdg) + "brimfrost/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withSeparator(home) + ".local/share/brimfrost/";
    }
    return "./brimfrost-data/";
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    if (const char* assets = std::getenv("BRIMFROST_ASSETS"); assets && *assets) {
        mResourceDirectory = withSeparator(assets);
    }
}

void FileUtils::setResourceDirectory(const std::string& directory)
{
    mResourceDirectory = withSeparator(directory);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) {
        return {};
    }
    std::string path = filename.front() == '/' ? filename : mResourceDirectory + filename;
    return isAssetOrFile(path) ? path : std::string();
}

bool FileUtils::isAssetOrFile(const std::string& path) const
{
    std::error_code error;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) {
        return true;
    }
    // With resources in /game/, a missing /game/ui/a.png asks the fetcher for "ui/a.png". The
    // fetcher's yes is not enough: the file must then be on disk.
    const bool inResources = !mResourceDirectory.empty() && path.size() > mResourceDirectory.size() &&
                             path.compare(0, mResourceDirectory.size(), mResourceDirectory) == 0;
    return inResources && mAssetFetcher && mAssetFetcher(path.substr(mResourceDirectory.size())) &&
           std::filesystem::is_regular_file(path, error);
}

std::string FileUtils::getWritablePath() const
{
    std::string path = mWritablePath.empty() ? defaultWritablePath() : mWritablePath;
    std::error_code error;
    // A failure is only logged and the path still returned, so the caller meets it when writing.
    std::filesystem::create_directories(path, error);
    if (error) {
        logInfo(kTag, "cannot create the writable directory %s: %s", path.c_str(), error.message().c_str());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& directory)
{
    // An empty directory brings the default path back.
    mWritablePath = withSeparator(directory);
}

bool FileUtils::isFileExist(const std::string& path) const
{
    return !path.empty() && isAssetOrFile(path);
}

std::string FileUtils::getStringFromFile(const std::string& path) const
{
    std::vector<uint8_t> data = getDataFromFile(path);
    return std::string(data.begin(), data.end());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& path) const
{
    // An absolute path goes straight to the read without asking the fetcher.
    std::string full = (!path.empty() && path.front() == '/') ? path : fullPathForFilename(path);
    if (full.empty()) {
        return {};
    }
    return readWholeFile(full);
}

std::vector<uint8_t> FileUtils::readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    // A file of known size is read in one go; one that tells none (a pipe) a character at a time.
    const std::streamoff size = in.tellg();
    // Size 0 also comes this way, because some special files report 0 and still have content. The
    // clear() is needed since a failed seek would otherwise block the read.
    if (size <= 0 || !in.seekg(0)) {
        in.clear();
        in.seekg(0);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<uint8_t> data(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(data.data()), size);
    // Cuts the buffer to what was really read, in case the file shrank meanwhile.
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    // Written beside the file and then renamed over it: a full disk or a crash half way leaves
    // the previous file whole instead of a truncated one.
    std::string scratch = path + ".writing-" + std::to_string(getpid());
    // The scratch file shares the target's directory, so the rename stays on one file system. The
    // process id keeps two processes from writing the same scratch: process 42 uses
    // "save.txt.writing-42" for "save.txt".
    int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A short write moves on by what was taken; a write of 0 counts as failure, or the loop
        // might not end.
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    if (fd >= 0) {
        // The data must reach the disk before the rename puts it in place. Both calls stand left
        // of "&& ok" so that the descriptor is closed even after a failed write.
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
    }
    if (ok && std::rename(scratch.c_str(), path.c_str()) == 0) {
        return true;
    }
    logInfo(kTag, "cannot write %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(scratch.c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const
{
    std::error_code error;
    // False when there was nothing to remove, as well as on an error.
    return std::filesystem::remove(path, error);
}

long long FileUtils::getFileSize(const std::string& path) const
{
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // An empty file gives 0, so -1 is left to mean that the size could not be read.
    return error ? -1 : static_cast<long long>(size);
}

} // namespace stage
