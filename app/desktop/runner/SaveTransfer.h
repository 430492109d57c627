#pragma once

#include <iosfwd>
#include <string>

namespace desktop {

/// --export-save: writes the saved progress (of the data folder the game uses) to `path` as one
/// versioned file with a checksum. A runner exit code.
int exportSave(const std::string& path);

/// --import-save: replaces the saved progress by the file's after checking it whole; a damaged,
/// foreign or newer file changes nothing and says why. When there is progress to replace, it
/// asks on `answers` first (a "y" or "yes" line goes on) unless `askFirst` is false; without a
/// terminal to ask on it refuses instead. A runner exit code.
int importSave(const std::string& path, bool askFirst, std::istream& answers, bool answersAreATerminal);

} // namespace desktop
