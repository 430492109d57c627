#pragma once

#include "tools/assetgen/sound/Synth.h"

#include <vector>

namespace assetgen {

/// Encodes 44.1 kHz samples as an MP3 file with libmp3lame: mono when `right` is null, joint
/// stereo otherwise (both channels the same length). The file starts with a LAME info tag that
/// records the encoder delay and padding, so gapless decoders give back exactly the samples
/// given (what makes a loop meet its start). Empty on failure.
std::vector<unsigned char> encodeMp3(const synth::Samples& left, const synth::Samples* right, int kbps);

} // namespace assetgen
