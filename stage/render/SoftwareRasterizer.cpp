#include "stage/render/SoftwareRasterizer.h"

#include "stage/render/BandWorkers.h"
#include "stage/render/Image.h"
#include "stage/render/Resample.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

namespace stage {

/// Premultiplied pixels in the same packing as the target, with a one-texel border that repeats
/// the edge texels: bilinear sampling at the edges then reads the border instead of clamping
/// every tap.
class RasterTexture : public BackendTexture {
public:
    RasterTexture(int width, int height, const uint8_t* rgba, uint64_t serial)
        : BackendTexture(width, height), mStride(width + 2), mPadded(std::size_t(width + 2) * (height + 2)),
          mSerial(serial)
    {
        for (int y = -1; y <= height; ++y) {
            const uint8_t* source = rgba + std::size_t(std::clamp(y, 0, height - 1)) * width * 4;
            uint32_t* row = mPadded.data() + std::size_t(y + 1) * mStride + 1;
            std::memcpy(row, source, std::size_t(width) * 4);
            row[-1] = row[0];
            row[width] = row[width - 1];
        }
        const uint32_t first = origin()[0];
        for (int y = 0; y < height && (mOpaque || mUniform); ++y) {
            const uint32_t* row = origin() + std::size_t(y) * mStride;
            for (int x = 0; x < width; ++x) {
                mOpaque = mOpaque && (row[x] >> 24) == 255;
                mUniform = mUniform && row[x] == first;
            }
        }
    }
    /// Texel (0, 0); rows are `mStride` apart and x, y from −1 to the size are readable.
    const uint32_t* origin() const { return mPadded.data() + mStride + 1; }

    int mStride;
    std::vector<uint32_t> mPadded;
    /// Tells this texture from any other made by the backend, even one at the same address.
    uint64_t mSerial;
    /// Every texel has full alpha: what it draws over never shows through.
    bool mOpaque = true;
    /// Every texel is the same: filtering gives that texel wherever it samples.
    bool mUniform = true;
    /// The texture shrunk by whole factors, made when a draw first needs one (on the thread that
    /// records) and kept while the texture lives.
    std::map<int, std::unique_ptr<RasterTexture>> mLevels;
    /// Sizes the texture was drawn at, resting, with the copy shrunk to each once it was asked
    /// for in two frames running (before that, null); the least recently asked for makes room.
    struct RestingLevel {
        int width, height;
        uint64_t lastFrame;
        std::unique_ptr<RasterTexture> texture;
    };
    std::vector<RestingLevel> mRestingLevels;

    /// The texels without the border, rows packed, as straight bytes of premultiplied RGBA.
    std::vector<uint8_t> packedTexels() const
    {
        std::vector<uint8_t> out(std::size_t(getPixelWidth()) * getPixelHeight() * 4);
        for (int y = 0; y < getPixelHeight(); ++y) {
            std::memcpy(out.data() + std::size_t(y) * getPixelWidth() * 4, origin() + std::size_t(y) * mStride,
                        std::size_t(getPixelWidth()) * 4);
        }
        return out;
    }
};

namespace {

// Frames of fewer pixels than this are drawn on the calling thread: waking helpers would cost
// more than it saves. Bands are at least kBandRows rows high.
constexpr int kSplitArea = 64 * 64 * 4;
constexpr int kBandRows = 8;
constexpr int kMaxHelpers = 7;
// Pixels of a band drawn on one thread: a few hundred kilobytes, within the core's own cache.
constexpr int kCachedBandPixels = 48 * 1024;

// Textures drawn 2 to kMaxLevelFactor times smaller than they are, give or take this share, read
// a copy shrunk as many times.
constexpr int kMaxLevelFactor = 8;
constexpr double kLevelTolerance = 0.05;
// Resting sizes kept for one texture, the texels of the biggest texture copied so, and the
// texels a frame shrinks for them (a few milliseconds' work).
constexpr std::size_t kMaxRestingLevels = 3;
constexpr int64_t kMaxRestingLevelTexels = 1024 * 1024;
constexpr int64_t kRestingTexelsPerFrame = 512 * 1024;

// Positions are snapped to 1/256 pixel so that coverage is decided in exact integers.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = 1 << kSubpixelBits;

// Corners are kept within this many pixels of the frame: with frames of at most kMaxSize pixels
// a side, a position takes at most 29 bits in subpixels, so the products of two differences
// (edge functions, areas) stay well inside 64 bits. Nothing this far out changes a pixel inside.
constexpr double kGuardBand = 1 << 20;

uint32_t pack(unsigned r, unsigned g, unsigned b, unsigned a)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

// x·y / 255, rounded, for x and y in 0..255.
inline unsigned mul255(unsigned x, unsigned y)
{
    unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Pixel arithmetic works on the four channels at once, each in a 16-bit lane of a 128-bit vector
// (the compiler's vector extension, so it maps onto whatever SIMD the machine has). A Pixel uses
// lanes 0..3 for r, g, b, a; what the upper lanes hold does not matter. Products of two channels,
// or of a channel and a 0..256 weight, fit a lane.
using Pixel = uint16_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(8)));

// The first `size` (at most 8) bytes at `source`, each widened to a lane.
inline Pixel widen(const void* source, std::size_t size)
{
    Bytes bytes{};
    std::memcpy(&bytes, source, size);
    return __builtin_convertvector(bytes, Pixel);
}

inline Pixel unpack(uint32_t p)
{
    return widen(&p, 4);
}

inline uint32_t pack(Pixel p)
{
    Bytes bytes = __builtin_convertvector(p, Bytes);
    uint32_t packed;
    std::memcpy(&packed, &bytes, 4);
    return packed;
}

// Every lane times the matching lane of k / 255, rounded as mul255 rounds, lanes of k in 0..255.
// (t + (t >> 8)) >> 8 equals the high half of t · 257 for every 16-bit t, one multiply on SSE2.
inline Pixel scale255(Pixel p, Pixel k)
{
    Pixel t = p * k + 128;
#ifdef __SSE2__
    return Pixel(_mm_mulhi_epu16(__m128i(t), _mm_set1_epi16(257)));
#else
    return (t + (t >> 8)) >> 8;
#endif
}

inline Pixel splat(unsigned k)
{
    return Pixel{} + uint16_t(k);
}

// Weights (256 − f) for the left and f for the right pixel of a pair, for every f in 0..255.
struct PairWeights {
    PairWeights()
    {
        for (int f = 0; f < 256; ++f) {
            auto g = uint16_t(256 - f), h = uint16_t(f);
            mWeights[f] = Pixel{g, g, g, g, h, h, h, h};
        }
    }
    Pixel mWeights[256];
};
const PairWeights kPairWeights;

// Two pixels side by side in one vector: a in lanes 0..3, b in lanes 4..7.
inline Pixel pair(Pixel a, Pixel b)
{
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
}

// The high halves of a and b side by side.
inline Pixel pairHigh(Pixel a, Pixel b)
{
    return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
}

// One sample of bilinear filtering: the 2 × 2 texels at `top` and `top + stride`, weighted
// across by wx and down by wy (both 0..255).
struct Tap {
    const uint32_t* top;
    unsigned wx, wy;
};

// Bilinear filtering of two samples at once, as a pair: across each row, then between the
// rows, rounding down at each step.
inline Pixel bilinearPair(Tap a, Tap b, int stride)
{
    // Each row's two texels side by side in one vector, the left one in the low lanes.
    const Pixel acrossA = kPairWeights.mWeights[a.wx], acrossB = kPairWeights.mWeights[b.wx];
    Pixel upperA = widen(a.top, 8) * acrossA, lowerA = widen(a.top + stride, 8) * acrossA;
    Pixel upperB = widen(b.top, 8) * acrossB, lowerB = widen(b.top + stride, 8) * acrossB;
    // Left texels plus right texels: each row filtered across, for both samples.
    Pixel upper = (pair(upperA, upperB) + pairHigh(upperA, upperB)) >> 8;
    Pixel lower = (pair(lowerA, lowerB) + pairHigh(lowerA, lowerB)) >> 8;
    const Pixel downA = kPairWeights.mWeights[a.wy], downB = kPairWeights.mWeights[b.wy];
    return (upper * pair(downA, downB) + lower * pairHigh(downA, downB)) >> 8;
}

// Source over: what shows through is the destination times 1 − source alpha. A transparent
// source leaves the destination as it was, an opaque one replaces it (x·255/255 rounds to x).
inline Pixel blendOver(Pixel src, Pixel dst)
{
    return src + scale255(dst, 255 - __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7));
}

