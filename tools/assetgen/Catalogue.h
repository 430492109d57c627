#pragma once

#include "tools/assetgen/OutputFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

/// The names in the catalogue of every asset the game refers to: one per line, blank lines and
/// lines starting with '#' skipped. Empty, with a log line, when the file cannot be read.
std::vector<std::string> readCatalogue(const std::filesystem::path& path);

/// Logs one line for each catalogue name that this run did not produce, as a file or an atlas
/// frame, and returns how many were missing.
int reportMissing(const OutputFolder& out, const std::vector<std::string>& names);

} // namespace assetgen
