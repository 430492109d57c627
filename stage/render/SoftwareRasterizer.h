#pragma once

#include "stage/render/RenderBackend.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stage {

class BandWorkers;
class RasterTexture;

/// Draws into memory instead of a window: a software rasteriser for tests, screenshots, runs
/// without a display and windows without a GPU. Triangles are filled by the top-left rule (a
/// shared edge is drawn once), textures are sampled bilinearly with clamped edges, colour is
/// premultiplied and blended source over (or added).
///
/// Draw calls are recorded (each triangle set up once, with the clip and blend mode in force)
/// and the frame is rasterised at endFrame: the rows are cut into bands, and each band is
/// cleared, drawn and left finished while it is in cache, on the caller's thread and on a few
/// helpers (one hand-off per frame; as many threads as CPUs the process may run on). The pixels
/// are the ones one thread drawing call after call would make. The finished frame and the one
/// being drawn swap places instead of being copied.
///
/// Any coordinates are safe: triangles reaching far outside the frame are clipped to a guard
/// band around it, and ones with NaN or infinite corners are skipped. Frames are at most
/// kMaxSize pixels a side. Textures still alive when it is destroyed are freed with it.
class SoftwareRasterizer : public RenderBackend {
public:
    static constexpr int kMaxSize = 16384;

    /// `maxThreads` caps the threads that rasterise a frame (the caller's included); 0 takes as
    /// many as there are CPUs, up to the helpers' limit.
    SoftwareRasterizer(int width, int height, int maxThreads = 0);
    /// Draws the next frames at another size (between frames); the textures stay.
    void resize(int width, int height);
    ~SoftwareRasterizer() override;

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

    /// The last finished frame, premultiplied RGBA as packed little-endian words (r in the low
    /// byte), rows top to bottom; null before the first frame. Valid until the next endFrame.
    const uint32_t* getFramePixels() const { return mHasFrame ? mFinished.data() : nullptr; }

    /// The last endFrame found its frame recorded exactly as the frame before and kept that
    /// one's pixels instead of drawing them again (a screen standing still).
    bool isFrameRepeated() const { return mRepeated; }

    /// Textures alive in this backend (tests check that nothing leaks).
    int getTextureCount() const { return int(mTextures.size()); }
    /// Threads that rasterise a frame, the caller's included (known after the first big frame).
    int getThreadCount() const;

private:
    struct Triangle;
    struct Snap;

    /// Sets up a triangle whose corners lie within the guard band and records it.
    void recordTriangle(const RasterTexture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
    /// Draws the part of a recorded triangle in rows rowBegin to rowEnd − 1.
    void drawTriangle(const Triangle& triangle, int rowBegin, int rowEnd);
    /// `texture` shrunk `factor` times, made on first use (RasterTexture keeps it).
    const RasterTexture* levelOf(const RasterTexture* texture, int factor);
    /// `texture` shrunk to width × height when it was drawn at that size in the frame before as
    /// well (RasterTexture keeps a few such) and this frame's share of shrinking allows; until
    /// then `texture` itself.
    const RasterTexture* restingLevelOf(const RasterTexture* texture, int width, int height);
    /// Whether an opaque rectangle over the whole frame is drawn, and the first of its two
    /// triangles (the last such one): nothing recorded before it shows.
    bool findOpaqueCover(std::size_t& first) const;
    /// Empties the recorded frame and frees the textures retired while it was recorded.
    void finishFrame();
    /// Calls rows(first, end) over [0, mHeight): at once, or in bands on the helper threads when
    /// the frame is big enough to share. Bands never overlap, so a pixel is written by one thread.
    void forRows(const std::function<void(int, int)>& rows);
    /// The helper threads, started on the first frame big enough to share; null on one CPU.
    BandWorkers* workers();

    int mWidth;
    int mHeight;
    /// Premultiplied RGBA as packed little-endian words (r in the low byte), rows top to bottom:
    /// the frame being drawn and the last finished one.
    std::vector<uint32_t> mTarget;
    std::vector<uint32_t> mFinished;
    bool mHasFrame = false;
    /// What beginFrame asked the frame to start from; without it, a frame draws over the last.
    bool mClearPending = false;
    uint32_t mClear = 0;
    std::vector<Triangle> mTriangles;
    /// Each recorded triangle's first and last row, apart so that every band scans them quickly.
    struct RowSpan {
        int first, last;
    };
    std::vector<RowSpan> mTriangleRows;
    int mClipX0 = 0, mClipY0 = 0, mClipX1 = 0, mClipY1 = 0;
    BlendMode mBlendMode = BlendMode::kNormal;
    std::set<RasterTexture*> mTextures;
    /// Destroyed while recorded triangles still sample them: freed once the frame is drawn.
    std::vector<RasterTexture*> mRetiredTextures;
    int mMaxThreads = 0;
    std::unique_ptr<BandWorkers> mWorkers;
    uint64_t mTextureSerials = 0;
    /// Frames finished so far: tells a size drawn in the frame before from one drawn earlier.
    uint64_t mFrameSerial = 0;
    /// Texels of the textures shrunk to a resting size while this frame was recorded.
    int64_t mRestingTexelsShrunk = 0;
    /// The triangles of the frame last drawn into mFinished, and whether it started from a clear
    /// (of which colour): a frame recorded the same is not drawn again.
    std::vector<Triangle> mLastDrawn;
    bool mLastDrawnCleared = false;
    uint32_t mLastDrawnClear = 0;
    bool mRepeated = false;
    /// The last triangle moved onto whole texels in the frame being recorded.
    std::unique_ptr<Snap> mLastSnap;
};

} // namespace stage
