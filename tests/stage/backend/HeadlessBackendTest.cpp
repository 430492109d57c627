/*
 * Draws a few flat quads into an in-memory frame and checks single pixels, so that coverage,
 * sampling, blending, clipping and reading back are pinned down by numbers. A test makes a backend
 * a few pixels in size, draws between beginFrame and endFrame and then looks at the result. Window
 * pixels have y pointing up, while texture and image rows run from the top down, and several
 * expected values rest on that difference.
 */
#include "stage/backend/headless/HeadlessBackend.h"

#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace stage {
namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};

// One quad (two triangles sharing a diagonal) from (x0, y0) to (x1, y1) in window pixels.
void drawQuad(HeadlessBackend& backend, BackendTexture* texture, float x0, float y0, float x1, float y1,
              Color4B color, float u0 = 0, float v0 = 1, float u1 = 1, float v1 = 0)
{
    // The default v runs from 1 at y0 to 0 at y1, so the first row of a texture lands on the upper
    // edge of the quad, where y is largest.
    const Vertex corners[4] = {{x0, y0, u0, v0, color}, {x1, y0, u1, v0, color}, {x1, y1, u1, v1, color},
                               {x0, y1, u0, v1, color}};
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    backend.drawTriangles(texture, corners, 4, indices, 6);
}

int countPixels(const HeadlessBackend& backend, Color4B color)
{
    int count = 0;
    Size size = backend.getWindowSizeInPixels();
    for (int y = 0; y < int(size.height); ++y) {
        for (int x = 0; x < int(size.width); ++x) {
            count += backend.getPixel(x, y) == color;
        }
    }
    return count;
}

// A pixel is covered when its centre, half a unit past its index, lies in the quad. For x from 2
// to 7 those are the centres 2.5 to 6.5, five columns, and for y from 3 to 5 the centres 3.5 and
// 4.5, two rows.
TEST(HeadlessBackendTest, AQuadCoversExactlyThePixelsWhoseCentresItHolds)
{
    HeadlessBackend backend(20, 10);
    backend.beginFrame(kBlack);
    drawQuad(backend, nullptr, 2, 3, 7, 5, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 5 * 2);
    EXPECT_EQ(backend.getPixel(2, 3), kRed);
    EXPECT_EQ(backend.getPixel(6, 4), kRed);
    EXPECT_EQ(backend.getPixel(7, 4), kBlack);
    EXPECT_EQ(backend.getPixel(1, 3), kBlack);
    EXPECT_EQ(backend.getPixel(2, 5), kBlack);
}

TEST(HeadlessBackendTest, TranslucentQuadHasNoSeamOnItsDiagonal)
{
    // Two triangles sharing an edge must not both blend the pixels on it.
    HeadlessBackend backend(16, 16);
    // The background is fully transparent so that one blend leaves the quad's own colour. A second
    // blend on the diagonal would raise the alpha from 128 to about 192, and the count would fall
    // short of 16 × 16 = 256.
    backend.beginFrame(Color4B{0, 0, 0, 0});
    drawQuad(backend, nullptr, 0, 0, 16, 16, Color4B{255, 255, 255, 128});
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, Color4B{255, 255, 255, 128}), 256);
}