inline Pixel blendAdd(Pixel src, Pixel dst)
{
    Pixel sum = src + dst;
    return sum > 255 ? splat(255) : sum;
}

Color4B unpremultiplied(uint32_t p)
{
    unsigned a = p >> 24;
    auto straight = [a](unsigned value) {
        return a == 0 ? uint8_t(0) : uint8_t(std::min(255u, (value * 255 + a / 2) / a));
    };
    return Color4B{straight(p & 0xFF), straight((p >> 8) & 0xFF), straight((p >> 16) & 0xFF), uint8_t(a)};
}

uint32_t premultiplied(const Color4B& c)
{
    return pack(mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a);
}

// floor(a / b) for b > 0.
inline int64_t floorDiv(int64_t a, int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// One edge a→b as a function of the pixel: E(i, j) = E(0, j) + i·step, inside when E + bias ≥ 0.
// The bias leaves pixel centres exactly on the edge to only one of the two triangles that share
// it. Walking down the rows, E(0, j) grows by a constant, so the column where the edge crosses
// the row is kept as an exact quotient and remainder and stepped without dividing.
class EdgeWalker {
public:
    EdgeWalker(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int firstRow)
    {
        int64_t dx = x1 - x0, dy = y1 - y0;
        int64_t bias = (dy > 0 || (dy == 0 && dx < 0)) ? 0 : -1;
        int64_t py = int64_t(firstRow) * kSubpixel + kSubpixel / 2;
        int64_t e0 = dx * (py - y0) - dy * (kSubpixel / 2 - x0) + bias;
        int64_t rowStep = dx * kSubpixel;
        mLeft = dy < 0; // step −dy·kSubpixel > 0: the edge bounds the span on the left
        mFlat = dy == 0;
        mDivisor = mFlat ? 1 : (dy < 0 ? -dy : dy) * kSubpixel;
        // Pixels inside: i ≥ ceil(−e0 / s) for a left edge, i ≤ floor(e0 / |s|) for a right
        // one; both are floor(e0 / |s|), negated on the left.
        mQuotient = floorDiv(e0, mDivisor);
        mRemainder = e0 - mQuotient * mDivisor;
        mStepQuotient = floorDiv(rowStep, mDivisor);
        mStepRemainder = rowStep - mStepQuotient * mDivisor;
    }

    // Narrows [first, last] to the pixels of the current row inside this edge; an edge far out
    // on either side leaves first > last rather than a column outside the row.
    void clampSpan(int& first, int& last) const
    {
        if (mFlat) {
            if (mQuotient < 0) {
                last = first - 1;
            }
        } else if (mLeft) {
            first = int(std::clamp<int64_t>(-mQuotient, first, int64_t(last) + 1));
        } else {
            last = int(std::clamp<int64_t>(mQuotient, int64_t(first) - 1, last));
        }
    }

    void nextRow()
    {
        mQuotient += mStepQuotient;
        mRemainder += mStepRemainder;
        if (mRemainder >= mDivisor) {
            mRemainder -= mDivisor;
            ++mQuotient;
        }
    }

private:
    bool mLeft = false;
    bool mFlat = false;
    int64_t mDivisor = 1;
    int64_t mQuotient = 0, mRemainder = 0;
    int64_t mStepQuotient = 0, mStepRemainder = 0;
};

// A value that varies linearly over the triangle: value(x, y) = at0 + ddx·(x − x0) + ddy·(y − y0).
struct Plane {
    double at0, ddx, ddy;
    double at(double x, double y, double x0, double y0) const { return at0 + ddx * (x - x0) + ddy * (y - y0); }
    bool operator==(const Plane&) const = default;
};

Plane planeOf(const double* x, const double* y, double a0, double a1, double a2, double area)
{
    double ddx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) / area;
    double ddy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) / area;
    return {a0, ddx, ddy};
}

// 16.16 fixed point, the precision texel coordinates are stepped in, rounded half away from
// zero. Values beyond its range (far outside the picture) are held at its ends and NaN reads as
// 0: sampling clamps them to the picture's border either way.
inline int32_t fixed(double value)
{
    double scaled = std::clamp(value * 65536.0, -2147483648.0, 2147483647.0);
    return scaled == scaled ? int32_t(scaled + (scaled < 0 ? -0.5 : 0.5)) : 0;
}

// value + k·step in 16.16, wrapping like repeated adding would.
inline int32_t stepped(int32_t value, int32_t step, int k)
{
    return int32_t(uint32_t(value) + uint32_t(k) * uint32_t(step));
}

struct Unshaded {
    Pixel operator()(Pixel sources, int, int) const { return sources; }
};

// Four packed pixels, for testing their alphas at once.
using Words = uint32_t __attribute__((vector_size(16)));

