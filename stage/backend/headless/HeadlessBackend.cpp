/*
 * Rasterises textured, coloured triangles into an array of packed premultiplied pixels. A frame
 * starts with beginFrame(), which clears the target and resets clip and blend mode;
 * drawTriangles() then passes each valid triangle to drawTriangle(), which finds the covered span
 * of every row and blends it into mTarget. endFrame() copies the target to mFinished, and that
 * copy is what readPixels(), getPixel() and savePng() read, converted back to straight colour.
 * Vertices and clip rectangles count y from the bottom, while rows are stored from the top, so y
 * is turned over on the way in.
 */
#include "stage/backend/headless/HeadlessBackend.h"

#include "stage/render/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace stage {

/// Premultiplied pixels in the same packing as the target.
class HeadlessTexture : public BackendTexture {
public:
    // Copies the bytes unchanged, so `rgba` must hold width × height × 4 bytes that are already
    // premultiplied; on a little-endian machine r then lands in the low byte, as in pack().
    HeadlessTexture(int width, int height, const uint8_t* rgba)
        : BackendTexture(width, height), mPixels(std::size_t(width) * height)
    {
        std::memcpy(mPixels.data(), rgba, mPixels.size() * 4);
    }
    std::vector<uint32_t> mPixels;
};

namespace {

// Positions are snapped to 1/256 pixel so that coverage is decided in exact integers.
constexpr int kSubpixelBits = 8;
// 64 bits wide, so that products of two snapped coordinates do not overflow an int.
constexpr int64_t kSubpixel = 1 << kSubpixelBits;

uint32_t pack(unsigned r, unsigned g, unsigned b, unsigned a)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

// x·y / 255, rounded, for x and y in 0..255.
inline unsigned mul255(unsigned x, unsigned y)
{
    // Adding 128 rounds, and adding t >> 8 turns the division by 256 into one by 255. For 128 and
    // 255: t = 32768, plus 128 is 32896, and shifted down that is 128.
    unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// (1 − f)·a + f·b per channel, f in 0..256.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t f)
{
    // Two channels are computed in one word, each with 16 bits of room. The weights add up to 256,
    // so a channel reaches at most 255 · 256 = 65280 and cannot spill into its neighbour. For 100
    // and 200 with f = 64: (19200 + 12800) >> 8 = 125.
    uint32_t g = 256 - f;
    uint32_t rb = (((a & 0xFF00FF) * g + (b & 0xFF00FF) * f) >> 8) & 0xFF00FF;
    uint32_t ag = ((((a >> 8) & 0xFF00FF) * g + ((b >> 8) & 0xFF00FF) * f) >> 8) & 0xFF00FF;
    return rb | (ag << 8);
}

// Every channel of `p` times k / 255, k in 0..255.
inline uint32_t scale255(uint32_t p, uint32_t k)
{
    // The same rounding as mul255(), on two channels at once; 0x800080 adds 128 to each. The
    // largest value on the way is 65407, which still fits in 16 bits.
    uint32_t rb = (p & 0xFF00FF) * k + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    uint32_t ag = ((p >> 8) & 0xFF00FF) * k + 0x800080;
    ag = ((ag + ((ag >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    return rb | (ag << 8);
}

// The texel colour times the vertex colour; `color` is premultiplied (rgb already times alpha).
inline uint32_t modulate(uint32_t texel, uint32_t color)
{
    if (color == 0xFFFFFFFFu) {
        return texel;
    }
    return pack(mul255(texel & 0xFF, color & 0xFF), mul255((texel >> 8) & 0xFF, (color >> 8) & 0xFF),
                mul255((texel >> 16) & 0xFF, (color >> 16) & 0xFF), mul255(texel >> 24, color >> 24));
}

// Source over for premultiplied colour: src + dst · (255 − alpha) / 255. The plain addition relies
// on no channel of src being larger than its alpha; the two parts then add up to at most 255 and
// nothing carries into the next channel.
inline uint32_t blendOver(uint32_t src, uint32_t dst)
{
    uint32_t alpha = src >> 24;
    if (alpha == 255) {
        return src;
    }
    // Only a source with all four channels zero may be skipped; colour with alpha 0 still adds
    // light.
    if (src == 0) {
        return dst;
    }
    return src + scale255(dst, 255 - alpha);
}

inline uint32_t blendAdd(uint32_t src, uint32_t dst)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Summed channel by channel, because a sum such as 200 + 100 would carry into the next
        // channel of the packed word; it is capped at 255.
        uint32_t sum = ((src >> shift) & 0xFF) + ((dst >> shift) & 0xFF);
        out |= std::min<uint32_t>(sum, 255) << shift;
    }
    return out;
}

Color4B unpremultiplied(uint32_t p)
{
    unsigned a = p >> 24;
    auto straight = [a](unsigned value) {
        // Rounded division by alpha: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has
        // no colour to recover and yields black, and the cap covers channels larger than their
        // alpha, which additive blending can leave.
        return a == 0 ? uint8_t(0) : uint8_t(std::min(255u, (value * 255 + a / 2) / a));
    };
    return Color4B{straight(p & 0xFF), straight((p >> 8) & 0xFF), straight((p >> 16) & 0xFF), uint8_t(a)};
}

uint32_t premultiplied(const Color4B& c)
{
    return pack(mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a);
}

// floor(a / b) and ceil(a / b) for b > 0.
inline int64_t floorDiv(int64_t a, int64_t b)
{
    // Plain division rounds towards zero, which is wrong below it: −5 / 256 would give 0, while
    // this gives −(260 / 256) = −1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int64_t ceilDiv(int64_t a, int64_t b)
{
    return -floorDiv(-a, b);
}

// One edge a→b as a function of the pixel: E(i, j) = rowStart(j) + i·step, inside when
// E + bias ≥ 0. The bias leaves pixel centres exactly on the edge to only one of the two
// triangles that share it.
struct Edge {
    int64_t dx, dy, ax, ay, bias;

    Edge(int64_t x0, int64_t y0, int64_t x1, int64_t y1) : dx(x1 - x0), dy(y1 - y0), ax(x0), ay(y0)
    {
        // E is a whole number, so a bias of −1 turns E ≥ 0 into E > 0. Two neighbouring triangles
        // of the same winding run along their shared edge in opposite directions, which flips the
        // signs of dx and dy, so exactly one of them gets 0.
        bias = (dy > 0 || (dy == 0 && dx < 0)) ? 0 : -1;
    }
    int64_t rowStart(int j) const
    {
        // The centre of row j lies half a pixel down, at 256·j + 128; the 128 for the column is in
        // the next line.
        int64_t py = int64_t(j) * kSubpixel + kSubpixel / 2;
        return dx * (py - ay) - dy * (kSubpixel / 2 - ax) + bias;
    }
    int64_t step() const { return -dy * kSubpixel; }
    // Narrows [first, last] to the pixels of row j inside this edge.
    void clampSpan(int j, int& first, int& last) const
    {
        // Solves E ≥ 0 for the column instead of testing pixel by pixel. With e0 = −300 and s =
        // 256 the first column is ceil(300 / 256) = 2: column 1 gives −44, column 2 gives 212.
        // With s = 0 the edge is horizontal, and the row is either untouched or emptied.
        int64_t e0 = rowStart(j);
        int64_t s = step();
        if (s > 0) {
            first = int(std::max<int64_t>(first, ceilDiv(-e0, s)));
        } else if (s < 0) {
            last = int(std::min<int64_t>(last, floorDiv(e0, -s)));
        } else if (e0 < 0) {
            last = first - 1;
        }
    }
};

// A value that varies linearly over the triangle: value(x, y) = at0 + ddx·(x − x0) + ddy·(y − y0).
struct Plane {
    double at0, ddx, ddy;
    double at(double x, double y, double x0, double y0) const { return at0 + ddx * (x - x0) + ddy * (y - y0); }
};

// Finds the slopes of the plane through three corner values. `area` is twice the signed area of
// the same points in the same order and must not be zero. For corners (0,0), (4,0), (0,4) with
// values 0, 8, 0 it is 16, so ddx = 8 · 4 / 16 = 2 and ddy = 0.
Plane planeOf(const double* x, const double* y, double a0, double a1, double a2, double area)
{
    double ddx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) / area;
    double ddy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) / area;
    return {a0, ddx, ddy};
}

} // namespace

// Sizes below 1 become 1, so there is always at least one pixel. The clip fields start out as an
// empty range, so they are opened to the whole target here.
HeadlessBackend::HeadlessBackend(int width, int height)
    : mWidth(std::max(1, width)), mHeight(std::max(1, height)),
      mTarget(std::size_t(mWidth) * mHeight), mFinished(mTarget.size())
{
    setClipRect(nullptr);
}

HeadlessBackend::~HeadlessBackend()
{
    // These textures belong to the backend, so pointers to them that callers still hold are
    // invalid afterwards.
    for (HeadlessTexture* texture : mTextures) {
        delete texture;
    }
}

Size HeadlessBackend::getWindowSizeInPixels() const
{
    return Size(float(mWidth), float(mHeight));
}

BackendTexture* HeadlessBackend::createTexture(int width, int height, const uint8_t* rgba)
{
    if (width <= 0 || height <= 0 || !rgba) {
        return nullptr;
    }
    auto* texture = new HeadlessTexture(width, height, rgba);
    mTextures.insert(texture);
    return texture;
}

void HeadlessBackend::destroyTexture(BackendTexture* texture)
{
    auto* headless = static_cast<HeadlessTexture*>(texture);
    // The set compares pointer values only, so null, or a texture already destroyed, is not found
    // and nothing is deleted twice.
    if (mTextures.erase(headless)) {
        delete headless;
    }
}

void HeadlessBackend::beginFrame(const Color4B& clearColor)
{
    std::fill(mTarget.begin(), mTarget.end(), premultiplied(clearColor));
    setClipRect(nullptr);
    mBlendMode = BlendMode::kNormal;
}

void HeadlessBackend::setClipRect(const Rect* rect)
{
    if (!rect) {
        mClipX0 = mClipY0 = 0;
        mClipX1 = mWidth;
        mClipY1 = mHeight;
        return;
    }
    // Pixels whose centres lie inside; rows counted from the top.
    auto column = [this](float x) { return std::clamp(int(std::lround(x)), 0, mWidth); };
    // Turned over, so the top of the rectangle gives the first row. In a target 100 high, y from
    // 10 to 30 becomes rows 70 to 89, stored as 70 and 90 because the end is exclusive. A
    // rectangle wholly outside is clamped to an empty range.
    auto row = [this](float y) { return std::clamp(int(std::lround(mHeight - y)), 0, mHeight); };
    mClipX0 = column(rect->getMinX());
    mClipX1 = column(rect->getMaxX());
    mClipY0 = row(rect->getMaxY());
    mClipY1 = row(rect->getMinY());
}

void HeadlessBackend::setBlendMode(BlendMode mode)
{
    mBlendMode = mode;
}

void HeadlessBackend::drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount,
                                    const uint16_t* indices, int indexCount)
{
    const auto* headless = static_cast<const HeadlessTexture*>(texture);
    // One or two indices left over at the end are ignored.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) {
            assert(!"triangle index past the vertices");
            continue;
        }
        drawTriangle(headless, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

// Fills one triangle inside the clip range, in either winding. Coverage is decided in whole
// subpixels by the three edges, while texture coordinates and colours come from planes over the
// same snapped corners. A null texture draws the plain vertex colour.
void HeadlessBackend::drawTriangle(const HeadlessTexture* texture, const Vertex& va, const Vertex& vb,
                                   const Vertex& vc)
{
    const Vertex* v[3] = {&va, &vb, &vc};
    // Rows run top to bottom here, so y is turned over.
    int64_t fx[3], fy[3];
    for (int k = 0; k < 3; ++k) {
        fx[k] = std::llround(double(v[k]->x) * kSubpixel);
        fy[k] = std::llround((double(mHeight) - v[k]->y) * kSubpixel);
    }
    // Twice the signed area, in square subpixels. Zero means the corners lie on one line after
    // snapping; there is nothing to fill, and planeOf() would divide by zero.
    int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fy[1] - fy[0]) * (fx[2] - fx[0]);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        // The edges expect the inside on their positive side, so a negative triangle has two
        // corners exchanged. Vertices and snapped positions must be swapped together, or colours
        // and texture coordinates would go to the wrong corners.
        std::swap(v[1], v[2]);
        std::swap(fx[1], fx[2]);
        std::swap(fy[1], fy[2]);
        area = -area;
    }
    const Edge edges[3] = {Edge(fx[0], fy[0], fx[1], fy[1]), Edge(fx[1], fy[1], fx[2], fy[2]),
                           Edge(fx[2], fy[2], fx[0], fy[0])};

