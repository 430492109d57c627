#include "stage/render/Resample.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// For each new pixel along one axis, the source pixels it covers and their weights (summing
// to 1), for a source of `size` pixels made `newSize` long.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Footprint> footprints(int size, int newSize)
{
    std::vector<Footprint> out(static_cast<std::size_t>(newSize));
    const double ratio = double(size) / newSize;
    for (int k = 0; k < newSize; ++k) {
        const double from = k * ratio, to = std::min(double(size), (k + 1) * ratio);
        Footprint& footprint = out[std::size_t(k)];
        footprint.first = int(std::floor(from));
        for (int i = footprint.first; i < size && i < to; ++i) {
            const double covered = std::min(to, double(i + 1)) - std::max(from, double(i));
            footprint.weights.push_back(float(covered / (to - from)));
        }
    }
    return out;
}

} // namespace

std::vector<uint8_t> shrinkPremultiplied(const uint8_t* rgba, int width, int height, int newWidth, int newHeight)
{
    if (!rgba || width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0) {
        return {};
    }
    newWidth = std::min(newWidth, width);
    newHeight = std::min(newHeight, height);
    if (newWidth == width && newHeight == height) {
        return std::vector<uint8_t>(rgba, rgba + std::size_t(width) * height * 4);
    }
    // Across first, into floats, then down; premultiplied colour averages without fringes.
    const std::vector<Footprint> across = footprints(width, newWidth), down = footprints(height, newHeight);
    std::vector<float> rows(std::size_t(newWidth) * height * 4);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = rgba + std::size_t(y) * width * 4;
        float* row = rows.data() + std::size_t(y) * newWidth * 4;
        for (int x = 0; x < newWidth; ++x) {
            const Footprint& footprint = across[std::size_t(x)];
            float sum[4] = {};
            for (std::size_t i = 0; i < footprint.weights.size(); ++i) {
                const uint8_t* texel = source + std::size_t(footprint.first + int(i)) * 4;
                for (int c = 0; c < 4; ++c) {
                    sum[c] += footprint.weights[i] * texel[c];
                }
            }
            std::copy(sum, sum + 4, row + std::size_t(x) * 4);
        }
    }
    std::vector<uint8_t> out(std::size_t(newWidth) * newHeight * 4);
    for (int y = 0; y < newHeight; ++y) {
        const Footprint& footprint = down[std::size_t(y)];
        uint8_t* target = out.data() + std::size_t(y) * newWidth * 4;
        for (int x = 0; x < newWidth * 4; ++x) {
            float sum = 0;
            for (std::size_t i = 0; i < footprint.weights.size(); ++i) {
                sum += footprint.weights[i] * rows[std::size_t(footprint.first + int(i)) * newWidth * 4 + x];
            }
            target[x] = uint8_t(std::clamp(sum + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

} // namespace stage
