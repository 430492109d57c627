#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stage {

/// Where the game's files are: the resource folder (the generated assets, read only) and the
/// writable directory (per user). Whole-file reading and writing; failures give empty results.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The folder that asset names are looked up in; ends with a separator.
    void setResourceDirectory(const std::string& directory);
    const std::string& getResourceDirectory() const { return mResourceDirectory; }
    /// An absolute path is kept; a relative name is looked up in the resource folder.
    /// Empty when no such file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    /// Where assets arrive while the game runs (the browser's), asked for a name missing from
    /// the resource folder: true when it has put the file there now. Unset, missing is missing.
    void setAssetFetcher(std::function<bool(const std::string& name)> fetcher) { mAssetFetcher = std::move(fetcher); }

    /// The per-user writable directory, created on first use; ends with a separator.
    /// $BRIMFROST_DATA_DIR, else $XDG_DATA_HOME/brimfrost/, else ~/.local/share/brimfrost/.
    std::string getWritablePath() const;
    /// Tests point this at a scratch folder; empty goes back to the rule above.
    void setWritablePath(const std::string& directory);

    bool isFileExist(const std::string& path) const;
    /// Reads a whole file (a relative name through fullPathForFilename); empty on failure.
    std::string getStringFromFile(const std::string& path) const;
    std::vector<uint8_t> getDataFromFile(const std::string& path) const;
    /// Reads a whole file by its path as given, touching no state: safe on any thread, also
    /// while the process ends; empty on failure.
    static std::vector<uint8_t> readWholeFile(const std::string& path);
    /// Replaces a whole file at once (the previous one stays whole when the write fails);
    /// false, with a log line, when it cannot be written.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    /// Size in bytes, or -1 when the file is missing.
    long long getFileSize(const std::string& path) const;

private:
    FileUtils();
    /// Whether `path` is a file, asking the asset fetcher for a missing one in the resource folder.
    bool isAssetOrFile(const std::string& path) const;

    std::string mResourceDirectory;
    std::function<bool(const std::string& name)> mAssetFetcher;
    std::string mWritablePath;
};

} // namespace stage
