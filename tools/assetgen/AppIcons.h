#pragma once

#include "tools/assetgen/OutputFolder.h"

namespace assetgen {

/// Writes the application icon at every size the desktop and the web app ask for,
/// "brimfrost-N.png" and the maskable "brimfrost-maskable-N.png", and "icons.json": the list of
/// those files with their size and purpose, and the palette's colours a launcher shows around
/// the icon ("background", "theme"), so that the web app's manifest takes them from here.
/// False when a file could not be written.
bool writeAppIcons(OutputFolder& out);

} // namespace assetgen
