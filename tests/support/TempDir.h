#pragma once

#include <string>

namespace stage::test {

/// A fresh empty folder under the system's temporary directory, removed when this goes out of
/// scope. path() ends with a separator.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

} // namespace stage::test
