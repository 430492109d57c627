#pragma once

#include "tools/assetgen/OutputFolder.h"

namespace assetgen {

/// Writes "fireworks.plist", the particle definition of the celebration fireworks (its texture
/// "spark.png" is a registered picture). False when it cannot be written.
bool writeParticles(OutputFolder& out);

} // namespace assetgen
