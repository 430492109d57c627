#pragma once

#include "tools/assetgen/OutputFolder.h"

namespace assetgen {

/// Writes "kits.plist": each nation's alternate kit by its code, as the game tints it (the
/// skater's nine tinted layers and the goalie's outer arm pieces, "RRGGBB" each). The goalie's
/// alternate pictures ("FIN_body_alt.png" …) are registered pictures. False when it cannot be
/// written.
bool writeKits(OutputFolder& out);

} // namespace assetgen
