/*
 * Points the settings store and the writable path at a new temporary folder, and undoes this on
 * destruction; an empty mPath marks that nothing was changed.
 */
#include "app/desktop/runner/ScratchStore.h"

#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {

ScratchStore::ScratchStore()
{
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "brimfrost-state-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
    if (error || !mkdtemp(pattern.data())) {
        return;
    }
    mPath = pattern + "/";
    mPreviousPath = stage::FileUtils::getInstance()->getWritablePath();
    // A store opened before points at the player's folder: the next use opens the scratch one.
    stage::UserDefault::destroyInstance();
    stage::FileUtils::getInstance()->setWritablePath(mPath);
}

ScratchStore::~ScratchStore()
{
    if (mPath.empty()) {
        return;
    }
    // The store is closed while its folder still exists, before the path changes back.
    stage::UserDefault::destroyInstance();
    stage::FileUtils::getInstance()->setWritablePath(mPreviousPath);
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

} // namespace desktop
