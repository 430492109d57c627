/*
 * mkdtemp makes the folder and fills in its name; an empty mPath means that failed, and then
 * nothing is removed.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace stage::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brimfrost-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        mPath = std::string(made) + "/";
    }
}

TempDir::~TempDir()
{
    // With an error code passed in, a failed removal does not throw out of the destructor.
    std::error_code error;
    if (!mPath.empty()) {
        std::filesystem::remove_all(mPath, error);
    }
}

} // namespace stage::test