inline Words loadWords(const uint32_t* source)
{
    Words words;
    std::memcpy(&words, source, sizeof words);
    return words;
}

// Whether every lane of `words` has all the bits of `mask` set.
inline bool allSet(Words words, uint32_t mask)
{
    uint64_t halves[2];
    words = (words & mask) ^ mask;
    std::memcpy(halves, &words, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

inline bool allClear(Words words, uint32_t mask)
{
    uint64_t halves[2];
    words &= mask;
    std::memcpy(halves, &words, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

// Asks the cache for `count` texels from `texels` on, ahead of their use.
inline void prefetchTexels(const uint32_t* texels, int count)
{
    for (int k = 0; k < count; k += 16) {
        __builtin_prefetch(texels + k);
    }
}

// How a span's pixels meet the target: source over, added, or (for an opaque source, where
// source over gives the source itself) written without reading the target.
enum class Blend { kOver, kAdd, kReplace };

// Blends `count` premultiplied source pixels onto `out`, two at a time (the arithmetic costs
// the same for two as for one): sourcesAt(i, j) gives pixels i and j as a pair, shade(pair, i,
// j) their final colour. An odd last pixel is paired with itself and only its half is written.
// `texels`, when the span copies texels one a pixel from left to right, are those texels: source
// over then passes over four transparent ones at a time, and copies four opaque ones unshaded,
// without the arithmetic (the trimmed art's rows are mostly runs of either).
template <Blend kBlend, typename SourcesAt, typename Shade>
void blendPairs(uint32_t* out, int count, SourcesAt sourcesAt, Shade shade, const uint32_t* texels)
{
    auto blend = [](Pixel src, const uint32_t* dst, std::size_t size) {
        if constexpr (kBlend == Blend::kReplace) {
            return src;
        } else if constexpr (kBlend == Blend::kAdd) {
            return blendAdd(src, widen(dst, size));
        } else {
            return blendOver(src, widen(dst, size));
        }
    };
    auto blendPair = [&] [[gnu::always_inline]] (int k) {
        const Pixel src = shade(sourcesAt(k, k + 1), k, k + 1);
        if constexpr (kBlend == Blend::kOver) {
            // Source over leaves the target as it is under two transparent pixels and gives the
            // source itself for two opaque ones: the blend is skipped for both.
            if ((src[3] | src[7]) == 0) {
                return;
            }
            if ((src[3] & src[7]) == 255) {
                Bytes bytes = __builtin_convertvector(src, Bytes);
                std::memcpy(out + k, &bytes, 8);
                return;
            }
        }
        Bytes bytes = __builtin_convertvector(blend(src, out + k, 8), Bytes);
        std::memcpy(out + k, &bytes, 8);
    };
    int k = 0;
    if constexpr (kBlend == Blend::kOver) {
        if (texels) {
            constexpr uint32_t kAlpha = 0xFF000000u;
            for (; k + 4 <= count; k += 4) {
                const Words group = loadWords(texels + k);
                if (allClear(group, kAlpha)) {
                    continue;
                }
                if constexpr (std::is_same_v<Shade, Unshaded>) {
                    if (allSet(group, kAlpha)) {
                        std::memcpy(out + k, texels + k, sizeof group);
                        continue;
                    }
                }
                blendPair(k);
                blendPair(k + 2);
            }
        }
    }
    for (; k + 2 <= count; k += 2) {
        blendPair(k);
    }
    if (k < count) {
        out[k] = pack(blend(shade(sourcesAt(k, k), k, k), out + k, 4));
    }
}

template <typename SourcesAt, typename Shade = Unshaded>
void blendSpan(uint32_t* out, int count, Blend mode, SourcesAt sourcesAt, Shade shade = {},
               const uint32_t* texels = nullptr)
{
    switch (mode) {
    case Blend::kOver:
        blendPairs<Blend::kOver>(out, count, sourcesAt, shade, texels);
        break;
    case Blend::kAdd:
        blendPairs<Blend::kAdd>(out, count, sourcesAt, shade, texels);
        break;
    case Blend::kReplace:
        blendPairs<Blend::kReplace>(out, count, sourcesAt, shade, texels);
        break;
    }
}

// The vertex colour along one span, premultiplied: one colour for the whole triangle, or four
// channels stepped in 32.32 fixed point when the corners differ. The long fraction keeps the
// rounding of each channel where evaluating the ramp exactly at every pixel would put it.
struct SpanColor {
    enum Kind { kWhite, kOpacity, kTint, kRamp };
    Kind kind = kWhite;
    uint32_t flat = 0xFFFFFFFFu;
    int64_t start[4] = {}, step[4] = {};

    // Held within 2^46, far beyond any channel (2^40), so that start + k·step cannot overflow.
    static int64_t fixed32(double value)
    {
        constexpr double kLimit = double(int64_t(1) << 46);
        return std::llround(std::clamp(value * 4294967296.0, -kLimit, kLimit));
    }

    Pixel at(int k) const
    {
        auto channel = [&](int c) {
            int64_t value = start[c] + k * step[c] + (int64_t(1) << 31);
            return uint16_t(std::clamp<int64_t>(value >> 32, 0, 255));
        };
        return scale255(Pixel{channel(0), channel(1), channel(2), 255, 0, 0, 0, 0}, splat(channel(3)));
    }
    bool operator==(const SpanColor&) const = default;
};

// Shades texels texelsAt(i, j) by the span's colour and blends them; each kind of colour gets
// its own loop so the common ones do no per-pixel work for it (`copied` is blendPairs' texels).
// The per-pixel lambdas here and below capture by value: the target's words may alias what a
// reference points to, which would make the compiler reload every captured value after each
// pixel written.
template <typename TexelsAt>
void blendTexels(uint32_t* out, int count, Blend mode, const SpanColor& color, TexelsAt texelsAt,
                 const uint32_t* copied = nullptr)
{
    const Pixel flat = unpack(color.flat);
    switch (color.kind) {
    case SpanColor::kWhite:
        blendSpan(out, count, mode, texelsAt, Unshaded{}, copied);
        break;
    case SpanColor::kOpacity:
        blendSpan(out, count, mode, texelsAt,
                  [alpha = splat(flat[3])] [[gnu::always_inline]] (Pixel texels, int, int) {
                      return scale255(texels, alpha);
                  },
                  copied);
        break;
    case SpanColor::kTint:
        blendSpan(out, count, mode, texelsAt,
                  [tint = pair(flat, flat)] [[gnu::always_inline]] (Pixel texels, int, int) {
                      return scale255(texels, tint);
                  },
                  copied);
        break;
    case SpanColor::kRamp:
        blendSpan(out, count, mode, texelsAt, [=] [[gnu::always_inline]] (Pixel texels, int i, int j) {
            return scale255(texels, pair(color.at(i), color.at(j)));
        }, copied);
        break;
    }
}

// A corner as the guard-band clip works on it: position and attributes in double.
struct Corner {
    double x, y, u, v, color[4];
};

Corner cornerOf(const Vertex& v)
{
    return {v.x, v.y, v.u, v.v, {double(v.color.r), double(v.color.g), double(v.color.b), double(v.color.a)}};
}

Vertex vertexOf(const Corner& c)
{
    auto channel = [&](int k) { return uint8_t(std::clamp(std::lround(c.color[k]), 0L, 255L)); };
    return Vertex{float(c.x), float(c.y), float(c.u), float(c.v), Color4B{channel(0), channel(1), channel(2), channel(3)}};
}

Corner between(const Corner& a, const Corner& b, double t)
{
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
            {mix(a.color[0], b.color[0]), mix(a.color[1], b.color[1]), mix(a.color[2], b.color[2]),
             mix(a.color[3], b.color[3])}};
}

// Keeps the part of the polygon `in` (count corners) where side · (coordinate − limit) ≤ 0, the
// coordinate being x or y; returns the corners written to `out` (at most count + 1).
int clipPolygon(const Corner* in, int count, Corner* out, double Corner::*axis, double limit, double side)
{
    int written = 0;
    for (int k = 0; k < count; ++k) {
        const Corner& a = in[k];
        const Corner& b = in[(k + 1) % count];
        double da = side * (a.*axis - limit), db = side * (b.*axis - limit);
        if (da <= 0) {
            out[written++] = a;
        }
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            // Interpolating between corners 10^38 apart loses far more than the guard band's
            // width: the crossing is put on the limit exactly.
            out[written] = between(a, b, da / (da - db));
            out[written++].*axis = limit;
        }
    }
    return written;
}

bool isFinite(const Vertex& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

/// A triangle set up for drawing: its snapped corners, ordered so that its area is positive with
/// rows running down, the pixels it may touch within the clip, its attribute planes, and the
/// texture and blend mode of its draw call.
struct SoftwareRasterizer::Triangle {
    const RasterTexture* texture;
    /// The texture's serial: the same texture as in an earlier frame, not only the same address.
    uint64_t textureSerial;
    int64_t fx[3], fy[3];
    int colFirst, colLast, rowFirst, rowLast;
    double px0, py0;
    Plane tu, tv;
    int32_t stepU, stepV;
    SpanColor color;
    Plane channel[4];
    Blend blend;

    bool operator==(const Triangle&) const = default;
};

/// A triangle moved onto whole texels: its texture, first corner, and texel planes before and
/// after (serial 0: none yet this frame).
struct SoftwareRasterizer::Snap {
    uint64_t serial = 0;
    double px0 = 0, py0 = 0;
    Plane rawU{}, rawV{}, u{}, v{};
};

SoftwareRasterizer::SoftwareRasterizer(int width, int height, int maxThreads)
    : mWidth(std::clamp(width, 1, kMaxSize)), mHeight(std::clamp(height, 1, kMaxSize)),
      mTarget(std::size_t(mWidth) * mHeight), mFinished(mTarget.size()), mMaxThreads(maxThreads),
      mLastSnap(std::make_unique<Snap>())
{
    setClipRect(nullptr);
}

void SoftwareRasterizer::resize(int width, int height)
{
    mWidth = std::clamp(width, 1, kMaxSize);
    mHeight = std::clamp(height, 1, kMaxSize);
    mTarget.assign(std::size_t(mWidth) * mHeight, 0);
    mFinished.assign(mTarget.size(), 0);
    mHasFrame = false;
    setClipRect(nullptr);
}

SoftwareRasterizer::~SoftwareRasterizer()
{
    for (RasterTexture* texture : mTextures) {
        delete texture;
    }
    for (RasterTexture* texture : mRetiredTextures) {
        delete texture;
    }
}

Size SoftwareRasterizer::getWindowSizeInPixels() const
{
    return Size(float(mWidth), float(mHeight));
}

BackendTexture* SoftwareRasterizer::createTexture(int width, int height, const uint8_t* rgba)
{
    if (width <= 0 || height <= 0 || !rgba) {
        return nullptr;
    }
    auto* texture = new RasterTexture(width, height, rgba, ++mTextureSerials);
    mTextures.insert(texture);
    return texture;
}

void SoftwareRasterizer::destroyTexture(BackendTexture* texture)
{
    auto* headless = static_cast<RasterTexture*>(texture);
    if (!mTextures.erase(headless)) {
        return;
    }
    if (mTriangles.empty()) {
        delete headless;
    } else {
        mRetiredTextures.push_back(headless);
    }
}

const RasterTexture* SoftwareRasterizer::levelOf(const RasterTexture* texture, int factor)
{
    auto* owner = const_cast<RasterTexture*>(texture);
    std::unique_ptr<RasterTexture>& level = owner->mLevels[factor];
    if (!level) {
        const int width = std::max(1, int(std::lround(double(texture->getPixelWidth()) / factor)));
        const int height = std::max(1, int(std::lround(double(texture->getPixelHeight()) / factor)));
        std::vector<uint8_t> shrunk = shrinkPremultiplied(texture->packedTexels().data(), texture->getPixelWidth(),
                                                          texture->getPixelHeight(), width, height);
        level = std::make_unique<RasterTexture>(width, height, shrunk.data(), ++mTextureSerials);
    }
    return level.get();
}

const RasterTexture* SoftwareRasterizer::restingLevelOf(const RasterTexture* texture, int width, int height)
{
    auto* owner = const_cast<RasterTexture*>(texture);
    auto& levels = owner->mRestingLevels;
    auto found = std::find_if(levels.begin(), levels.end(), [&](const RasterTexture::RestingLevel& level) {
        return level.width == width && level.height == height;
    });
    if (found == levels.end()) {
        if (levels.size() == kMaxRestingLevels) {
            auto oldest = std::min_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
                return a.lastFrame < b.lastFrame;
            });
            // Triangles of this frame may read every copy kept: none can make room yet.
            if (oldest->lastFrame == mFrameSerial) {
                return texture;
            }
            levels.erase(oldest);
        }
        levels.push_back({width, height, mFrameSerial, nullptr});
        return texture;
    }
    // Asked for in the frame before (not only earlier in this one): the size is resting. A screen
    // opening brings many at once: a frame shrinks at most its share of texels (and at least one
    // picture), the rest wait for the next frames.
    const int64_t texels = int64_t(texture->getPixelWidth()) * texture->getPixelHeight();
    const bool inBudget = mRestingTexelsShrunk == 0 || mRestingTexelsShrunk + texels <= kRestingTexelsPerFrame;
    if (!found->texture && found->lastFrame + 1 == mFrameSerial && inBudget) {
        mRestingTexelsShrunk += texels;
        std::vector<uint8_t> shrunk = shrinkPremultiplied(texture->packedTexels().data(), texture->getPixelWidth(),
                                                          texture->getPixelHeight(), width, height);
        if (!shrunk.empty()) {
            found->texture = std::make_unique<RasterTexture>(width, height, shrunk.data(), ++mTextureSerials);
        }
    }
    found->lastFrame = mFrameSerial;
    return found->texture ? found->texture.get() : texture;
}

void SoftwareRasterizer::beginFrame(const Color4B& clearColor)
{
    *mLastSnap = {};
    mTriangles.clear();
    mTriangleRows.clear();
    mClear = premultiplied(clearColor);
    mClearPending = true;
    setClipRect(nullptr);
    mBlendMode = BlendMode::kNormal;
}

void SoftwareRasterizer::setClipRect(const Rect* rect)
{
    if (!rect) {
        mClipX0 = mClipY0 = 0;
        mClipX1 = mWidth;
        mClipY1 = mHeight;
        return;
    }
    // Pixels whose centres lie inside; rows counted from the top. A NaN side counts as 0.
    auto nearest = [](double value, int size) {
        return value == value ? int(std::lround(std::clamp(value, 0.0, double(size)))) : 0;
    };
    mClipX0 = nearest(rect->getMinX(), mWidth);
    mClipX1 = nearest(rect->getMaxX(), mWidth);
    mClipY0 = nearest(double(mHeight) - rect->getMaxY(), mHeight);
    mClipY1 = nearest(double(mHeight) - rect->getMinY(), mHeight);
}

void SoftwareRasterizer::setBlendMode(BlendMode mode)
{
    mBlendMode = mode;
}

void SoftwareRasterizer::drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount,
                                    const uint16_t* indices, int indexCount)
{
    if (mClipX0 >= mClipX1 || mClipY0 >= mClipY1) {
        return;
    }
    const auto* headless = static_cast<const RasterTexture*>(texture);
    const double guard[4] = {-kGuardBand, double(mWidth) + kGuardBand, -kGuardBand, double(mHeight) + kGuardBand};
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) {
            assert(!"triangle index past the vertices");
            continue;
        }
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        if (!isFinite(a) || !isFinite(b) || !isFinite(c)) {
            continue;
        }
        auto inside = [&](const Vertex& v) {
            return v.x >= guard[0] && v.x <= guard[1] && v.y >= guard[2] && v.y <= guard[3];
        };
        if (inside(a) && inside(b) && inside(c)) {
            recordTriangle(headless, a, b, c);
            continue;
        }
        // Each side of the guard band adds at most one corner.
        Corner polygon[2][8] = {{cornerOf(a), cornerOf(b), cornerOf(c)}};
        int count = 3;
        count = clipPolygon(polygon[0], count, polygon[1], &Corner::x, guard[0], -1);
        count = clipPolygon(polygon[1], count, polygon[0], &Corner::x, guard[1], 1);
        count = clipPolygon(polygon[0], count, polygon[1], &Corner::y, guard[2], -1);
        count = clipPolygon(polygon[1], count, polygon[0], &Corner::y, guard[3], 1);
        for (int k = 1; k + 1 < count; ++k) {
            recordTriangle(headless, vertexOf(polygon[0][0]), vertexOf(polygon[0][k]), vertexOf(polygon[0][k + 1]));
        }
    }
}

