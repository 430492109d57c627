#pragma once

#include "tools/assetgen/sound/Synth.h"

namespace assetgen {

/// The two channels of a piece of music.
struct StereoSamples {
    synth::Samples left;
    synth::Samples right;
};

/// The menu music: an upbeat loop of 32 bars at 128 beats per minute (just over a minute) with
/// drums, bass, off-beat chords, a pad and a lead melody. Every note that rings past the end is
/// wrapped to the start, so the last sample leads straight into the first and the loop has no
/// seam.
StereoSamples renderMusicLoop();

} // namespace assetgen
