#pragma once

#include <vector>

namespace assetgen {

/// The largest texture side the engine takes.
constexpr int kMaxTextureSide = 4096;
/// Pixels between two frames and between a frame and the texture's edge; the edge pixels of
/// each frame are repeated into it so that filtering never samples a neighbour.
constexpr int kAtlasPadding = 2;

struct FrameSize {
    int width = 0;
    int height = 0;
};

struct FramePlace {
    int x = 0;
    int y = 0;
};

/// Where each frame goes in an atlas texture, and the texture's size.
struct AtlasLayout {
    bool fits = false;
    int width = 0;
    int height = 0;
    std::vector<FramePlace> places; ///< in the order of the sizes given
};

/// Packs frames into shelves (tallest first), trying every power-of-two width up to the
/// largest texture and keeping the smallest texture. `fits` is false when they do not fit.
AtlasLayout packAtlas(const std::vector<FrameSize>& sizes);

} // namespace assetgen
