#pragma once

#include "tools/assetgen/OutputFolder.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen {

/// One task per bitmap font of the game ("nums.fnt", "zero-thre-nums-font.fnt", "starfont.fnt"),
/// each rendering its page from Liberation Sans Bold in `fontDir` and writing the BMFont text
/// file beside it. `out` must outlive the tasks.
void addFontTasks(OutputFolder& out, const std::filesystem::path& fontDir,
    std::vector<std::function<void()>>& tasks);

/// True when `fontDir` holds the regular and bold Liberation Sans; otherwise false and one log
/// line that says what is missing.
bool haveFonts(const std::filesystem::path& fontDir);

/// Copies the regular and bold Liberation Sans into "<out>/fonts/", where labels look first.
bool copyBundledFonts(OutputFolder& out, const std::filesystem::path& fontDir);

} // namespace assetgen
