/*
 * Reads a whole file into a string in two stages: stat() turns away wrong kinds and sizes before
 * anything is opened, then one bounded read fetches the bytes, and `text` changes only on success.
 */
#include "app/desktop/runner/InputFile.h"

#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace desktop {

bool readInputFile(const std::string& path, std::size_t limit, std::string& text, std::string& reason)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        reason = "does not exist or cannot be reached";
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "is a folder, not a file";
        return false;
    }
    // This comes before the open because opening a pipe for reading can block until a writer
    // appears.
    if (!S_ISREG(info.st_mode)) {
        reason = "is not a regular file";
        return false;
    }
    const std::string tooLarge = "is larger than " + std::to_string(limit) + " bytes";
    if (std::size_t(info.st_size) > limit) {
        reason = tooLarge;
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "cannot be opened";
        return false;
    }
    // One byte past the limit tells a file that grew since stat() from one that fits.
    std::vector<char> buffer(limit + 1);
    file.read(buffer.data(), std::streamsize(buffer.size()));
    // Only bad() counts as failure: a file shorter than the buffer sets the end and fail bits in
    // normal use.
    if (file.bad()) {
        reason = "cannot be read";
        return false;
    }
    std::size_t count = std::size_t(file.gcount());
    if (count > limit) {
        reason = tooLarge;
        return false;
    }
    text.assign(buffer.data(), count);
    return true;
}

} // namespace desktop
