#pragma once

#include "tools/assetgen/OutputFolder.h"

#include <filesystem>

namespace assetgen {

/// Copies "<sources>/lang/<code>.plist" to "<out>/<code>.plist" for English, Russian and Finnish.
bool copyLanguages(OutputFolder& out, const std::filesystem::path& sources);

} // namespace assetgen
