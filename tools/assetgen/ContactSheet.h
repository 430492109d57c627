#pragma once

#include <string>

namespace assetgen {

/// Renders every registered picture onto review sheets in `dir` ("sheet-01.png", ...): one
/// group of sheets per atlas and one for the own files, each picture in a checkerboard cell
/// with its name and size in points, and the kit sheets of the nations. False when the folder or
/// a sheet cannot be written.
bool writeContactSheets(const std::string& dir);

} // namespace assetgen
