#pragma once

#include "stage/render/RenderBackend.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stage {

class BandWorkers;
class HeadlessTexture;

/// Draws into memory instead of a window: a software rasteriser for tests, screenshots and runs
/// without a display. Triangles are filled by the top-left rule (a shared edge is drawn once),
/// textures are sampled bilinearly with clamped edges, colour is premultiplied and blended source
/// over (or added). Large draw calls are shared out in bands of rows to a few helper threads; the
/// call still returns only when its pixels are done, and they are the ones one thread would draw.
/// Textures still alive when it is destroyed are freed with it.
class HeadlessBackend : public RenderBackend {
public:
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    Size getWindowSizeInPixels() const override;
    BackendTexture* createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(BackendTexture* texture) override;

    void beginFrame(const Color4B& clearColor) override;
    void drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount) override;
    void setClipRect(const Rect* rect) override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;

    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    /// One pixel of the last finished frame, straight RGBA; (x, y) in window pixels from the
    /// bottom left. Transparent black outside the window or before the first frame.
    Color4B getPixel(int x, int y) const;
    /// Writes the last finished frame as a PNG; false when there is none or it cannot be written.
    bool savePng(const std::string& path);

    /// Textures alive in this backend (tests check that nothing leaks).
    int getTextureCount() const { return int(mTextures.size()); }

private:
    /// Draws the part of one triangle in rows rowBegin to rowEnd − 1 (inside the clip rows).
    void drawTriangle(const HeadlessTexture* texture, const Vertex& a, const Vertex& b, const Vertex& c, int rowBegin,
                      int rowEnd);
    /// Calls rows(first, end) over [rowBegin, rowEnd): at once, or in bands on the helper threads
    /// when `share` is set and there are any. Bands never overlap, so a pixel is written by one
    /// thread, in the order a single thread would write it.
    void forRows(int rowBegin, int rowEnd, bool share, const std::function<void(int, int)>& rows);
    /// The helper threads, started on the first job big enough to share; null on one core.
    BandWorkers* workers();

    int mWidth;
    int mHeight;
    /// Premultiplied RGBA as packed little-endian words (r in the low byte), rows top to bottom.
    std::vector<uint32_t> mTarget;
    std::vector<uint32_t> mFinished;
    bool mHasFrame = false;
    int mClipX0 = 0, mClipY0 = 0, mClipX1 = 0, mClipY1 = 0;
    BlendMode mBlendMode = BlendMode::kNormal;
    std::set<HeadlessTexture*> mTextures;
    std::unique_ptr<BandWorkers> mWorkers;
};

} // namespace stage
