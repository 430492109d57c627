#include "stage/render/Resample.h"

#include "stage/render/BandWorkers.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace stage {

namespace {

// Weights are whole numbers summing to kOne for every new pixel, so that the sums stay in
// integers: a row filtered across holds up to 255 · kOne, a pixel filtered down up to 255 · kOne².
constexpr int kWeightBits = 10;
constexpr uint32_t kOne = 1u << kWeightBits;
// Pictures of fewer new pixels than this are shrunk on the calling thread alone.
constexpr std::size_t kSharedPixels = 256 * 256;
constexpr int kMaxThreads = 4;

// For each new pixel along one axis, the `taps` source pixels from `first` on and their weights:
// the share of each in the new pixel's span (zero for those outside it).
struct Footprints {
    int taps = 0;
    std::vector<int> first;
    std::vector<uint32_t> weights; // taps per new pixel
};

Footprints footprintsOf(int size, int newSize)
{
    Footprints out;
    const double ratio = double(size) / newSize;
    out.taps = std::min(size, int(std::ceil(ratio)) + 1);
    out.first.resize(std::size_t(newSize));
    out.weights.assign(std::size_t(newSize) * out.taps, 0);
    for (int k = 0; k < newSize; ++k) {
        const double from = k * ratio, to = std::min(double(size), (k + 1) * ratio);
        const int first = std::min(int(std::floor(from)), size - out.taps);
        out.first[std::size_t(k)] = first;
        uint32_t* weights = out.weights.data() + std::size_t(k) * out.taps;
        uint32_t given = 0, largest = 0;
        for (int t = 0; t < out.taps; ++t) {
            const double covered = std::min(to, double(first + t + 1)) - std::max(from, double(first + t));
            weights[t] = covered > 0 ? uint32_t(std::lround(covered / (to - from) * kOne)) : 0;
            given += weights[t];
            largest = weights[t] > weights[largest] ? uint32_t(t) : largest;
        }
        // Rounding leaves the sum a little off kOne: the largest share takes the difference.
        weights[largest] += kOne - given;
    }
    return out;
}

// One source row filtered across into `row` (four sums a new pixel). `kTaps` fixes the number
// of taps at compile time so the loops unroll; 0 takes it from the footprints.
template <int kTaps>
void filterRowAcross(const uint8_t* source, const Footprints& across, int newWidth, uint32_t* row)
{
    const int taps = kTaps > 0 ? kTaps : across.taps;
    for (int x = 0; x < newWidth; ++x) {
        const uint8_t* texel = source + std::size_t(across.first[std::size_t(x)]) * 4;
        const uint32_t* weights = across.weights.data() + std::size_t(x) * taps;
        uint32_t sum[4] = {};
        for (int t = 0; t < taps; ++t, texel += 4) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += weights[t] * texel[c];
            }
        }
        std::copy(sum, sum + 4, row + std::size_t(x) * 4);
    }
}

// New rows rowBegin to rowEnd − 1 of the shrunk picture, into `out`. Every sum is exact, so the
// result does not depend on the instructions the loops are compiled to; where the CPU has AVX2
// the wider clone runs.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
__attribute__((target_clones("avx2", "default")))
#endif
void shrinkRows(const uint8_t* rgba, int width, const Footprints& across, const Footprints& down, std::size_t rowValues,
                int rowBegin, int rowEnd, uint8_t* out)
{
    const int newWidth = int(rowValues / 4);
    std::vector<uint32_t> ring(rowValues * down.taps);
    int filteredUpTo = rowBegin < rowEnd ? down.first[std::size_t(rowBegin)] : 0; // rows below are in the ring
    auto filterAcross = [&](int y) {
        const uint8_t* source = rgba + std::size_t(y) * width * 4;
        uint32_t* row = ring.data() + rowValues * std::size_t(y % down.taps);
        switch (across.taps) {
        case 2: filterRowAcross<2>(source, across, newWidth, row); break;
        case 3: filterRowAcross<3>(source, across, newWidth, row); break;
        default: filterRowAcross<0>(source, across, newWidth, row); break;
        }
    };
    std::vector<uint32_t> sums(rowValues);
    for (int y = rowBegin; y < rowEnd; ++y) {
        const int first = down.first[std::size_t(y)];
        for (filteredUpTo = std::max(filteredUpTo, first); filteredUpTo < first + down.taps; ++filteredUpTo) {
            filterAcross(filteredUpTo);
        }
        std::fill(sums.begin(), sums.end(), 0u);
        const uint32_t* weights = down.weights.data() + std::size_t(y) * down.taps;
        for (int t = 0; t < down.taps; ++t) {
            const uint32_t* row = ring.data() + rowValues * std::size_t((first + t) % down.taps);
            const uint32_t weight = weights[t];
            for (std::size_t i = 0; i < rowValues; ++i) {
                sums[i] += weight * row[i];
            }
        }
        uint8_t* target = out + rowValues * std::size_t(y);
        for (std::size_t i = 0; i < rowValues; ++i) {
            target[i] = uint8_t(std::min<uint32_t>(255, (sums[i] + (kOne * kOne / 2)) >> (2 * kWeightBits)));
        }
    }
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
    // Each source row is filtered across once into a ring of the last few rows, and each new row
    // sums the ring's rows it covers: memory for a few rows whatever the size. Premultiplied
    // colour averages without fringes. Big pictures are shared out in bands of new rows to a few
    // threads (the start of a screen waits for its pictures).
    const Footprints across = footprintsOf(width, newWidth), down = footprintsOf(height, newHeight);
    const std::size_t rowValues = std::size_t(newWidth) * 4;
    std::vector<uint8_t> out(rowValues * newHeight);
    auto band = [&](int rowBegin, int rowEnd) {
        shrinkRows(rgba, width, across, down, rowValues, rowBegin, rowEnd, out.data());
    };
    const int threads = std::clamp(BandWorkers::availableCpus(), 1, kMaxThreads);
    if (threads == 1 || std::size_t(newWidth) * newHeight < kSharedPixels) {
        band(0, newHeight);
        return out;
    }
    std::vector<std::thread> helpers;
    for (int k = 1; k < threads; ++k) {
        helpers.emplace_back(band, newHeight * k / threads, newHeight * (k + 1) / threads);
    }
    band(0, newHeight / threads);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return out;
}

} // namespace stage
