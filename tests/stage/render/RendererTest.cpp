/*
 * Checks which calls the Renderer sends to its backend, and in what order. RecordingBackend writes
 * them as words into mLog and keeps the geometry of the latest draw. The Renderer gathers quads
 * and sends them when the texture, clip or blend mode changes, on flush(), at the end of the
 * frame, or when it is destroyed. Many tests therefore hold the Renderer in an inner block and
 * read the log after it, once the last batch is out.
 */
#include "stage/render/Renderer.h"

#include "stage/render/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stage {
namespace {

// Writes every backend call as a word, so a test compares the whole sequence at once.
class RecordingBackend : public RenderBackend {
public:
    // The number lets the log name a texture, as in t1, without depending on addresses.
    struct Texture : BackendTexture {
        Texture(int w, int h, int id) : BackendTexture(w, h), mId(id) {}
        int mId;
    };

    // A backend takes back the copies it made when it goes.
    ~RecordingBackend() override { Texture2D::releaseAllBackendTextures(); }

    Size getWindowSizeInPixels() const override { return Size(100, 100); }
    BackendTexture* createTexture(int width, int height, const uint8_t*) override
    {
        return new Texture(width, height, ++mTexturesMade);
    }
    void destroyTexture(BackendTexture* texture) override { delete texture; }
    void beginFrame(const Color4B&) override { mLog += "begin "; }
    void drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount) override
    {
        // A draw without a texture is written as "-". The second number counts triangles, so one
        // quad gives 2 and three batched quads give 6.
        mLog += "draw(" + (texture ? "t" + std::to_string(static_cast<Texture*>(texture)->mId) : std::string("-")) +
                "," + std::to_string(indexCount / 3) + ") ";
        // Each draw replaces the stored geometry, so after several draws only the last one can be
        // examined.
        mVertices.assign(vertices, vertices + vertexCount);
        mIndices.assign(indices, indices + indexCount);
    }
    void setClipRect(const Rect* rect) override
    {
        // Null means that clipping is off, which differs from a rectangle of zero size.
        if (!rect) {
            mLog += "clip(none) ";
            return;
        }
        char text[64];
        std::snprintf(text, sizeof text, "clip(%g,%g,%g,%g) ", rect->origin.x, rect->origin.y, rect->size.width,
                      rect->size.height);
        mLog += text;
    }
    void setBlendMode(BlendMode mode) override { mLog += mode == BlendMode::kAdditive ? "add " : "normal "; }
    void endFrame() override
    {
        // Pending quads have to be sent before the frame closes, or they would be logged after
        // "end".
        flushPendingDraws();
        mLog += "end";
    }
    bool readPixels(std::vector<uint8_t>&, int&, int&) override { return false; }

    std::string mLog;
    int mTexturesMade = 0;
    std::vector<Vertex> mVertices;
    std::vector<uint16_t> mIndices;
};

RefPtr<Texture2D> makeTexture(int width, int height, float scale = 1)
{
    // The cast comes first so that the product is computed as size_t. Four bytes of 255 make each
    // pixel opaque white.
    std::vector<uint8_t> pixels(std::size_t(width) * height * 4, 255);
    return Texture2D::createWithData(pixels.data(), width, height, scale);
}

const Rect kWhole(0, 0, 1, 1);

TEST(RendererTest, BatchesConsecutiveQuadsOfOneTexture)
{
    RecordingBackend backend;
    RefPtr<Texture2D> a = makeTexture(4, 4), b = makeTexture(4, 4);
    {
        Renderer renderer(backend);
        // The last quad uses the first texture again but must not join the first batch, because
        // that would draw it beneath the quad of b.
        for (Texture2D* texture : {a.get(), a.get(), a.get(), b.get(), a.get()}) {
            renderer.drawTexturedQuad(texture, AffineTransform::identity(), Rect(0, 0, 4, 4), kWhole, Color4B{});
        }
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B{});
        renderer.drawSolidRect(AffineTransform::identity(), Rect(2, 2, 1, 1), Color4B{});
        // The first solid rectangle has no texture, so it pushes out the last batch of a. The two
        // rectangles themselves are still waiting, and flush() sends them as the fourth draw.
        EXPECT_EQ(backend.mLog, "draw(t1,6) draw(t2,2) draw(t1,2) ");
        renderer.flush();
        EXPECT_EQ(renderer.getDrawCallCount(), 4);
    }
    // The destructor adds nothing here, since flush() left no quads waiting.
    EXPECT_EQ(backend.mLog, "draw(t1,6) draw(t2,2) draw(t1,2) draw(-,4) ");
}

TEST(RendererTest, TheLastBatchLandsBeforeTheFrameEndsEvenWhileTheRendererLives)
{
    RecordingBackend backend;
    backend.beginFrame(Color4B{});
    Renderer renderer(backend);
    renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 10, 10), Color4B{});
    // The renderer is still alive here, so its destructor cannot be what sends the rectangle. The
    // backend has to ask for it.
    backend.endFrame();
    EXPECT_EQ(backend.mLog, "begin draw(-,2) end");
}

