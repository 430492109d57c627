/*
 * Chooses places for rectangles in one texture: it sorts them once, lays them out in rows at each
 * candidate width and keeps the result with the smallest area. Only indices are sorted, so the
 * places stay in the caller's order.
 */
#include "tools/assetgen/AtlasPacker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace assetgen {

namespace {

// Shelf packing at one texture width; height 0 when a frame is wider than the texture.
AtlasLayout packShelves(const std::vector<FrameSize>& sizes, const std::vector<std::size_t>& order,
    int width)
{
    AtlasLayout layout;
    layout.width = width;
    layout.places.resize(sizes.size());
    int x = kAtlasPadding;
    int y = kAtlasPadding;
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const FrameSize& size = sizes[index];
        if (size.width + 2 * kAtlasPadding > width) {
            // The default layout has `fits` false, which makes packAtlas go on to the next width.
            return {};
        }
        // At width 64, a second frame 30 wide would start at x = 34; 34 + 30 + 2 = 66 is too much,
        // so it opens a new shelf.
        if (x + size.width + kAtlasPadding > width) {
            y += shelfHeight + kAtlasPadding;
            x = kAtlasPadding;
            shelfHeight = 0;
        }
        layout.places[index] = {x, y};
        x += size.width + kAtlasPadding;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    // With no frames this is 2 + 0 + 2 = 4, so an empty list still fits.
    layout.height = y + shelfHeight + kAtlasPadding;
    layout.fits = layout.height <= kMaxTextureSide;
    return layout;
}

} // namespace

AtlasLayout packAtlas(const std::vector<FrameSize>& sizes)
{
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The first frame on a shelf is its tallest, so later ones waste little height. The stable
    // sort keeps equal sizes in the given order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        return sizes[a].width > sizes[b].width;
    });

    AtlasLayout best;
    std::int64_t bestArea = 0;
    for (int width = 64; width <= kMaxTextureSide; width *= 2) {
        AtlasLayout layout = packShelves(sizes, order, width);
        if (!layout.fits) {
            continue;
        }
        std::int64_t area = static_cast<std::int64_t>(layout.width) * layout.height;
        // On equal area the squarer texture wins: it is kinder to texture caches.
        if (!best.fits || area < bestArea ||
            (area == bestArea && std::abs(layout.width - layout.height) <
                                     std::abs(best.width - best.height))) {
            best = std::move(layout);
            bestArea = area;
        }
    }
    return best;
}

} // namespace assetgen
