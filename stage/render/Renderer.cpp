/*
 * Collects quads and meshes in shared vertex and index arrays and sends them as one backend call.
 * A change of texture, clip or blend mode ends the batch, as do a full vertex array, an explicit
 * flush and destruction. The batch records no clip or blend mode, so it must be sent before either
 * changes. While alive, the renderer is registered in its backend, which can then request the last
 * batch at the end of the frame.
 */
#include "stage/render/Renderer.h"

#include "stage/render/Texture2D.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace stage {

namespace {

// Indices are 16 bits, so a batch holds at most this many vertices.
constexpr int kMaxBatchVertices = std::numeric_limits<uint16_t>::max() + 1;

// Rectangles that do not meet give a zero size, not a negative one: x ranges 0 to 10 and 20 to 30
// give minX 20, maxX 10 and width 0.
Rect intersection(const Rect& a, const Rect& b)
{
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

} // namespace

Renderer::Renderer(RenderBackend& backend) : mBackend(backend)
{
    assert(!backend.mOpenRenderer && "a second Renderer on one backend: draw a frame through one Renderer");
    mBackend.mOpenRenderer = this;
    mVertices.reserve(4096);
    mIndices.reserve(6144);
}

Renderer::~Renderer()
{
    // The held triangles belong to the current clip and blend mode, so they go out before both are
    // reset.
    flush();
    if (!mClips.empty()) {
        mBackend.setClipRect(nullptr);
    }
    if (mBlendMode != BlendMode::kNormal) {
        mBackend.setBlendMode(BlendMode::kNormal);
    }
    mBackend.mOpenRenderer = nullptr;
}

void Renderer::switchTexture(Texture2D* texture, int extraVertices)
{
    // Callers run this before taking their base index, since a flush restarts the vertices at 0.
    // With 65534 vertices held, a quad would make 65538, past the 65536 that 16-bit indices reach.
    if (texture != mBatchTexture.get() || int(mVertices.size()) + extraVertices > kMaxBatchVertices) {
        flush();
        // Assigned after the flush, which still draws with the old texture.
        mBatchTexture = texture;
    }
}

void Renderer::drawTexturedQuad(Texture2D* texture, const AffineTransform& nodeToWindow, const Rect& rectInPoints,
                                const Rect& uvRect, Color4B color, bool flipX, bool flipY)
{
    if (color.a == 0) {
        return;
    }
    switchTexture(texture, 4);
    float u0 = uvRect.getMinX(), u1 = uvRect.getMaxX();
    float vTop = uvRect.getMinY(), vBottom = uvRect.getMaxY();
    if (flipX) {
        std::swap(u0, u1);
    }
    if (flipY) {
        std::swap(vTop, vBottom);
    }
    const Vec2 corners[4] = {
        nodeToWindow.apply(Vec2(rectInPoints.getMinX(), rectInPoints.getMinY())),
        nodeToWindow.apply(Vec2(rectInPoints.getMaxX(), rectInPoints.getMinY())),
        nodeToWindow.apply(Vec2(rectInPoints.getMaxX(), rectInPoints.getMaxY())),
        nodeToWindow.apply(Vec2(rectInPoints.getMinX(), rectInPoints.getMaxY())),
    };
    const float us[4] = {u0, u1, u1, u0};
    // Corners run from the bottom left with y up, while v grows downwards, so the first two take
    // the bottom v.
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    auto base = static_cast<uint16_t>(mVertices.size());
    for (int i = 0; i < 4; ++i) {
        mVertices.push_back(Vertex{corners[i].x, corners[i].y, us[i], vs[i], color});
    }
    // Two triangles share the diagonal from corner 0 to corner 2; with base 8 they are 8, 9, 10
    // and 8, 10, 11.
    for (int offset : {0, 1, 2, 0, 2, 3}) {
        mIndices.push_back(static_cast<uint16_t>(base + offset));
    }
}

void Renderer::drawSolidRect(const AffineTransform& nodeToWindow, const Rect& rect, Color4B color)
{
    drawTexturedQuad(nullptr, nodeToWindow, rect, Rect(0, 0, 1, 1), color);
}

void Renderer::drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const uint16_t* indices,
                             int indexCount)
{
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    assert(vertexCount <= kMaxBatchVertices && "too many vertices for one call: split the mesh");
    switchTexture(texture, vertexCount);
    auto base = static_cast<uint16_t>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) {
        assert(indices[i] < vertexCount && "triangle index past the vertices");
        // The caller's indices count from its own first vertex and are shifted to where the mesh
        // landed in the batch.
        mIndices.push_back(static_cast<uint16_t>(base + indices[i]));
    }
}

void Renderer::pushClipRect(const Rect& windowRect)
{
    flush();
    // The top of the stack already includes every earlier clip, so intersecting with it alone is
    // enough.
    mClips.push_back(mClips.empty() ? windowRect : intersection(mClips.back(), windowRect));
    mBackend.setClipRect(&mClips.back());
}

void Renderer::popClipRect()
{
    assert(!mClips.empty() && "popClipRect without pushClipRect");
    if (mClips.empty()) {
        return;
    }
    flush();
    mClips.pop_back();
    mBackend.setClipRect(getClipRect());
}

void Renderer::setBlendMode(BlendMode mode)
{
    if (mode == mBlendMode) {
        return;
    }
    flush();
    mBlendMode = mode;
    mBackend.setBlendMode(mode);
}

void Renderer::flush()
{
    if (mIndices.empty()) {
        return;
    }
    // The backend handle is looked up only when the batch is sent.
    BackendTexture* texture = mBatchTexture ? mBatchTexture->getBackendTexture(mBackend) : nullptr;
    // A texture without pixels draws nothing rather than a plain rectangle in its place.
    if (!mBatchTexture || texture) {
        mBackend.drawTriangles(texture, mVertices.data(), int(mVertices.size()), mIndices.data(),
                               int(mIndices.size()));
        ++mDrawCalls;
    }
    // Emptied even when nothing was drawn, so triangles of a texture without pixels cannot leak
    // into the next batch.
    mVertices.clear();
    mIndices.clear();
}

} // namespace stage