    int64_t minX = std::min({fx[0], fx[1], fx[2]}), maxX = std::max({fx[0], fx[1], fx[2]});
    int64_t minY = std::min({fy[0], fy[1], fy[2]}), maxY = std::max({fy[0], fy[1], fy[2]});
    // The triangle's bounding box cut to the clip range, whose ends are exclusive, hence the − 1.
    // This also keeps every write inside mTarget.
    int colFirst = std::max<int64_t>(mClipX0, floorDiv(minX, kSubpixel));
    int colLast = std::min<int64_t>(mClipX1 - 1, floorDiv(maxX, kSubpixel));
    int rowFirst = std::max<int64_t>(mClipY0, floorDiv(minY, kSubpixel));
    int rowLast = std::min<int64_t>(mClipY1 - 1, floorDiv(maxY, kSubpixel));
    if (colFirst > colLast || rowFirst > rowLast) {
        return;
    }

    // Attributes over the triangle, in pixel units of the target.
    double px[3], py[3];
    for (int k = 0; k < 3; ++k) {
        // Taken from the snapped positions, not the original ones, so that the planes match the
        // triangle that is filled.
        px[k] = double(fx[k]) / kSubpixel;
        py[k] = double(fy[k]) / kSubpixel;
    }
    double pixelArea = double(area) / double(kSubpixel * kSubpixel);
    const int texW = texture ? texture->getPixelWidth() : 1;
    const int texH = texture ? texture->getPixelHeight() : 1;
    // Texel coordinates with texel centres at whole numbers, in 16.16 fixed point.
    Plane tu = planeOf(px, py, v[0]->u * texW - 0.5, v[1]->u * texW - 0.5, v[2]->u * texW - 0.5, pixelArea);
    // With 4 texels down, v = 0.5 gives 1.5, half-way between the centres of texels 1 and 2.
    Plane tv = planeOf(px, py, v[0]->v * texH - 0.5, v[1]->v * texH - 0.5, v[2]->v * texH - 0.5, pixelArea);