TEST(RendererTest, NestedClipsIntersectAndPopRestoresTheOuterOne)
{
    RecordingBackend backend;
    {
        Renderer renderer(backend);
        renderer.pushClipRect(Rect(10, 10, 50, 50));
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B{});
        renderer.pushClipRect(Rect(40, 0, 100, 30));
        ASSERT_NE(renderer.getClipRect(), nullptr);
        // The outer clip spans 10 to 60 on both axes, the inner one 40 to 140 across and 0 to 30
        // up. They share 40 to 60 and 10 to 30, hence a 20 by 20 area at (40,10).
        EXPECT_EQ(*renderer.getClipRect(), Rect(40, 10, 20, 20));
        // This one lies wholly outside the current clip. The result is an empty rectangle at
        // (90,90), not one with a negative size.
        renderer.pushClipRect(Rect(90, 90, 5, 5));
        renderer.popClipRect();
        renderer.popClipRect();
        renderer.popClipRect();
        EXPECT_EQ(renderer.getClipRect(), nullptr);
        renderer.pushClipRect(Rect(1, 2, 3, 4));
    }
    // The draw before the inner clip is sent under the outer clip; a clip left open ends with the frame.
    EXPECT_EQ(backend.mLog, "clip(10,10,50,50) draw(-,2) clip(40,10,20,20) clip(90,90,0,0) clip(40,10,20,20) "
                            "clip(10,10,50,50) clip(none) clip(1,2,3,4) clip(none) ");
}

TEST(RendererTest, BlendModeChangesSplitTheBatchAndTheFrameEndsNormal)
{
    RecordingBackend backend;
    {
        Renderer renderer(backend);
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B{});
        renderer.setBlendMode(BlendMode::kAdditive);
        // Setting the mode that is already active sends nothing, so the log holds a single "add".
        renderer.setBlendMode(BlendMode::kAdditive);
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B{});
    }
    // The closing "normal" comes from the destructor, which keeps additive blending from leaking
    // into whatever is drawn next.
    EXPECT_EQ(backend.mLog, "draw(-,2) add draw(-,2) normal ");
}

TEST(RendererTest, QuadCornersFollowTheTransformAndFlipsMirrorTheTextureCoordinates)
{
    struct Case {
        bool flipX, flipY;
        float u0, v0; // texture coordinates of the bottom-left corner
    };
    // The region covers 0.25 to 0.75 in u and 0.5 to 1.0 in v. v grows downwards in the picture,
    // so the unflipped bottom-left corner gets the larger v, 1.0. A flip swaps the two ends of its
    // own axis and leaves the positions alone.
    for (const Case& c : {Case{false, false, 0.25f, 1.0f}, Case{true, false, 0.75f, 1.0f},
                          Case{false, true, 0.25f, 0.5f}, Case{true, true, 0.75f, 0.5f}}) {
        RecordingBackend backend;
        RefPtr<Texture2D> texture = makeTexture(8, 8);
        {
            Renderer renderer(backend);
            renderer.drawTexturedQuad(texture.get(), AffineTransform::translation(10, 20), Rect(1, 2, 3, 4),
                                      Rect(0.25f, 0.5f, 0.5f, 0.5f), Color4B{1, 2, 3, 4}, c.flipX, c.flipY);
        }
        ASSERT_EQ(backend.mVertices.size(), 4u);
        const Vertex& bottomLeft = backend.mVertices[0];
        const Vertex& topRight = backend.mVertices[2];
        // The rectangle starts at (1,2) and is moved by (10,20), which gives (11,22). Its size of
        // 3 by 4 puts the opposite corner at (14,26).
        EXPECT_FLOAT_EQ(bottomLeft.x, 11);
        EXPECT_FLOAT_EQ(bottomLeft.y, 22);
        EXPECT_FLOAT_EQ(topRight.x, 14);
        EXPECT_FLOAT_EQ(topRight.y, 26);
        EXPECT_FLOAT_EQ(bottomLeft.u, c.u0) << c.flipX << c.flipY;
        EXPECT_FLOAT_EQ(bottomLeft.v, c.v0) << c.flipX << c.flipY;
        // The two ends of the u range add up to 1.0 and those of v to 1.5, so subtracting one
        // corner's value gives the other's, flipped or not.
        EXPECT_FLOAT_EQ(topRight.u, 1.0f - c.u0) << c.flipX << c.flipY;
        EXPECT_FLOAT_EQ(topRight.v, 1.5f - c.v0) << c.flipX << c.flipY;
        EXPECT_EQ(bottomLeft.color, (Color4B{1, 2, 3, 4}));
    }
}

TEST(RendererTest, TrianglesPassThroughWithIndicesMovedIntoTheBatch)
{
    RecordingBackend backend;
    const Vertex mesh[3] = {{0, 0, 0, 0, {}}, {10, 0, 1, 0, {}}, {0, 10, 0, 1, {}}};
    const uint16_t indices[3] = {0, 1, 2};
    {
        Renderer renderer(backend);
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B{});
        // Both draws lack a texture and share one batch: two triangles from the rectangle and one
        // from the mesh.
        renderer.drawTriangles(nullptr, mesh, 3, indices, 3);
    }
    EXPECT_EQ(backend.mLog, "draw(-,3) ");
    ASSERT_EQ(backend.mIndices.size(), 9u);
    // The rectangle takes vertices 0 to 3 and the first six indices. The mesh indices 0, 1, 2
    // therefore move up by 4 to 4, 5, 6, or they would point at the rectangle's corners.
    EXPECT_EQ(backend.mIndices[6], 4);
    EXPECT_EQ(backend.mIndices[8], 6);
    EXPECT_FLOAT_EQ(backend.mVertices[5].x, 10);
}

TEST(RendererTest, InvisibleQuadsAreNotSent)
{
    RecordingBackend backend;
    {
        Renderer renderer(backend);
        // Alpha 0 makes the rectangle invisible, so not even an empty draw may reach the backend.
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B{255, 255, 255, 0});
    }
    EXPECT_EQ(backend.mLog, "");
}

} // namespace
} // namespace stage
