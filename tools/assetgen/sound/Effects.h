#pragma once

#include "tools/assetgen/sound/Synth.h"

#include <string>
#include <vector>

namespace assetgen {

/// One sound effect of the game: its file name, the function that synthesises it (mono) and
/// its loudness (synth::loudness, dB below full scale).
struct EffectRecipe {
    const char* file;
    synth::Samples (*make)();
    double loudness;
};

/// Every effect the sound manager plays, in its preload order.
const std::vector<EffectRecipe>& effectRecipes();

} // namespace assetgen