void SoftwareRasterizer::recordTriangle(const RasterTexture* texture, const Vertex& va, const Vertex& vb,
                                     const Vertex& vc)
{
    Triangle t{};
    t.texture = texture;
    t.textureSerial = texture ? texture->mSerial : 0;
    t.blend = mBlendMode == BlendMode::kAdditive ? Blend::kAdd : Blend::kOver;
    const Vertex* v[3] = {&va, &vb, &vc};
    // drawTriangles clipped the corners to the guard band; a corner any further out (rounding of
    // the clip) would overflow the edge arithmetic, so it is checked rather than trusted.
    constexpr double kReach = kGuardBand + 2.0 * kMaxSize;
    for (const Vertex* corner : v) {
        if (!(std::abs(corner->x) <= kReach && std::abs(corner->y) <= kReach)) {
            return;
        }
    }
    // Rows run top to bottom here, so y is turned over.
    for (int k = 0; k < 3; ++k) {
        t.fx[k] = std::llround(double(v[k]->x) * kSubpixel);
        t.fy[k] = std::llround((double(mHeight) - v[k]->y) * kSubpixel);
    }
    int64_t* fx = t.fx;
    int64_t* fy = t.fy;
    int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fy[1] - fy[0]) * (fx[2] - fx[0]);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(fx[1], fx[2]);
        std::swap(fy[1], fy[2]);
        area = -area;
    }
    // Every bound is clamped in 64 bits before it narrows to a pixel index.
    auto pixelRange = [](int64_t lo, int64_t hi, int first, int end, int& outFirst, int& outLast) {
        outFirst = int(std::clamp<int64_t>(floorDiv(lo, kSubpixel), first, end));
        outLast = int(std::clamp<int64_t>(floorDiv(hi, kSubpixel), int64_t(first) - 1, end - 1));
    };
    pixelRange(std::min({fx[0], fx[1], fx[2]}), std::max({fx[0], fx[1], fx[2]}), mClipX0, mClipX1, t.colFirst,
               t.colLast);
    pixelRange(std::min({fy[0], fy[1], fy[2]}), std::max({fy[0], fy[1], fy[2]}), mClipY0, mClipY1, t.rowFirst,
               t.rowLast);
    if (t.colFirst > t.colLast || t.rowFirst > t.rowLast) {
        return;
    }

    // Attributes over the triangle, in pixel units of the target.
    double px[3], py[3];
    for (int k = 0; k < 3; ++k) {
        px[k] = double(fx[k]) / kSubpixel;
        py[k] = double(fy[k]) / kSubpixel;
    }
    t.px0 = px[0];
    t.py0 = py[0];
    double pixelArea = double(area) / double(kSubpixel * kSubpixel);
    int texW = 1, texH = 1;
    // Texel coordinates with texel centres at whole numbers.
    auto texelPlanes = [&] {
        texW = t.texture ? t.texture->getPixelWidth() : 1;
        texH = t.texture ? t.texture->getPixelHeight() : 1;
        t.tu = planeOf(px, py, v[0]->u * texW - 0.5, v[1]->u * texW - 0.5, v[2]->u * texW - 0.5, pixelArea);
        t.tv = planeOf(px, py, v[0]->v * texH - 0.5, v[1]->v * texH - 0.5, v[2]->v * texH - 0.5, pixelArea);
    };
    texelPlanes();
    auto upright = [&] {
        return t.texture && std::abs(t.tu.ddy) * texH < 0.5 && std::abs(t.tv.ddx) * texW < 0.5 && t.tv.ddy > 0;
    };
    auto drifts = [](double value, double target, int size) { return std::abs(value - target) * size > 0.5; };
    // A picture resting upright at another size below its texture's (the goal at six tenths, a
    // button at its layout's size) reads a copy shrunk to that size, made once it is drawn so in
    // two frames running, and copies its texels as below; one whose size changes from frame to
    // frame (popping, zooming) is filtered, and big atlases are never copied whole for one frame.
    // A size half way between two is taken down, so that the copy drifts by under half a texel.
    const double acrossScale = std::abs(t.tu.ddx);
    bool resting = false;
    if (upright() && acrossScale >= 1 && t.tv.ddy >= 1 && acrossScale <= kMaxLevelFactor &&
        t.tv.ddy <= kMaxLevelFactor && int64_t(texW) * texH <= kMaxRestingLevelTexels &&
        (drifts(acrossScale, 1, texW) || drifts(t.tv.ddy, 1, texH))) {
        const int width = std::max(1, int(std::ceil(texW / acrossScale - 0.5)));
        const int height = std::max(1, int(std::ceil(texH / t.tv.ddy - 0.5)));
        const RasterTexture* level =
            width == texW && height == texH ? t.texture : restingLevelOf(t.texture, width, height);
        if (level != t.texture) {
            t.texture = level;
            t.textureSerial = level->mSerial;
            texelPlanes();
            resting = true;
        }
    }
    // One drawn a whole number of times smaller (to within a twentieth) reads that texture shrunk
    // as many times at once: one texel a pixel again, each the average of those it stands for,
    // instead of filtering a few of them.
    if (!resting && upright() && t.tu.ddx > 0) {
        const int factor = int(std::lround(t.tu.ddx));
        if (factor >= 2 && factor <= kMaxLevelFactor && std::abs(t.tu.ddx - factor) <= factor * kLevelTolerance &&
            std::abs(t.tv.ddy - factor) <= factor * kLevelTolerance) {
            t.texture = levelOf(t.texture, factor);
            t.textureSerial = t.texture->mSerial;
            texelPlanes();
        }
    }
    // A picture drawn upright at the scale its texture has (one texel a pixel, off by less than
    // half a texel across the whole texture) reads whole texels: its sampling is moved onto the
    // nearest texel centres, by less than half a pixel, and its spans copy texels instead of
    // filtering them.
    // Mirrored pictures (read right to left) count too.
    const double across = t.tu.ddx < 0 ? -1 : 1;
    if (t.texture && !drifts(t.tu.ddx, across, texW) && !drifts(t.tu.ddy, 0, texH) && !drifts(t.tv.ddx, 0, texW) &&
        !drifts(t.tv.ddy, 1, texH)) {
        // The two triangles of a quad come one after the other with the same planes but for the
        // last bits: the second takes the texels the first picked, so that no seam runs between.
        const Snap& last = *mLastSnap;
        auto same = [&](const Plane& plane, const Plane& before) {
            return std::abs(plane.ddx - before.ddx) < 1e-9 && std::abs(plane.ddy - before.ddy) < 1e-9 &&
                   std::abs(plane.at0 - before.at(t.px0, t.py0, last.px0, last.py0)) < 1e-6;
        };
        const Plane rawU = t.tu, rawV = t.tv;
        if (last.serial == t.textureSerial && same(rawU, last.rawU) && same(rawV, last.rawV)) {
            t.tu = Plane{last.u.at(t.px0, t.py0, last.px0, last.py0), across, 0};
            t.tv = Plane{last.v.at(t.px0, t.py0, last.px0, last.py0), 0, 1};
        } else {
            // Snapped at the pixel centre nearest the picture's middle, where its texel is made
            // whole: every texel moves by under half a pixel plus half the drift across it.
            const double du = (texW - 1) / 2.0 - rawU.at0, dv = (texH - 1) / 2.0 - rawV.at0;
            const double det = rawU.ddx * rawV.ddy - rawU.ddy * rawV.ddx;
            const double ax = std::floor(t.px0 + (du * rawV.ddy - dv * rawU.ddy) / det) + 0.5;
            const double ay = std::floor(t.py0 + (dv * rawU.ddx - du * rawV.ddx) / det) + 0.5;
            const double atU = std::floor(rawU.at(ax, ay, t.px0, t.py0) + 0.5);
            const double atV = std::floor(rawV.at(ax, ay, t.px0, t.py0) + 0.5);
            t.tu = Plane{atU + across * (t.px0 - ax), across, 0};
            t.tv = Plane{atV + (t.py0 - ay), 0, 1};
        }
        *mLastSnap = {t.textureSerial, t.px0, t.py0, rawU, rawV, t.tu, t.tv};
    }
    t.stepU = fixed(t.tu.ddx);
    t.stepV = fixed(t.tv.ddx);

    SpanColor& color = t.color;
    color.flat = premultiplied(va.color);
    if (va.color != vb.color || va.color != vc.color) {
        color.kind = SpanColor::kRamp;
        const uint8_t Color4B::*members[4] = {&Color4B::r, &Color4B::g, &Color4B::b, &Color4B::a};
        for (int c = 0; c < 4; ++c) {
            t.channel[c] = planeOf(px, py, v[0]->color.*members[c], v[1]->color.*members[c],
                                   v[2]->color.*members[c], pixelArea);
            color.step[c] = SpanColor::fixed32(t.channel[c].ddx);
        }
    } else if (color.flat == 0xFFFFFFFFu) {
        color.kind = SpanColor::kWhite;
    } else if (color.flat == (color.flat >> 24) * 0x01010101u) {
        color.kind = SpanColor::kOpacity;
    } else {
        color.kind = SpanColor::kTint;
    }
    if (color.kind != SpanColor::kRamp && t.texture && t.texture->mUniform) {
        // Filtering one colour gives that colour: the triangle is filled with it, shaded as the
        // texels would be.
        color.flat = pack(scale255(unpack(t.texture->origin()[0]), unpack(color.flat)));
        color.kind = SpanColor::kTint;
        t.texture = nullptr;
        t.textureSerial = 0;
    }
    const bool opaqueSource = color.kind != SpanColor::kRamp && (color.flat >> 24) == 255 &&
                              (!t.texture || t.texture->mOpaque);
    if (t.blend == Blend::kOver && opaqueSource) {
        t.blend = Blend::kReplace;
    }
    mTriangles.push_back(t);
    mTriangleRows.push_back({t.rowFirst, t.rowLast});
}