TEST(HeadlessBackendTest, TexturesMapTopRowToTheTopAndSampleTexelsExactlyAtOneToOne)
{
    // 2 × 2 texture: top row red, green; bottom row blue, white.
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    HeadlessBackend backend(4, 4);
    BackendTexture* texture = backend.createTexture(2, 2, pixels);
    backend.beginFrame(kBlack);
    // The quad has as many pixels as the texture has texels, so each pixel centre falls on a texel
    // centre and filtering mixes in no neighbour.
    drawQuad(backend, texture, 1, 1, 3, 3, Color4B{});
    backend.endFrame();
    EXPECT_EQ(backend.getPixel(1, 2), kRed);
    EXPECT_EQ(backend.getPixel(2, 2), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(backend.getPixel(1, 1), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(backend.getPixel(2, 1), (Color4B{255, 255, 255, 255}));
    backend.destroyTexture(texture);
    EXPECT_EQ(backend.getTextureCount(), 0);
}

TEST(HeadlessBackendTest, MagnifiedTexturesAreFilteredBetweenTexels)
{
    const uint8_t pixels[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    HeadlessBackend backend(40, 1);
    BackendTexture* texture = backend.createTexture(2, 1, pixels);
    backend.beginFrame(kBlack);
    drawQuad(backend, texture, 0, 0, 40, 1, Color4B{});
    backend.endFrame();
    // Clamped ends, a ramp in between.
    EXPECT_EQ(backend.getPixel(0, 0).r, 0);
    EXPECT_EQ(backend.getPixel(39, 0).r, 255);
    // Pixel 20 has its centre at 20.5 of 40, which is 1.025 texels into the texture. Texel centres
    // lie at 0.5 and 1.5, so the white one weighs 0.525, and 0.525 × 255 is about 134.
    EXPECT_NEAR(backend.getPixel(20, 0).r, 134, 4);
    EXPECT_LT(backend.getPixel(15, 0).r, backend.getPixel(25, 0).r);
}

TEST(HeadlessBackendTest, ColourAndOpacityMultiplyAndBlendSourceOver)
{
    // One vertex colour and the pixel it should give: the source times its alpha plus the
    // background times the rest. Blue at alpha 64 gives 64 over black, and the opaque background
    // keeps the result at alpha 255.
    struct Case {
        Color4B vertex;
        Color4B expected;
    };
    // A white texel over a black background.
    for (const Case& c : {Case{{255, 255, 255, 255}, {255, 255, 255, 255}}, Case{{255, 128, 0, 255}, {255, 128, 0, 255}},
                          Case{{255, 255, 255, 128}, {128, 128, 128, 255}}, Case{{0, 0, 255, 64}, {0, 0, 64, 255}},
                          Case{{255, 255, 255, 0}, {0, 0, 0, 255}}}) {
        const uint8_t white[4] = {255, 255, 255, 255};
        HeadlessBackend backend(2, 2);
        BackendTexture* texture = backend.createTexture(1, 1, white);
        backend.beginFrame(kBlack);
        drawQuad(backend, texture, 0, 0, 2, 2, c.vertex);
        backend.endFrame();
        Color4B got = backend.getPixel(1, 1);
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        EXPECT_EQ(got.a, c.expected.a);
    }
}

TEST(HeadlessBackendTest, AdditiveBlendingAddsAndSaturates)
{
    HeadlessBackend backend(2, 2);
    backend.beginFrame(Color4B{100, 200, 0, 255});
    backend.setBlendMode(BlendMode::kAdditive);
    drawQuad(backend, nullptr, 0, 0, 2, 2, Color4B{100, 100, 100, 255});
    backend.endFrame();
    // Green would be 200 + 100 = 300 and stops at 255 instead of wrapping round.
    EXPECT_EQ(backend.getPixel(0, 0), (Color4B{200, 255, 100, 255}));
}

TEST(HeadlessBackendTest, ClipRectLimitsDrawingAndANewFrameLiftsIt)
{
    HeadlessBackend backend(10, 10);
    backend.beginFrame(kBlack);
    Rect clip(2, 6, 3, 2);
    backend.setClipRect(&clip);
    drawQuad(backend, nullptr, 0, 0, 10, 10, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 6);
    EXPECT_EQ(backend.getPixel(2, 6), kRed);
    EXPECT_EQ(backend.getPixel(4, 7), kRed);
    EXPECT_EQ(backend.getPixel(5, 7), kBlack);
    EXPECT_EQ(backend.getPixel(2, 8), kBlack);

    // The clip is not taken off by hand here, so the full 100 pixels show that beginFrame did it.
    backend.beginFrame(kBlack);
    drawQuad(backend, nullptr, 0, 0, 10, 10, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 100);
}

TEST(HeadlessBackendTest, ReadPixelsGivesTheFinishedFrameOnly)
{
    HeadlessBackend backend(3, 2);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_FALSE(backend.readPixels(rgba, width, height));
    backend.beginFrame(kRed);
    backend.endFrame();
    backend.beginFrame(kBlack);
    drawQuad(backend, nullptr, 0, 0, 3, 2, Color4B{0, 0, 255, 255});
    // Read in the middle of the blue frame: the pixels must still be those of the red one, the
    // last that reached endFrame.
    ASSERT_TRUE(backend.readPixels(rgba, width, height));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST(HeadlessBackendTest, SavedPngReadsBackAsTheFrame)
{
    test::TempDir dir;
    HeadlessBackend backend(4, 3);
    backend.beginFrame(Color4B{0, 0, 0, 0});
    // Covers the pixel at x 0 and y 2, the highest of the three rows, which the PNG stores first.
    drawQuad(backend, nullptr, 0, 2, 1, 3, kRed);
    backend.endFrame();
    std::string path = dir.path() + "frame.png";
    ASSERT_TRUE(backend.savePng(path));
    Image image;
    ASSERT_TRUE(image.initWithFile(path));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 3);
    // Top-left pixel of the file is the red one; the rest is transparent.
    EXPECT_EQ(image.getData()[0], 255);
    EXPECT_EQ(image.getData()[3], 255);
    EXPECT_EQ(image.getData()[7], 0);
    EXPECT_FALSE(backend.savePng(dir.path() + "no/such/folder/frame.png"));
}

TEST(HeadlessBackendTest, TexturesOutlivingTheirBackendUploadAgainToTheNextOne)
{
    const uint8_t red[4] = {255, 0, 0, 255};
    RefPtr<Texture2D> texture = Texture2D::createWithData(red, 1, 1, 1);
    for (int round = 0; round < 2; ++round) {
        HeadlessBackend backend(2, 2);
        backend.beginFrame(kBlack);
        {
            Renderer renderer(backend);
            // In the second round the backend of the first is gone, so this draw has to upload the
            // pixels anew.
            renderer.drawTexturedQuad(texture.get(), AffineTransform::identity(), Rect(0, 0, 2, 2), Rect(0, 0, 1, 1),
                                      Color4B{});
        }
        backend.endFrame();
        EXPECT_EQ(backend.getPixel(1, 1), kRed) << round;
        EXPECT_TRUE(texture->hasBackendTexture());
    }
    EXPECT_FALSE(texture->hasBackendTexture());
}

} // namespace
} // namespace stage
