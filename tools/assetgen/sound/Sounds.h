#pragma once

#include "tools/assetgen/OutputFolder.h"

#include <functional>
#include <vector>

namespace assetgen {

/// One task per sound file of the game (the music loop first, it takes longest), each
/// synthesising its sound and writing it as MP3. `out` must outlive the tasks.
void addSoundTasks(OutputFolder& out, std::vector<std::function<void()>>& tasks);

} // namespace assetgen
