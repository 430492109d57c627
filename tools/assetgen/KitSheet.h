#pragma once

#include "tools/assetgen/PictureSet.h"

#include <string>

namespace assetgen {

/// Review sheets of the nations' kits ("kits-1.png", "kits-2.png") and of their alternates
/// ("kits-alt-1.png", "kits-alt-2.png"): for each team the match
/// skater built from its tinted layers in the follow-through, the goalie assembled from its parts
/// in the idle pose, and the menu figure, on the rink at the size the match shows them. The set
/// must already be rendered. False when a sheet cannot be written.
bool writeKitSheets(const std::string& dir, const PictureSet& set);

} // namespace assetgen