void SoftwareRasterizer::drawTriangle(const Triangle& t, int rowBegin, int rowEnd)
{
    const int rowFirst = std::max(t.rowFirst, rowBegin), rowLast = std::min(t.rowLast, rowEnd - 1);
    if (rowFirst > rowLast) {
        return;
    }
    EdgeWalker edges[3] = {EdgeWalker(t.fx[0], t.fy[0], t.fx[1], t.fy[1], rowFirst),
                           EdgeWalker(t.fx[1], t.fy[1], t.fx[2], t.fy[2], rowFirst),
                           EdgeWalker(t.fx[2], t.fy[2], t.fx[0], t.fy[0], rowFirst)};
    const RasterTexture* texture = t.texture;
    const int texW = texture ? texture->getPixelWidth() : 1;
    const int texH = texture ? texture->getPixelHeight() : 1;
    // Past the last texel (or before the first) the sample is that texel alone: coordinates are
    // held at the border, where the padding repeats it.
    const int32_t maxU = (texW - 1) << 16, maxV = (texH - 1) << 16;
    const int32_t stepU = t.stepU, stepV = t.stepV;
    SpanColor color = t.color;
    const Blend mode = t.blend;

    for (int j = rowFirst; j <= rowLast; ++j) {
        int first = t.colFirst, last = t.colLast;
        for (EdgeWalker& edge : edges) {
            edge.clampSpan(first, last);
            edge.nextRow();
        }
        if (first > last) {
            continue;
        }
        const int count = last - first + 1;
        uint32_t* out = mTarget.data() + std::size_t(j) * mWidth + first;
        double cx = first + 0.5, cy = j + 0.5;
        if (color.kind == SpanColor::kRamp) {
            for (int c = 0; c < 4; ++c) {
                color.start[c] = SpanColor::fixed32(t.channel[c].at(cx, cy, t.px0, t.py0));
            }
        }
        if (!texture) {
            if (color.kind == SpanColor::kRamp) {
                blendSpan(out, count, mode,
                          [=] [[gnu::always_inline]] (int a, int b) { return pair(color.at(a), color.at(b)); });
            } else if (mode == Blend::kReplace) {
                std::fill(out, out + count, color.flat);
            } else {
                const Pixel flat = unpack(color.flat);
                blendSpan(out, count, mode, [flats = pair(flat, flat)] [[gnu::always_inline]] (int, int) { return flats; });
            }
            continue;
        }
        const int32_t u = fixed(t.tu.at(cx, cy, t.px0, t.py0));
        const int32_t w = fixed(t.tv.at(cx, cy, t.px0, t.py0));
        const uint32_t* texels = texture->origin();
        const int stride = texture->mStride;
        // A sprite drawn at its own size on whole pixels reads every texel exactly: with no
        // fractions, filtering would give back the same texels, so they are copied as they are.
        // Up to a texel beyond the picture (a sprite half a pixel wider than its texture) they
        // come from the padding, which holds the edge texels as filtering would.
        auto onPicture = [](int32_t value, int size) { return value >= -0x10000 && (value >> 16) <= size; };
        const bool wholeTexels = ((u | w) & 0xFFFF) == 0 && stepV == 0 && onPicture(w, texH);
        const uint32_t* row = texels + std::ptrdiff_t(w >> 16) * stride + (u >> 16);
        if (wholeTexels && stepU == 0x10000 && onPicture(u, texW) && (u >> 16) + count <= texW + 1) {
            // The next row's texels lie a whole texture row away, where the cache's own fetching
            // ahead does not look: they are asked for while this row is drawn.
            if (j < rowLast) {
                prefetchTexels(row + stride, count);
            }
            if (mode == Blend::kReplace && color.kind == SpanColor::kWhite) {
                std::memcpy(out, row, std::size_t(count) * 4);
                continue;
            }
            blendTexels(
                out, count, mode, color,
                [row] [[gnu::always_inline]] (int a, int b) { return pair(unpack(row[a]), unpack(row[b])); }, row);
            continue;
        }
        // The same mirrored: the texels read from right to left.
        if (wholeTexels && stepU == -0x10000 && onPicture(u, texW) && (u >> 16) - (count - 1) >= -1) {
            blendTexels(out, count, mode, color,
                        [row] [[gnu::always_inline]] (int a, int b) { return pair(unpack(row[-a]), unpack(row[-b])); });
            continue;
        }
        auto tap = [=] [[gnu::always_inline]] (int32_t su, int32_t sv) {
            return Tap{texels + std::ptrdiff_t(sv >> 16) * stride + (su >> 16), (uint32_t(su) >> 8) & 0xFF,
                       (uint32_t(sv) >> 8) & 0xFF};
        };
        // Coordinates are linear along the span: when both of its ends sample inside the padded
        // picture, so does every pixel between them, and no tap needs holding at the border. A
        // sample up to a texel past the last one blends that texel with its copy in the padding,
        // which gives the same as holding it there.
        auto inside = [](int64_t value, int size) { return value >= -0x10000 && value < int64_t(size) << 16; };
        if (inside(u, texW) && inside(int64_t(u) + int64_t(count - 1) * stepU, texW) && inside(w, texH) &&
            inside(int64_t(w) + int64_t(count - 1) * stepV, texH)) {
            auto at = [=] [[gnu::always_inline]] (int k) { return tap(stepped(u, stepU, k), stepped(w, stepV, k)); };
            blendTexels(out, count, mode, color,
                        [=] [[gnu::always_inline]] (int a, int b) { return bilinearPair(at(a), at(b), stride); });
            continue;
        }
        auto held = [=] [[gnu::always_inline]] (int k) {
            return tap(std::clamp(stepped(u, stepU, k), -0x10000, maxU), std::clamp(stepped(w, stepV, k), -0x10000, maxV));
        };
        blendTexels(out, count, mode, color,
                    [=] [[gnu::always_inline]] (int a, int b) { return bilinearPair(held(a), held(b), stride); });
    }
}

