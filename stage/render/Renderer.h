#pragma once

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/render/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace stage {

class Texture2D;

/// What nodes draw through during one frame. It turns quads in node space into triangles in
/// window pixels and hands consecutive triangles of the same texture (and blend mode) to the
/// backend in one call. Made on the stack for one frame; it must not outlive its backend. It
/// holds a reference to the texture of the open batch, so a node may drop its texture mid-frame.
class Renderer {
public:
    explicit Renderer(RenderBackend& backend);
    /// Sends what is still batched and leaves the clip as it was before the frame.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend& getBackend() { return mBackend; }

    /// Draws `rectInPoints` (node space) mapped through `nodeToWindow`, textured with the part
    /// `uvRect` of `texture` (0 to 1, v = 0 at the picture's top row). `color` multiplies the
    /// texels (tint in rgb, opacity in a; not premultiplied). Flipping mirrors the picture inside
    /// the rectangle. A null texture draws plain colour.
    void drawTexturedQuad(Texture2D* texture, const AffineTransform& nodeToWindow, const Rect& rectInPoints,
                          const Rect& uvRect, Color4B color, bool flipX = false, bool flipY = false);
    /// A rectangle of plain colour (not premultiplied) in node space.
    void drawSolidRect(const AffineTransform& nodeToWindow, const Rect& rect, Color4B color);
    /// Triangles already in window pixels (index triples into `vertices`), e.g. a particle batch.
    void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount);

    /// Limits drawing to `windowRect` (window pixels) and to every clip pushed before it.
    /// Each push needs one popClipRect.
    void pushClipRect(const Rect& windowRect);
    void popClipRect();
    /// The clip in force, or null when drawing is unlimited.
    const Rect* getClipRect() const { return mClips.empty() ? nullptr : &mClips.back(); }

    /// Applies to what is drawn after it, until changed again.
    void setBlendMode(BlendMode mode);
    BlendMode getBlendMode() const { return mBlendMode; }

    /// Sends the batched triangles to the backend now.
    void flush();
    /// Backend draw calls made so far (batching keeps this low).
    int getDrawCallCount() const { return mDrawCalls; }

private:
    void switchTexture(Texture2D* texture, int extraVertices);

    RenderBackend& mBackend;
    RefPtr<Texture2D> mBatchTexture;
    std::vector<Vertex> mVertices;
    std::vector<uint16_t> mIndices;
    std::vector<Rect> mClips;
    BlendMode mBlendMode = BlendMode::kNormal;
    int mDrawCalls = 0;
};

} // namespace stage
