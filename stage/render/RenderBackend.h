#pragma once

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace stage {

/// One corner of a triangle: position in window pixels (origin bottom left, y up), texture
/// coordinates from 0 to 1 (v = 0 at the top row of the picture), and a colour that multiplies
/// the texel (tint and opacity, not premultiplied).
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4B color;
};

class Renderer;

/// How a triangle's colour meets what is already drawn. Both work on premultiplied colour:
/// normal is source over, additive adds the source (sparks that brighten what they cover).
enum class BlendMode { kNormal, kAdditive };

/// A texture as a backend holds it; made and destroyed only through the backend.
class BackendTexture {
public:
    virtual ~BackendTexture() = default;
    int getPixelWidth() const { return mWidth; }
    int getPixelHeight() const { return mHeight; }

protected:
    BackendTexture(int width, int height) : mWidth(width), mHeight(height) {}

private:
    int mWidth;
    int mHeight;
};

/// What a backend must fill in to draw the game: textures, textured triangles with blending
/// (premultiplied source over), a clip rectangle, and reading the last frame back. Adding a
/// backend means implementing this interface and nothing else.
class RenderBackend {
public:
    /// Tells every texture that its handle from this backend is gone (they make a new one on
    /// their next draw through another backend).
    virtual ~RenderBackend();

    virtual Size getWindowSizeInPixels() const = 0;
    /// `rgba` holds width × height pixels, rows top to bottom, colour premultiplied by alpha.
    virtual BackendTexture* createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void destroyTexture(BackendTexture* texture) = 0;

    virtual void beginFrame(const Color4B& clearColor) = 0;
    /// Triangles given as index triples into `vertices`; a null texture draws plain colour.
    /// A backend may record the call and draw at endFrame: it keeps what it needs, so the arrays
    /// need not outlive the call, and a texture destroyed before endFrame still draws.
    virtual void drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount,
                               const uint16_t* indices, int indexCount) = 0;
    /// Limits drawing to `rect` in window pixels; null removes the limit.
    virtual void setClipRect(const Rect* rect) = 0;
    /// Applies to the triangles drawn after it; every frame starts normal. A backend that cannot
    /// add draws additive triangles as normal ones.
    virtual void setBlendMode(BlendMode mode) {}
    /// Implementations call flushPendingDraws() first, so the last batch of the frame lands in it.
    virtual void endFrame() = 0;

    /// The last finished frame as straight (not premultiplied) RGBA, rows top to bottom.
    virtual bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

protected:
    /// Sends the batch a Renderer on this backend still holds back.
    void flushPendingDraws();

private:
    friend class Renderer;
    Renderer* mOpenRenderer = nullptr;
};

} // namespace stage