void SoftwareRasterizer::endFrame()
{
    flushPendingDraws();
    // A frame recorded exactly as the last one drawn (same clear, same triangles, same textures)
    // would give the same pixels: the finished frame stands.
    mRepeated = mHasFrame && mClearPending && mLastDrawnCleared && mClear == mLastDrawnClear &&
                mTriangles == mLastDrawn;
    if (mRepeated) {
        finishFrame();
        return;
    }
    // Each band starts from the clear colour (or, without beginFrame, from the last frame), then
    // every recorded triangle that reaches it is drawn in order. An opaque picture over the whole
    // frame (the ice) hides the clear and everything drawn before it: drawing starts there.
    std::size_t firstShown = 0;
    const bool startHidden = findOpaqueCover(firstShown);
    forRows([&](int rowBegin, int rowEnd) {
        auto begin = mTarget.begin() + std::ptrdiff_t(rowBegin) * mWidth;
        auto end = mTarget.begin() + std::ptrdiff_t(rowEnd) * mWidth;
        if (startHidden) {
            // Every pixel is written before anything blends with it.
        } else if (mClearPending) {
            std::fill(begin, end, mClear);
        } else {
            std::copy(mFinished.begin() + (begin - mTarget.begin()), mFinished.begin() + (end - mTarget.begin()), begin);
        }
        for (std::size_t k = firstShown; k < mTriangleRows.size(); ++k) {
            if (mTriangleRows[k].last >= rowBegin && mTriangleRows[k].first < rowEnd) {
                drawTriangle(mTriangles[k], rowBegin, rowEnd);
            }
        }
    });
    mTarget.swap(mFinished);
    mLastDrawn.swap(mTriangles);
    mLastDrawnCleared = mClearPending;
    mLastDrawnClear = mClear;
    mHasFrame = true;
    finishFrame();
}

