#pragma once

#include "stage/io/Value.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

/// Helpers of the asset tests: what the generated asset folder holds.
namespace assets::test {

/// The generated asset folder of this build.
std::filesystem::path assetDir();

/// Every file of the folder, by its path relative to it ("fonts/LiberationSans-Bold.ttf").
std::set<std::string> assetFiles();

/// The atlases of the folder (plists with a "frames" dictionary): atlas file name → its root.
std::map<std::string, stage::ValueMap> atlases();

/// Every name the game can load: the files and the frames of all atlases.
std::set<std::string> loadableNames();

/// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// The printf conversions of a text in order ("%s", "%d", "%%", ...), as the game's formats
/// use them; flags, widths and precisions are kept ("%.2d").
std::vector<std::string> placeholders(const std::string& text);

/// Parses a "{{x,y},{w,h}}" or "{w,h}" string into its numbers; empty when malformed.
std::vector<int> numbersOf(const std::string& text);

} // namespace assets::test
