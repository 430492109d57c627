#pragma once

#include <filesystem>

namespace assetgen {

/// Registers the national flags drawn from the flag-icons SVGs under `flagDir` (its 1x1/ and
/// 4x3/ folders): the big and small team flags and one frame of "flags.plist" per two-letter
/// country code. A missing folder logs one line, registers none of them and gives false.
bool registerFlagPictures(const std::filesystem::path& flagDir);

} // namespace assetgen