    const bool uniformColor = va.color == vb.color && va.color == vc.color;
    Plane channel[4];
    if (!uniformColor) {
        // Straight colours are interpolated and multiplied by alpha per pixel in the loop below.
        const uint8_t Color4B::*members[4] = {&Color4B::r, &Color4B::g, &Color4B::b, &Color4B::a};
        for (int c = 0; c < 4; ++c) {
            channel[c] = planeOf(px, py, v[0]->color.*members[c], v[1]->color.*members[c],
                                 v[2]->color.*members[c], pixelArea);
        }
    }
    const uint32_t flatColor = premultiplied(va.color);
    const bool additive = mBlendMode == BlendMode::kAdditive;
    // Rounding a step is off by at most half of 1/65536 texel per pixel, under 0.01 texel after
    // 1000 pixels, and each row starts afresh. The whole part has 16 signed bits, so texel
    // coordinates must stay between −32768 and 32767.
    const int32_t stepU = int32_t(std::lround(tu.ddx * 65536.0));
    const int32_t stepV = int32_t(std::lround(tv.ddx * 65536.0));
    const uint32_t* texels = texture ? texture->mPixels.data() : nullptr;

    for (int j = rowFirst; j <= rowLast; ++j) {
        // Each edge narrows the span further, so their order does not matter. A thin triangle may
        // pass between pixel centres and leave a row empty.
        int first = colFirst, last = colLast;
        for (const Edge& edge : edges) {
            edge.clampSpan(j, first, last);
        }
        if (first > last) {
            continue;
        }
        double cx = first + 0.5, cy = j + 0.5;
        int32_t u = int32_t(std::lround(tu.at(cx, cy, px[0], py[0]) * 65536.0));
        int32_t w = int32_t(std::lround(tv.at(cx, cy, px[0], py[0]) * 65536.0));
        uint32_t* out = mTarget.data() + std::size_t(j) * mWidth;
        for (int i = first; i <= last; ++i, u += stepU, w += stepV) {
            uint32_t color = flatColor;
            if (!uniformColor) {
                double x = i + 0.5;
                auto at = [&](int c) {
                    // Clamped because rounding can carry a value slightly past 0 or 255 at the
                    // triangle's border.
                    return unsigned(std::clamp(std::lround(channel[c].at(x, cy, px[0], py[0])), 0L, 255L));
                };
                unsigned a = at(3);
                color = pack(mul255(at(0), a), mul255(at(1), a), mul255(at(2), a), a);
            }
            uint32_t src = color;
            if (texels) {
                // The shift rounds down for negative values too: −0.5 texel gives x0 = −1 with
                // weight 128.
                int x0 = u >> 16, y0 = w >> 16;
                uint32_t wx = (uint32_t(u) >> 8) & 0xFF, wy = (uint32_t(w) >> 8) & 0xFF;
                // The right and lower neighbours are taken before x0 and y0 are clamped. At x0 =
                // −1 both columns then become 0 and the border texel is used alone; clamping first
                // would mix in column 1.
                int x1 = std::clamp(x0 + 1, 0, texW - 1), y1 = std::clamp(y0 + 1, 0, texH - 1);
                x0 = std::clamp(x0, 0, texW - 1);
                y0 = std::clamp(y0, 0, texH - 1);
                const uint32_t* row0 = texels + std::size_t(y0) * texW;
                const uint32_t* row1 = texels + std::size_t(y1) * texW;
                uint32_t texel = lerp(lerp(row0[x0], row0[x1], wx), lerp(row1[x0], row1[x1], wx), wy);
                src = modulate(texel, color);
            }
            out[i] = additive ? blendAdd(src, out[i]) : blendOver(src, out[i]);
        }
    }
}

void HeadlessBackend::endFrame()
{
    flushPendingDraws();
    // A copy, so that reading returns this frame even while the next one is being drawn.
    mFinished = mTarget;
    mHasFrame = true;
}

// Delivers straight RGBA with rows from top to bottom. Before the first finished frame it returns
// false and leaves the arguments untouched.
bool HeadlessBackend::readPixels(std::vector<uint8_t>& rgba, int& width, int& height)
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

Color4B HeadlessBackend::getPixel(int x, int y) const
{
    // y counts from the bottom: in a target 100 high, y = 0 is row 99.
    int row = mHeight - 1 - y;
    if (!mHasFrame || x < 0 || x >= mWidth || row < 0 || row >= mHeight) {
        return Color4B{0, 0, 0, 0};
    }
    return unpremultiplied(mFinished[std::size_t(row) * mWidth + x]);
}

bool HeadlessBackend::savePng(const std::string& path)
{
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    return readPixels(rgba, width, height) && Image::savePng(path, rgba.data(), width, height);
}

} // namespace stage