bool SoftwareRasterizer::findOpaqueCover(std::size_t& first) const
{
    const int64_t right = int64_t(mWidth) * kSubpixel, bottom = int64_t(mHeight) * kSubpixel;
    // Two triangles written without blending, their corners on the four corners of one rectangle
    // reaching past every side of the frame, each leaving out the corner opposite the other's:
    // together they write every pixel.
    auto covers = [&](const Triangle& a, const Triangle& b) {
        if (a.blend != Blend::kReplace || b.blend != Blend::kReplace || a.colFirst != 0 || a.rowFirst != 0 ||
            a.colLast != mWidth - 1 || a.rowLast != mHeight - 1) {
            return false;
        }
        const int64_t x0 = std::min({a.fx[0], a.fx[1], a.fx[2]}), x1 = std::max({a.fx[0], a.fx[1], a.fx[2]});
        const int64_t y0 = std::min({a.fy[0], a.fy[1], a.fy[2]}), y1 = std::max({a.fy[0], a.fy[1], a.fy[2]});
        if (x0 > 0 || y0 > 0 || x1 < right || y1 < bottom) {
            return false;
        }
        // The rectangle's corners a triangle holds, one bit each (0 when a corner lies elsewhere).
        auto corners = [&](const Triangle& t) {
            unsigned held = 0;
            for (int k = 0; k < 3; ++k) {
                if ((t.fx[k] != x0 && t.fx[k] != x1) || (t.fy[k] != y0 && t.fy[k] != y1)) {
                    return 0u;
                }
                held |= 1u << ((t.fx[k] == x1 ? 1 : 0) | (t.fy[k] == y1 ? 2 : 0));
            }
            return held;
        };
        const unsigned heldA = corners(a), heldB = corners(b);
        auto missing = [](unsigned held) { return std::countr_zero(~held & 0xFu); };
        return std::popcount(heldA) == 3 && std::popcount(heldB) == 3 && (missing(heldA) ^ missing(heldB)) == 3;
    };
    for (std::size_t k = mTriangles.size(); k >= 2; --k) {
        if (covers(mTriangles[k - 2], mTriangles[k - 1])) {
            first = k - 2;
            return true;
        }
    }
    return false;
}

