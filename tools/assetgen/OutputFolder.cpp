#include "tools/assetgen/OutputFolder.h"

#include "stage/base/Log.h"

#include <fstream>

namespace assetgen {

namespace {
constexpr const char* kTag = "assetgen";
constexpr const char* kManifest = ".assetgen-files";
} // namespace

OutputFolder::OutputFolder(std::filesystem::path root)
    : mRoot(std::move(root))
{
    std::error_code error;
    std::filesystem::create_directories(mRoot, error);
    mUsable = std::filesystem::is_directory(mRoot);
    if (!mUsable) {
        stage::logInfo(kTag, "cannot create the output folder %s", mRoot.c_str());
    }
}

bool OutputFolder::prepare(const std::string& name)
{
    std::error_code error;
    std::filesystem::create_directories((mRoot / name).parent_path(), error);
    return !error;
}

void OutputFolder::recordFile(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFiles.insert(name);
}

bool OutputFolder::writeBytes(const std::string& name, const void* data, std::size_t size)
{
    std::ofstream file;
    if (prepare(name)) {
        file.open(mRoot / name, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (!file.good()) {
        stage::logInfo(kTag, "cannot write %s", name.c_str());
        mErrors = true;
        return false;
    }
    recordFile(name);
    return true;
}

bool OutputFolder::writeText(const std::string& name, const std::string& content)
{
    return writeBytes(name, content.data(), content.size());
}

bool OutputFolder::writePng(const std::string& name, cairo_surface_t* surface)
{
    if (!prepare(name) ||
        cairo_surface_write_to_png(surface, (mRoot / name).c_str()) != CAIRO_STATUS_SUCCESS) {
        stage::logInfo(kTag, "cannot write the picture %s", name.c_str());
        mErrors = true;
        return false;
    }
    recordFile(name);
    return true;
}

bool OutputFolder::copyFile(const std::filesystem::path& from, const std::string& name)
{
    std::error_code error;
    if (prepare(name)) {
        std::filesystem::copy_file(from, mRoot / name,
            std::filesystem::copy_options::overwrite_existing, error);
    }
    if (error || !std::filesystem::is_regular_file(from)) {
        stage::logInfo(kTag, "cannot copy %s to %s", from.c_str(), name.c_str());
        mErrors = true;
        return false;
    }
    recordFile(name);
    return true;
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

void OutputFolder::finish()
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::ifstream previous(mRoot / kManifest);
    for (std::string name; std::getline(previous, name);) {
        // Only plain relative names that this tool wrote; a damaged manifest must not reach
        // outside the folder.
        std::filesystem::path path(name);
        bool inside = !name.empty() && path.is_relative() &&
                      name.find("..") == std::string::npos;
        if (inside && mFiles.count(name) == 0) {
            std::error_code error;
            std::filesystem::remove(mRoot / path, error);
        }
    }
    std::ofstream manifest(mRoot / kManifest, std::ios::trunc);
    for (const std::string& name : mFiles) {
        manifest << name << '\n';
    }
}

} // namespace assetgen
