#pragma once

#include <cstddef>
#include <string>

namespace desktop {

/// Reads a file named on the command line (a script, a saved state): only a regular file of at
/// most `limit` bytes is read, so a device, a pipe or a huge file cannot exhaust memory. False
/// with a short reason in `reason` ("does not exist", "is a folder, not a file", ...).
bool readInputFile(const std::string& path, std::size_t limit, std::string& text, std::string& reason);

} // namespace desktop
