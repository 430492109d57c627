#pragma once

#include "tools/assetgen/OutputFolder.h"

namespace assetgen {

/// Writes the particle definitions: "fireworks.plist", the after-match fountains; and, white for
/// their node's colour to tint, "burst.plist" (an impact's sparks), "firework.plist" (a shell
/// bursting in the sky) and "confetti.plist". Their textures "spark.png" and "confetti.png" are
/// registered pictures, as is "ring.png". False when one cannot be written.
bool writeParticles(OutputFolder& out);

} // namespace assetgen