void SoftwareRasterizer::finishFrame()
{
    ++mFrameSerial;
    mRestingTexelsShrunk = 0;
    mTriangles.clear();
    mTriangleRows.clear();
    mClearPending = false;
    for (RasterTexture* texture : mRetiredTextures) {
        delete texture;
    }
    mRetiredTextures.clear();
}

void SoftwareRasterizer::forRows(const std::function<void(int, int)>& rows)
{
    const bool share = mWidth * mHeight >= kSplitArea && mHeight >= 2 * kBandRows;
    if (!share || !workers()) {
        // Alone, the frame is still drawn band by band, each small enough to stay in cache
        // while every triangle reaching it is drawn.
        const int bandRows = std::max(kBandRows, kCachedBandPixels / mWidth);
        for (int first = 0; first < mHeight; first += bandRows) {
            rows(first, std::min(mHeight, first + bandRows));
        }
        return;
    }
    // More bands than threads even out sprites that bunch up in a few rows.
    const int bands = std::min(mHeight / kBandRows, mWorkers->getThreadCount() * 4);
    mWorkers->run(bands, [&](int band) { rows(mHeight * band / bands, mHeight * (band + 1) / bands); });
}

BandWorkers* SoftwareRasterizer::workers()
{
    if (!mWorkers) {
        int threads = mMaxThreads > 0 ? std::min(mMaxThreads, BandWorkers::availableCpus()) : BandWorkers::availableCpus();
        int helpers = std::clamp(threads - 1, 0, kMaxHelpers);
        if (helpers == 0) {
            return nullptr;
        }
        mWorkers = std::make_unique<BandWorkers>(helpers);
    }
    return mWorkers.get();
}

int SoftwareRasterizer::getThreadCount() const
{
    return mWorkers ? mWorkers->getThreadCount() : 1;
}

bool SoftwareRasterizer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height)
{
    if (!mHasFrame) {
        return false;
    }
    width = mWidth;
    height = mHeight;
    rgba.resize(mFinished.size() * 4);
    for (std::size_t k = 0; k < mFinished.size(); ++k) {
        Color4B c = unpremultiplied(mFinished[k]);
        uint8_t* dst = &rgba[k * 4];
        dst[0] = c.r;
        dst[1] = c.g;
        dst[2] = c.b;
        dst[3] = c.a;
    }
    return true;
}

Color4B SoftwareRasterizer::getPixel(int x, int y) const
{
    int row = mHeight - 1 - y;
    if (!mHasFrame || x < 0 || x >= mWidth || row < 0 || row >= mHeight) {
        return Color4B{0, 0, 0, 0};
    }
    return unpremultiplied(mFinished[std::size_t(row) * mWidth + x]);
}

bool SoftwareRasterizer::savePng(const std::string& path)
{
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    return readPixels(rgba, width, height) && Image::savePng(path, rgba.data(), width, height);
}

} // namespace stage
