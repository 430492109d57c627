#pragma once

#include <filesystem>

namespace desktop {

/// The folder of the file this code was loaded from: the program, or the shared library a host
/// loaded, with links resolved. Empty when the system cannot tell.
std::filesystem::path moduleFolder();

} // namespace desktop
