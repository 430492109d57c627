/*
 * Drives a SoftwareRasterizer through short frames and compares the pixels it leaves with counts
 * and colours worked out by hand. A typical test clears with beginFrame, hands over triangles
 * through drawQuad or drawTriangles, calls endFrame and only then reads back, because getPixel and
 * readPixels are expected to show finished frames. Window coordinates and getPixel count y upwards
 * from the bottom, while texture rows, saved files and the reference rasteriser count downwards
 * from the top. The last test draws random scenes both with the backend and with a deliberately
 * simple second rasteriser, and allows them to differ by one step per channel.
 */
#include "stage/render/SoftwareRasterizer.h"

#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Resample.h"
#include "stage/render/Texture2D.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

namespace stage {
namespace {

// Both colours are opaque, so they read back unchanged whether a channel is held straight or
// multiplied by its alpha, and can be compared exactly.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};

// One quad (two triangles sharing a diagonal) from (x0, y0) to (x1, y1) in window pixels.
void drawQuad(SoftwareRasterizer& backend, BackendTexture* texture, float x0, float y0, float x1, float y1,
              Color4B color, float u0 = 0, float v0 = 1, float u1 = 1, float v1 = 0)
{
    // The corners run anticlockwise from the lower left. The default v is 1 at y0 and 0 at y1,
    // which puts the first texture row at the top of the quad, since y grows upwards and v
    // downwards.
    const Vertex corners[4] = {{x0, y0, u0, v0, color}, {x1, y0, u1, v0, color}, {x1, y1, u1, v1, color},
                               {x0, y1, u0, v1, color}};
    // Both triangles use corners 0 and 2, so the diagonal is the same edge for each and a pixel
    // centre on it must go to exactly one of them.
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    // The two arrays are gone when this function returns, long before endFrame, so the backend has
    // to take what it needs from them during the call.
    backend.drawTriangles(texture, corners, 4, indices, 6);
}

// Matches have to be exact in all channels. A blended or half-covered pixel counts as a miss,
// which is what lets the tests predict whole numbers.
int countPixels(const SoftwareRasterizer& backend, Color4B color)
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

TEST(SoftwareRasterizerTest, AQuadCoversExactlyThePixelsWhoseCentresItHolds)
{
    SoftwareRasterizer backend(20, 10);
    backend.beginFrame(kBlack);
    // Columns 2 to 6 have centres 2.5 to 6.5 and rows 3 and 4 have centres 3.5 and 4.5, giving 5 ×
    // 2 pixels. The checks below probe opposite corners of that block and its neighbours one step
    // outside, so a shift or a flipped y axis shows up.
    drawQuad(backend, nullptr, 2, 3, 7, 5, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 5 * 2);
    EXPECT_EQ(backend.getPixel(2, 3), kRed);
    EXPECT_EQ(backend.getPixel(6, 4), kRed);
    EXPECT_EQ(backend.getPixel(7, 4), kBlack);
    EXPECT_EQ(backend.getPixel(1, 3), kBlack);
    EXPECT_EQ(backend.getPixel(2, 5), kBlack);
}

// A window that changes size: the next frame has the new size, and a texture made before it
// still draws.
TEST(SoftwareRasterizerTest, AResizedFrameDrawsAtItsNewSizeWithTheTexturesItHad)
{
    SoftwareRasterizer backend(20, 10);
    const uint8_t white[4] = {255, 255, 255, 255};
    BackendTexture* texture = backend.createTexture(1, 1, white);
    backend.resize(40, 30);
    EXPECT_EQ(backend.getWindowSizeInPixels(), Size(40, 30));
    backend.beginFrame(kBlack);
    // This quad lies wholly outside the old 20 × 10 frame, so none of it could appear if drawing
    // still went by the size given to the constructor.
    drawQuad(backend, texture, 30, 20, 40, 30, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 10 * 10);
    EXPECT_EQ(backend.getPixel(39, 29), kRed);
    EXPECT_EQ(backend.getPixel(29, 29), kBlack);
}

TEST(SoftwareRasterizerTest, TranslucentQuadHasNoSeamOnItsDiagonal)
{
    // Two triangles sharing an edge must not both blend the pixels on it.
    SoftwareRasterizer backend(16, 16);
    // The clear is fully transparent so that the result is the quad's own alpha. A pixel blended
    // once ends at 128; one blended by both triangles would end at 128 + 64 = 192 and drop out of
    // the count of 16 × 16.
    backend.beginFrame(Color4B{0, 0, 0, 0});
    drawQuad(backend, nullptr, 0, 0, 16, 16, Color4B{255, 255, 255, 128});
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, Color4B{255, 255, 255, 128}), 256);
}

TEST(SoftwareRasterizerTest, TexturesMapTopRowToTheTopAndSampleTexelsExactlyAtOneToOne)
{
    // 2 × 2 texture: top row red, green; bottom row blue, white.
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    SoftwareRasterizer backend(4, 4);
    BackendTexture* texture = backend.createTexture(2, 2, pixels);
    backend.beginFrame(kBlack);
    // The quad is 2 × 2 pixels for 2 × 2 texels, so each pixel centre falls on a texel centre and
    // no filtering may mix them. Color4B{} leaves the texels' colours as they are.
    drawQuad(backend, texture, 1, 1, 3, 3, Color4B{});
    backend.endFrame();
    // With y counted upwards, row 2 is the upper row of the quad and shows the texture's first
    // row, red and green. Row 1 shows blue and white.
    EXPECT_EQ(backend.getPixel(1, 2), kRed);
    EXPECT_EQ(backend.getPixel(2, 2), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(backend.getPixel(1, 1), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(backend.getPixel(2, 1), (Color4B{255, 255, 255, 255}));
    backend.destroyTexture(texture);
    EXPECT_EQ(backend.getTextureCount(), 0);
}

// A sprite at one texel a pixel but off whole pixels (a layout's fractions) reads its texels as
// they are, moved by less than half a pixel, instead of blurring each between two.
TEST(SoftwareRasterizerTest, TexturesAtOneToOneOffWholePixelsCopyTheNearestTexels)
{
    const uint8_t texels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    SoftwareRasterizer backend(8, 4);
    BackendTexture* texture = backend.createTexture(4, 1, texels);
    // The two offsets round to the same column from either side: 2.3 goes down to 2 and 1.6 goes
    // up to 2. In both cases the centres 2.5 to 5.5 are inside the quad, so pixels 2 to 5 must
    // hold the four texels unmixed.
    for (float x : {2.3f, 1.6f}) {
        backend.beginFrame(kBlack);
        drawQuad(backend, texture, x, 1.2f, x + 4, 2.2f, Color4B{});
        backend.endFrame();
        const int first = int(std::lround(x));
        EXPECT_EQ(backend.getPixel(first, 1), kRed) << x;
        EXPECT_EQ(backend.getPixel(first + 1, 1), (Color4B{0, 255, 0, 255})) << x;
        EXPECT_EQ(backend.getPixel(first + 2, 1), (Color4B{0, 0, 255, 255})) << x;
        EXPECT_EQ(backend.getPixel(first + 3, 1), (Color4B{255, 255, 255, 255})) << x;
        // Mirrored, right to left.
        backend.beginFrame(kBlack);
        // Swapping u0 and u1 makes u fall by one texel per pixel, so copying has to work with a
        // negative step as well: the first pixel takes the last texel.
        drawQuad(backend, texture, x, 1.2f, x + 4, 2.2f, Color4B{}, 1, 1, 0, 0);
        backend.endFrame();
        EXPECT_EQ(backend.getPixel(first, 1), (Color4B{255, 255, 255, 255})) << x;
        EXPECT_EQ(backend.getPixel(first + 3, 1), kRed) << x;
    }
    backend.destroyTexture(texture);
}

// A picture drawn a whole number of times smaller reads a copy shrunk as many times: each pixel
// the average of the texels it stands for, not a filtered few of them.
TEST(SoftwareRasterizerTest, TexturesDrawnWholeTimesSmallerAverageTheTexelsEachPixelCovers)
{
    // Columns alternating red and blue: four times smaller, every pixel is their mean.
    std::vector<uint8_t> texels;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Even columns are red and odd ones blue. Each of the 2 × 2 pixels stands for 4 × 4
            // texels, eight of each colour, so red and blue both average 127.5; the tolerance of 1
            // below accepts either way of rounding it.
            const uint8_t red = x % 2 ? 0 : 255;
            texels.insert(texels.end(), {red, 0, uint8_t(255 - red), 255});
        }
    }
    SoftwareRasterizer backend(4, 4);
    BackendTexture* texture = backend.createTexture(8, 8, texels.data());
    backend.beginFrame(kBlack);
    drawQuad(backend, texture, 1, 1, 3, 3, Color4B{});
    backend.endFrame();
    for (int y : {1, 2}) {
        for (int x : {1, 2}) {
            const Color4B got = backend.getPixel(x, y);
            EXPECT_NEAR(got.r, 128, 1);
            EXPECT_NEAR(got.b, 128, 1);
        }
    }
    backend.destroyTexture(texture);
}

// A picture resting at a size below its texture's that is no whole factor (the goal at six
// tenths) is filtered in the first frame and, from the second drawn so, copies a texture shrunk
// once to that size: every pixel is that copy's texel. One whose size changes every frame stays
// filtered.
TEST(SoftwareRasterizerTest, APictureRestingAtAnotherSizeCopiesATextureShrunkToIt)
{
    // Vertical stripes of three colours, 50 × 30, drawn 30 × 18 (six tenths).
    std::vector<uint8_t> texels;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 50; ++x) {
            // The bands are three texels wide and move on by one every four rows, so the pattern
            // depends on both axes. For example x = 4, y = 5 gives (1 + 1) % 3 = 2, the blue band.
            const int band = (x / 3 + y / 4) % 3;
            texels.insert(texels.end(), {uint8_t(band == 0 ? 255 : 0), uint8_t(band == 1 ? 255 : 0),
                                         uint8_t(band == 2 ? 255 : 40), 255});
        }
    }
    // These are the pixels expected once the picture is at rest: 30 × 18 texels, first row at the
    // top, opaque throughout so they compare directly with what getPixel returns.
    const std::vector<uint8_t> shrunk = shrinkPremultiplied(texels.data(), 50, 30, 30, 18);
    SoftwareRasterizer backend(80, 24);
    BackendTexture* texture = backend.createTexture(50, 30, texels.data());
    // Pixels of the sprite that differ from the shrunk texture's texels.
    auto offShrunk = [&] {
        int off = 0;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 30; ++x) {
                // The sprite's lower edge is at y = 3, which is what 24 - 3 - 18 comes to. Row 0
                // of the shrunk copy is the top one, so it is looked up at 3 + 17 = 20, and row 17
                // at 3.
                const Color4B got = backend.getPixel(5 + x, 24 - 3 - 18 + (17 - y));
                const uint8_t* want = &shrunk[(std::size_t(y) * 30 + x) * 4];
                off += got != Color4B{want[0], want[1], want[2], want[3]};
            }
        }
        return off;
    };
    // Only the width varies; the height stays at 18. A width of 30 is the size the shrunk copy was
    // made for.
    auto frame = [&](float width) {
        backend.beginFrame(kBlack);
        drawQuad(backend, texture, 5, 3, 5 + width, 21, Color4B{});
        backend.endFrame();
    };
    // The order of frames matters here: the first at this size has no earlier frame to match, so
    // over 50 of its 540 pixels must differ from the copy. The two that follow repeat the size and
    // must match it everywhere.
    frame(30);
    EXPECT_GT(offShrunk(), 50) << "filtered while its size is new";
    for (int k = 0; k < 2; ++k) {
        frame(30);
        EXPECT_EQ(offShrunk(), 0) << "frame " << k + 2;
    }
    // More resting sizes in one frame than copies are kept: the copies this frame reads stay.
    for (int k = 0; k < 2; ++k) {
        // The sprite at rest is drawn first and the other sizes after it, so a copy made for them
        // must not displace the one this frame already uses. The loop runs twice because on its
        // second pass the other sizes have been drawn in the frame before and count as resting
        // too.
        backend.beginFrame(kBlack);
        drawQuad(backend, texture, 5, 3, 35, 21, Color4B{});
        for (float width : {20.0f, 25.0f, 28.0f}) {
            // These start at x = 40, clear of the sprite's columns 5 to 34, so offShrunk still
            // sees the first quad alone.
            drawQuad(backend, texture, 40, 0, 40 + width, 10, Color4B{});
        }
        backend.endFrame();
        EXPECT_EQ(offShrunk(), 0) << "with more sizes, frame " << k + 1;
    }
    // Another picture, its size changing every frame: never at rest, never copied.
    backend.destroyTexture(texture);
    // A fresh texture starts with no record of earlier sizes, so the copies made above cannot be
    // what this part reads.
    texture = backend.createTexture(50, 30, texels.data());
    for (int k = 0; k < 3; ++k) {
        // Widths 32 and 30 take turns, so the frame before each check had another size. Width 30
        // does come back every second frame, and that must not be taken for resting.
        frame(32);
        frame(30);
        EXPECT_GT(offShrunk(), 50) << "frame " << 2 * k + 2;
    }
    backend.destroyTexture(texture);
}

// A picture at one texel a pixel but half a pixel wider than its texture, far from the frame's
// origin, copies its texels where it stands (each moved by under a pixel), and both triangles
// of its quad take the same ones.
TEST(SoftwareRasterizerTest, APictureNearlyAtItsOwnSizeCopiesItsTexelsWhereItStands)
{
    // 100 texels: a red one every ten, the rest white; transparent at both ends.
    std::vector<uint8_t> texels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Per row there are two transparent end texels, ten red ones at 5, 15 and so on up to
            // 95, and 88 white ones.
            const bool edge = x == 0 || x == 99;
            const bool red = x % 10 == 5;
            texels.insert(texels.end(), {uint8_t(edge ? 0 : 255), uint8_t(edge || red ? 0 : 255),
                                         uint8_t(edge || red ? 0 : 255), uint8_t(edge ? 0 : 255)});
        }
    }
    SoftwareRasterizer backend(1000, 4);
    BackendTexture* texture = backend.createTexture(100, 4, texels.data());
    backend.beginFrame(kBlack);
    // The quad is 100.4 pixels wide but holds only the 100 centres from 850.5 to 949.5, one for
    // each texel. Plain scaling would drift by up to 0.4 of a texel along the row and mix
    // neighbours.
    drawQuad(backend, texture, 850, 0, 950.4f, 4, Color4B{});
    backend.endFrame();
    for (int y = 0; y < 4; ++y) {
        for (int stripe = 5; stripe < 100; stripe += 10) {
            const int at = 850 + stripe;
            // A copied texel may land one pixel to the right of its exact place, so a stripe is
            // accepted at either position, but it has to be pure red.
            const bool red = backend.getPixel(at, y) == kRed || backend.getPixel(at + 1, y) == kRed;
            EXPECT_TRUE(red) << "stripe " << stripe << " row " << y;
        }
        int white = 0;
        // The scan starts and ends ten pixels or so outside the quad. Exactly 88 white pixels
        // means that no white texel was skipped, doubled or blended, including where the row
        // passes from one triangle to the other.
        for (int x = 840; x < 960; ++x) {
            white += backend.getPixel(x, y) == (Color4B{255, 255, 255, 255});
        }
        EXPECT_EQ(white, 98 - 10) << "every texel once, row " << y;
    }
    backend.destroyTexture(texture);
}

// An opaque picture over the whole frame hides what was drawn before it; one that leaves any
// pixel uncovered (a clip, half of it, a corner inside the frame) hides nothing.
TEST(SoftwareRasterizerTest, OnlyAnOpaquePictureOverTheWholeFrameHidesWhatCameBefore)
{
    const uint8_t blue[4] = {0, 0, 255, 255};
    // blueWanted is the number of pixels the blue picture covers. clipped limits that picture to
    // the five leftmost columns, and halfOnly draws the first triangle of its quad alone.
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        bool clipped;
        bool halfOnly;
        int blueWanted;
    };
    // The counts are 20 × 10 = 200 for full cover, 19 × 10 = 190, and 5 × 10 = 50 under the clip.
    // The single triangle gets 100: the diagonal rises one pixel for every two across and passes
    // through no pixel centre, so it splits the frame evenly.
    const Case cases[] = {
        {"whole frame", 0, 0, 20, 10, false, false, 200},
        {"past every side", -3, -2, 25, 12, false, false, 200},
        {"a column short", 0, 0, 19, 10, false, false, 190},
        {"under a clip", 0, 0, 20, 10, true, false, 50},
        {"one triangle", 0, 0, 20, 10, false, true, 100},
    };
    for (const Case& c : cases) {
        SoftwareRasterizer backend(20, 10);
        BackendTexture* texture = backend.createTexture(1, 1, blue);
        backend.beginFrame(kRed);
        // A green strip over the five rightmost columns gives the frame something besides its
        // clear colour to lose. With the column-short picture, for instance, column 19 must still
        // be green.
        drawQuad(backend, nullptr, 15, 0, 20, 10, Color4B{0, 255, 0, 255});
        if (c.clipped) {
            const Rect clip(0, 0, 5, 10);
            backend.setClipRect(&clip);
        }
        const Vertex corners[4] = {{c.x0, c.y0, 0, 1, Color4B{}}, {c.x1, c.y0, 1, 1, Color4B{}},
                                   {c.x1, c.y1, 1, 0, Color4B{}}, {c.x0, c.y1, 0, 0, Color4B{}}};
        const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        backend.drawTriangles(texture, corners, 4, indices, c.halfOnly ? 3 : 6);
        // The clip is lifted before endFrame, yet the picture must stay clipped: a draw goes by
        // the clip in force when drawTriangles was called.
        backend.setClipRect(nullptr);
        backend.endFrame();
        EXPECT_EQ(countPixels(backend, Color4B{0, 0, 255, 255}), c.blueWanted) << c.name;
        // Red, green and blue together must fill the frame. This catches a pixel that was never
        // painted because the clear or the strip was dropped when part of it still showed.
        EXPECT_EQ(countPixels(backend, Color4B{0, 0, 255, 255}) + countPixels(backend, kRed) +
                      countPixels(backend, Color4B{0, 255, 0, 255}),
                  200)
            << c.name;
        backend.destroyTexture(texture);
    }
}

TEST(SoftwareRasterizerTest, MagnifiedTexturesAreFilteredBetweenTexels)
{
    // Two texels, black then white, are stretched over 40 pixels, so each pixel moves 1/20 of a
    // texel.
    const uint8_t pixels[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    SoftwareRasterizer backend(40, 1);
    BackendTexture* texture = backend.createTexture(2, 1, pixels);
    backend.beginFrame(kBlack);
    drawQuad(backend, texture, 0, 0, 40, 1, Color4B{});
    backend.endFrame();
    // Clamped ends, a ramp in between.
    EXPECT_EQ(backend.getPixel(0, 0).r, 0);
    EXPECT_EQ(backend.getPixel(39, 0).r, 255);
    // The centre of pixel 20 is at 20.5 / 20 - 0.5 = 0.525 between the two texel centres, and
    // 0.525 × 255 is about 134. The margin of 4 leaves room for coarse filter weights.
    EXPECT_NEAR(backend.getPixel(20, 0).r, 134, 4);
    EXPECT_LT(backend.getPixel(15, 0).r, backend.getPixel(25, 0).r);
}

TEST(SoftwareRasterizerTest, ColourAndOpacityMultiplyAndBlendSourceOver)
{
    // Both colours are straight, not multiplied by alpha. Over opaque black, half-opaque white
    // must give 128 in each channel, and blue at alpha 64 must give 64. Alpha 0 must leave the
    // background alone.
    struct Case {
        Color4B vertex;
        Color4B expected;
    };
    // A white texel over a black background.
    for (const Case& c : {Case{{255, 255, 255, 255}, {255, 255, 255, 255}}, Case{{255, 128, 0, 255}, {255, 128, 0, 255}},
                          Case{{255, 255, 255, 128}, {128, 128, 128, 255}}, Case{{0, 0, 255, 64}, {0, 0, 64, 255}},
                          Case{{255, 255, 255, 0}, {0, 0, 0, 255}}}) {
        const uint8_t white[4] = {255, 255, 255, 255};
        SoftwareRasterizer backend(2, 2);
        BackendTexture* texture = backend.createTexture(1, 1, white);
        backend.beginFrame(kBlack);
        drawQuad(backend, texture, 0, 0, 2, 2, c.vertex);
        backend.endFrame();
        Color4B got = backend.getPixel(1, 1);
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        // The background is opaque, so whatever the source alpha, what it adds and what it leaves
        // of the background come to 255 again. Hence alpha is compared exactly.
        EXPECT_EQ(got.a, c.expected.a);
    }
}

TEST(SoftwareRasterizerTest, AdditiveBlendingAddsAndSaturates)
{
    SoftwareRasterizer backend(2, 2);
    backend.beginFrame(Color4B{100, 200, 0, 255});
    backend.setBlendMode(BlendMode::kAdditive);
    drawQuad(backend, nullptr, 0, 0, 2, 2, Color4B{100, 100, 100, 255});
    backend.endFrame();
    // Red is 100 + 100 = 200. Green would be 300 and has to stop at 255 instead of wrapping round
    // to 44. Blue is 0 + 100.
    EXPECT_EQ(backend.getPixel(0, 0), (Color4B{200, 255, 100, 255}));
}

TEST(SoftwareRasterizerTest, ClipRectLimitsDrawingAndANewFrameLiftsIt)
{
    SoftwareRasterizer backend(10, 10);
    backend.beginFrame(kBlack);
    // The rectangle is x, y, width, height with y upwards: columns 2 to 4 and rows 6 and 7, six
    // pixels in all.
    Rect clip(2, 6, 3, 2);
    backend.setClipRect(&clip);
    drawQuad(backend, nullptr, 0, 0, 10, 10, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 6);
    EXPECT_EQ(backend.getPixel(2, 6), kRed);
    EXPECT_EQ(backend.getPixel(4, 7), kRed);
    EXPECT_EQ(backend.getPixel(5, 7), kBlack);
    EXPECT_EQ(backend.getPixel(2, 8), kBlack);

    // setClipRect is not called again, so the full 100 pixels below show that the clip does not
    // carry over into this frame.
    backend.beginFrame(kBlack);
    drawQuad(backend, nullptr, 0, 0, 10, 10, kRed);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 100);
}

TEST(SoftwareRasterizerTest, ReadPixelsGivesTheFinishedFrameOnly)
{
    SoftwareRasterizer backend(3, 2);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // Before the first endFrame there is no finished picture, and the call has to report that by
    // returning false.
    EXPECT_FALSE(backend.readPixels(rgba, width, height));
    backend.beginFrame(kRed);
    backend.endFrame();
    backend.beginFrame(kBlack);
    // This second frame is left open on purpose. Reading now must still return the first one, so
    // the leading pixel is red and neither black nor blue.
    drawQuad(backend, nullptr, 0, 0, 3, 2, Color4B{0, 0, 255, 255});
    ASSERT_TRUE(backend.readPixels(rgba, width, height));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST(SoftwareRasterizerTest, SavedPngReadsBackAsTheFrame)
{
    test::TempDir dir;
    SoftwareRasterizer backend(4, 3);
    backend.beginFrame(Color4B{0, 0, 0, 0});
    // In a frame three pixels high, y from 2 to 3 is the top row, so this one pixel becomes the
    // first in the file, whose rows run from the top.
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
    // Byte 7 is the alpha of the second pixel, so the transparent background has to survive the
    // trip through the file.
    EXPECT_EQ(image.getData()[7], 0);
    // savePng must return false when the folder to write into does not exist.
    EXPECT_FALSE(backend.savePng(dir.path() + "no/such/folder/frame.png"));
}

TEST(SoftwareRasterizerTest, TexturesOutlivingTheirBackendUploadAgainToTheNextOne)
{
    const uint8_t red[4] = {255, 0, 0, 255};
    // The texture is created outside the loop and so outlives both backends. It has to upload
    // itself once to each of them and must not go on using a handle from the one that is gone.
    RefPtr<Texture2D> texture = Texture2D::createWithData(red, 1, 1, 1);
    for (int round = 0; round < 2; ++round) {
        SoftwareRasterizer backend(2, 2);
        backend.beginFrame(kBlack);
        {
            // The inner scope ends the renderer before endFrame, so any drawing it holds back
            // until its destruction still belongs to this frame.
            Renderer renderer(backend);
            renderer.drawTexturedQuad(texture.get(), AffineTransform::identity(), Rect(0, 0, 2, 2), Rect(0, 0, 1, 1),
                                      Color4B{});
        }
        backend.endFrame();
        EXPECT_EQ(backend.getPixel(1, 1), kRed) << round;
        EXPECT_TRUE(texture->hasBackendTexture());
    }
    // The second backend was destroyed at the end of the loop body. The texture must have learned
    // of that, since it would otherwise still claim a handle to something freed.
    EXPECT_FALSE(texture->hasBackendTexture());
}

TEST(SoftwareRasterizerTest, AnyCoordinatesAreClippedOrSkippedInsideTheFrame)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();
    struct Case {
        const char* name;
        float corners[3][4]; // x, y, u, v
        int red;             // pixels drawn red, of the 200 × 100
    };
    // The far corners are chosen to break simple arithmetic. In 1/256 pixel units the first
    // triangle's sides are about 3e12, and their product does not fit in 64 bits; with the largest
    // floats, even the difference of two corners overflows a float. A corner that is infinite or
    // NaN makes the backend skip the triangle, whereas bad texture coordinates only affect which
    // texel is read, and with a single red texel the frame is still red.
    const Case cases[] = {
        {"covers the frame from billions of pixels away", {{-4e9f, -4e9f, 0, 0}, {8e9f, -4e9f, 0, 0}, {-4e9f, 8e9f, 0, 0}},
         20000},
        {"the largest floats", {{-big / 3, -big / 3, 0, 0}, {big, -big / 3, 0, 0}, {-big / 3, big, 0, 0}}, 20000},
        {"a sliver billions of pixels long through rows 40 to 59", {{-3e9f, 40, 0, 0}, {3e9f, 40, 0, 0}, {0, 60, 0, 0}},
         200 * 20},
        {"wholly far outside", {{1e9f, 1e9f, 0, 0}, {2e9f, 1e9f, 0, 0}, {1e9f, 2e9f, 0, 0}}, 0},
        {"a corner at infinity", {{0, 0, 0, 0}, {inf, 0, 0, 0}, {0, inf, 0, 0}}, 0},
        {"a corner at minus infinity", {{-inf, -inf, 0, 0}, {200, 0, 0, 0}, {0, 100, 0, 0}}, 0},
        {"a NaN corner", {{nan, 0, 0, 0}, {200, 0, 0, 0}, {0, 100, 0, 0}}, 0},
        {"texture coordinates NaN and huge", {{-1e6f, -1e6f, nan, 0}, {3e6f, -1e6f, 3e38f, -inf}, {-1e6f, 3e6f, 0, 1e30f}},
         20000},
    };
    const uint8_t red[4] = {255, 0, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRasterizer backend(200, 100);
        BackendTexture* texture = backend.createTexture(1, 1, red);
        Vertex corners[3];
        for (int k = 0; k < 3; ++k) {
            corners[k] = Vertex{c.corners[k][0], c.corners[k][1], c.corners[k][2], c.corners[k][3], Color4B{255, 255, 255, 255}};
        }
        const uint16_t indices[3] = {0, 1, 2};
        backend.beginFrame(kBlack);
        backend.drawTriangles(texture, corners, 3, indices, 3);
        backend.endFrame();
        EXPECT_EQ(countPixels(backend, kRed), c.red);
        // Each pixel must be exactly red or black, so odd input may neither leave a stray colour
        // nor blend partially.
        EXPECT_EQ(countPixels(backend, kRed) + countPixels(backend, kBlack), 20000);
    }
}

TEST(SoftwareRasterizerTest, SliversAndClipsOfAnySizeStayInsideTheFrame)
{
    // A triangle one subpixel high changes colour by thousands per pixel; a clip of NaN or
    // infinite size limits to nothing or to the frame.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    SoftwareRasterizer backend(200, 100);
    backend.beginFrame(kBlack);
    // 0.004 of a pixel is about one step of 1/256, so the area is tiny but not zero and the colour
    // gradients become enormous. No pixel centre lies in the sliver, the nearest being at 49.5 and
    // 50.5, so it adds nothing to the picture.
    const Vertex sliver[3] = {{0, 50, 0, 0, Color4B{255, 0, 0, 255}}, {200, 50.004f, 0, 0, Color4B{0, 255, 0, 0}},
                              {0, 50.004f, 0, 0, Color4B{0, 0, 255, 128}}};
    const uint16_t indices[3] = {0, 1, 2};
    backend.drawTriangles(nullptr, sliver, 3, indices, 3);
    // For the infinite rectangle the far side is -inf + inf, which is NaN, so it limits drawing to
    // nothing just as the NaN one does. The last one reaches from -1e30 to 2e30 and holds the
    // whole frame.
    for (Rect clip : {Rect(nan, nan, nan, nan), Rect(-inf, -inf, inf, inf), Rect(-1e30f, -1e30f, 3e30f, 3e30f)}) {
        backend.setClipRect(&clip);
        drawQuad(backend, nullptr, 150, 0, 200, 10, kRed);
    }
    backend.endFrame();
    // Only the huge finite clip lets the quad through.
    EXPECT_EQ(countPixels(backend, kRed), 50 * 10);
}

TEST(SoftwareRasterizerTest, ATextureDestroyedBeforeTheFrameEndsStillDrawsWhatUsedIt)
{
    const uint8_t red[4] = {255, 0, 0, 255};
    SoftwareRasterizer backend(4, 4);
    BackendTexture* texture = backend.createTexture(1, 1, red);
    backend.beginFrame(kBlack);
    drawQuad(backend, texture, 0, 0, 2, 4, Color4B{});
    // The texture leaves the count at once, but the quad drawn with it is not finished until
    // endFrame, so its texels have to stay readable until then.
    backend.destroyTexture(texture);
    EXPECT_EQ(backend.getTextureCount(), 0);
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 8);
}

TEST(SoftwareRasterizerTest, AFrameWithoutBeginFrameDrawsOverTheLastOne)
{
    SoftwareRasterizer backend(4, 4);
    backend.beginFrame(kBlack);
    drawQuad(backend, nullptr, 0, 0, 2, 4, kRed);
    backend.endFrame();
    // There is no beginFrame here, hence no clear: the left half must keep its eight red pixels
    // from the frame before while the right half turns blue.
    drawQuad(backend, nullptr, 2, 0, 4, 4, Color4B{0, 0, 255, 255});
    backend.endFrame();
    EXPECT_EQ(countPixels(backend, kRed), 8);
    EXPECT_EQ(countPixels(backend, Color4B{0, 0, 255, 255}), 8);
}

TEST(SoftwareRasterizerTest, AFrameRecordedAsTheLastKeepsItsPixelsAndAnyChangeIsDrawn)
{
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    SoftwareRasterizer backend(4, 4);
    BackendTexture* texture = backend.createTexture(1, 1, red);
    // Calls that are alike in every argument must make two frames count as the same; the right
    // edge is the one thing the callers vary.
    auto frame = [&](float right) {
        backend.beginFrame(kBlack);
        drawQuad(backend, texture, 0, 0, right, 4, Color4B{});
        backend.endFrame();
    };
    frame(2);
    EXPECT_FALSE(backend.isFrameRepeated());
    frame(2);
    EXPECT_TRUE(backend.isFrameRepeated());
    EXPECT_EQ(countPixels(backend, kRed), 8);
    frame(3);
    EXPECT_FALSE(backend.isFrameRepeated());
    EXPECT_EQ(countPixels(backend, kRed), 12);
    // Another texture in the same calls, even one made where the last one lay, is drawn anew.
    backend.destroyTexture(texture);
    // The new texture may get the address of the one just destroyed, so comparing handles alone
    // would make the next frame look like a repeat and leave the old red pixels showing.
    texture = backend.createTexture(1, 1, blue);
    frame(3);
    EXPECT_FALSE(backend.isFrameRepeated());
    EXPECT_EQ(countPixels(backend, Color4B{0, 0, 255, 255}), 12);
    // So is a frame of another clear colour, or one drawn over the last.
    backend.beginFrame(kRed);
    drawQuad(backend, texture, 0, 0, 3, 4, Color4B{});
    backend.endFrame();
    EXPECT_FALSE(backend.isFrameRepeated());
    // The same quad as before, but without beginFrame it goes on top of the last picture instead
    // of a cleared one, so it must not pass for a repeat.
    drawQuad(backend, texture, 0, 0, 3, 4, Color4B{});
    backend.endFrame();
    EXPECT_FALSE(backend.isFrameRepeated());
    backend.destroyTexture(texture);
}

// The rasteriser written the slow, obvious way: every pixel of the bounding box tested against
// the three edges, attributes evaluated afresh at every pixel centre, texture taps clamped one by
// one, arithmetic channel by channel. The backend must draw what this draws, give or take one
// step of rounding per channel.
class ReferenceRasteriser {
public:
    // Rows are stored from the top without padding, four bytes per texel, so rgba holds width ×
    // height × 4 bytes.
    struct Texture {
        int width, height;
        std::vector<uint8_t> rgba; // premultiplied
    };

    // The pixels start as zeros, transparent black. mClip has no initialiser of its own, so the
    // call in the body is what makes it valid before the first triangle.
    ReferenceRasteriser(int width, int height) : mWidth(width), mHeight(height), mPixels(std::size_t(width) * height * 4)
    {
        setClipRect(nullptr);
    }

    void clear(Color4B c)
    {
        // The clear colour arrives straight and is stored multiplied by its alpha, like every
        // other pixel here: 200 at alpha 128 becomes 100.
        const uint8_t p[4] = {mul(c.r, c.a), mul(c.g, c.a), mul(c.b, c.a), c.a};
        for (std::size_t k = 0; k < mPixels.size(); ++k) {
            mPixels[k] = p[k % 4];
        }
    }

    // Turns a rectangle with y upwards into half-open pixel bounds with y downwards, so its upper
    // side gives the first row. In a frame 10 high, Rect(2, 6, 3, 2) becomes columns 2 up to 5 and
    // rows 2 up to 4. Null means the whole frame. A rectangle entirely outside has both bounds
    // clamped to the same side, which leaves the loops in drawTriangle nothing to visit. The sides
    // must be finite numbers.
    void setClipRect(const Rect* rect)
    {
        mClip[0] = 0, mClip[1] = 0, mClip[2] = mWidth, mClip[3] = mHeight;
        if (rect) {
            mClip[0] = std::clamp(int(std::lround(rect->getMinX())), 0, mWidth);
            mClip[2] = std::clamp(int(std::lround(rect->getMaxX())), 0, mWidth);
            mClip[1] = std::clamp(int(std::lround(mHeight - rect->getMaxY())), 0, mHeight);
            mClip[3] = std::clamp(int(std::lround(mHeight - rect->getMinY())), 0, mHeight);
        }
    }

    void setAdditive(bool additive) { mAdditive = additive; }

    // Snaps the corners to a fixed grid, puts them in one winding order, then tests the centre of
    // every pixel in the clip. For those inside it works out colour and texel, multiplies them and
    // blends the result into mPixels. The caller's array is left as it was, since only the local
    // copy of the pointers is reordered.
    void drawTriangle(const Texture* texture, const Vertex* corners[3])
    {
        const Vertex* v[3] = {corners[0], corners[1], corners[2]};
        int64_t x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            // Corners are rounded to 1/256 of a pixel so that the edge tests below are exact
            // integer arithmetic. y is flipped first: y = 2.5 in a frame 10 high becomes 7.5 × 256
            // = 1920.
            x[k] = std::llround(double(v[k]->x) * 256);
            y[k] = std::llround((double(mHeight) - v[k]->y) * 256);
        }
        // This is twice the signed area in grid units. Zero means the corners are in line or
        // coincide, and returning then also keeps the gradients from dividing by zero.
        int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        if (area == 0) {
            return;
        }
        // Swapping two corners makes the area positive, so that inside is the positive side of all
        // three edges. The vertex pointers have to move along with the positions, or the colours
        // would end up at the wrong corners.
        if (area < 0) {
            std::swap(v[1], v[2]);
            std::swap(x[1], x[2]);
            std::swap(y[1], y[2]);
        }
        // Attributes are planes over the triangle: the value at corner 0 plus its gradient times
        // the offset from there.
        double fx[3], fy[3];
        // The gradients use the snapped positions, not the original ones, so colours and texture
        // coordinates fit the same triangle that the edge tests see.
        for (int k = 0; k < 3; ++k) {
            fx[k] = x[k] / 256.0;
            fy[k] = y[k] / 256.0;
        }
        double whole = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fy[1] - fy[0]) * (fx[2] - fx[0]);
        // Texel coordinates (texel centres on whole numbers) are 16.16 fixed point: taken at the
        // first pixel drawn in a row, then stepped by their rounded change per pixel.
        const int texW = texture ? texture->width : 1, texH = texture ? texture->height : 1;
        // Solves for the plane's change per pixel to the right. With corners (0, 0), (10, 0), (0,
        // 10) and values 0, 10, 0 it gives (10 × 10 - 0) / 100 = 1.
        auto gradientX = [&](double a0, double a1, double a2) {
            return ((a1 - a0) * (fy[2] - fy[0]) - (a2 - a0) * (fy[1] - fy[0])) / whole;
        };
        auto gradientY = [&](double a0, double a1, double a2) {
            return ((a2 - a0) * (fx[1] - fx[0]) - (a1 - a0) * (fx[2] - fx[0])) / whole;
        };
        // A step of 65536 is one whole texel per pixel: four texels across four pixels give a
        // gradient of 1. The rounding is part of the result, because it adds up along the row, and
        // the backend is compared with that sum.
        const int32_t stepU = int32_t(std::lround(
            gradientX(v[0]->u * texW - 0.5, v[1]->u * texW - 0.5, v[2]->u * texW - 0.5) * 65536.0));
        const int32_t stepV = int32_t(std::lround(
            gradientX(v[0]->v * texH - 0.5, v[1]->v * texH - 0.5, v[2]->v * texH - 0.5) * 65536.0));
        // The loops visit the whole clip rectangle, whatever the size of the triangle, so there
        // are no tighter bounds that could cut off a pixel by mistake.
        for (int j = mClip[1]; j < mClip[3]; ++j) {
            int firstInRow = -1;
            int32_t rowU = 0, rowV = 0;
            for (int i = mClip[0]; i < mClip[2]; ++i) {
                // Adding 128, half of 256, puts the test point at the pixel's centre on the same
                // grid as the corners.
                int64_t px = int64_t(i) * 256 + 128, py = int64_t(j) * 256 + 128;
                bool inside = true;
                for (int k = 0; k < 3; ++k) {
                    int64_t dx = x[(k + 1) % 3] - x[k], dy = y[(k + 1) % 3] - y[k];
                    // The value is positive on the inner side of the edge, negative outside and
                    // zero exactly on it.
                    int64_t e = dx * (py - y[k]) - dy * (px - x[k]);
                    // Decides who gets a centre lying exactly on an edge. Two triangles side by
                    // side, wound the same way, run along their common edge in opposite
                    // directions, so dx and dy change sign and one of them alone owns it. That way
                    // a shared diagonal is neither drawn twice nor left open.
                    bool ownsEdge = dy > 0 || (dy == 0 && dx < 0);
                    inside = inside && (ownsEdge ? e >= 0 : e > 0);
                }
                if (!inside) {
                    continue;
                }
                double cx = i + 0.5, cy = j + 0.5;
                auto at = [&](double a0, double a1, double a2) {
                    return a0 + gradientX(a0, a1, a2) * (cx - fx[0]) + gradientY(a0, a1, a2) * (cy - fy[0]);
                };
                int color[4];
                const uint8_t Color4B::*members[4] = {&Color4B::r, &Color4B::g, &Color4B::b, &Color4B::a};
                for (int c = 0; c < 4; ++c) {
                    // The clamp catches values that leave the byte range through rounding near the
                    // edges of the triangle.
                    color[c] = std::clamp(int(std::lround(
                                              at(v[0]->color.*members[c], v[1]->color.*members[c], v[2]->color.*members[c]))),
                                          0, 255);
                }
                uint8_t src[4];
                for (int c = 0; c < 3; ++c) {
                    // The vertex colour is multiplied by its own alpha before the texel comes in.
                    // Texels are already premultiplied, so the product of the two is a
                    // premultiplied source.
                    src[c] = mul(color[c], color[3]);
                }
                src[3] = uint8_t(color[3]);
                if (texture) {
                    // The row's starting coordinates are taken once, at the first pixel that is
                    // inside both triangle and clip. Later pixels are reached by stepping from
                    // there, so the rounding depends on where the row begins.
                    if (firstInRow < 0) {
                        firstInRow = i;
                        rowU = int32_t(std::lround(
                            at(v[0]->u * texW - 0.5, v[1]->u * texW - 0.5, v[2]->u * texW - 0.5) * 65536.0));
                        rowV = int32_t(std::lround(
                            at(v[0]->v * texH - 0.5, v[1]->v * texH - 0.5, v[2]->v * texH - 0.5) * 65536.0));
                    }
                    uint8_t texel[4];
                    // The stepping is done unsigned, where going past the range simply wraps. On
                    // thin triangles the steps can be very large, and signed overflow would be
                    // undefined.
                    sample(*texture, int32_t(uint32_t(rowU) + uint32_t(i - firstInRow) * uint32_t(stepU)),
                           int32_t(uint32_t(rowV) + uint32_t(i - firstInRow) * uint32_t(stepV)), texel);
                    for (int c = 0; c < 4; ++c) {
                        src[c] = mul(texel[c], src[c]);
                    }
                }
                uint8_t* dst = &mPixels[(std::size_t(j) * mWidth + i) * 4];
                for (int c = 0; c < 4; ++c) {
                    // Source-over needs no limit: with premultiplied input each src[c] is at most
                    // src[3], so the sum is at most src[3] + (255 - src[3]) = 255. Additive sums
                    // can go higher and are cut off at 255. Alpha is treated like the other
                    // channels.
                    dst[c] = mAdditive ? uint8_t(std::min(255, src[c] + dst[c])) : uint8_t(src[c] + mul(dst[c], 255 - src[3]));
                }
            }
        }
    }

    // Premultiplied RGBA of pixel (x, y), counted from the top left.
    const uint8_t* pixel(int x, int y) const { return &mPixels[(std::size_t(y) * mWidth + x) * 4]; }

private:
    // Multiplies two values of 0 to 255 as fractions, rounded to the nearest step. 255 leaves the
    // other value unchanged and 0 gives 0; 128 × 128 gives (16384 + 127) / 255 = 64.
    static uint8_t mul(int x, int y) { return uint8_t((x * y + 127) / 255); }

    // Bilinear filtering at 16.16 texel coordinates with 8-bit weights, edges clamped.
    static void sample(const Texture& texture, int32_t u, int32_t v, uint8_t* out)
    {
        // The shift rounds down for negative coordinates too, so the fraction is counted from the
        // texel on the left. At -0.475, x0 is -1 and the weight is 134 of 256; both taps are then
        // clamped to texel 0, and the edge colour comes out unchanged.
        int x0 = u >> 16, y0 = v >> 16;
        int fx = (u >> 8) & 0xFF, fy = (v >> 8) & 0xFF;
        auto texel = [&](int x, int y, int c) {
            int tx = std::clamp(x, 0, texture.width - 1), ty = std::clamp(y, 0, texture.height - 1);
            return int(texture.rgba[(std::size_t(ty) * texture.width + tx) * 4 + c]);
        };
        for (int c = 0; c < 4; ++c) {
            // The two weights add up to 256, so equal texels come through without loss. Each of
            // the three divisions drops its remainder, and doing rows first and columns second
            // fixes where that happens.
            int top = (texel(x0, y0, c) * (256 - fx) + texel(x0 + 1, y0, c) * fx) / 256;
            int bottom = (texel(x0, y0 + 1, c) * (256 - fx) + texel(x0 + 1, y0 + 1, c) * fx) / 256;
            out[c] = uint8_t((top * (256 - fy) + bottom * fy) / 256);
        }
    }

    int mWidth, mHeight;
    std::vector<uint8_t> mPixels;
    // Left, top, right and bottom in pixels from the top left; right and bottom are the first ones
    // not drawn.
    int mClip[4];
    bool mAdditive = false;
};

TEST(SoftwareRasterizerTest, DrawsWhatTheReferenceRasteriserDraws)
{
    // A fixed seed makes a failing scene come back on the next run. The distributions are left to
    // the standard library, so another library may produce other scenes from the same seed.
    std::mt19937 random(20240611);
    // These helpers share the one generator, so adding, removing or reordering a call changes
    // everything drawn after it.
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto anyColor = [&] {
        return Color4B{uint8_t(integer(0, 255)), uint8_t(integer(0, 255)), uint8_t(integer(0, 255)), uint8_t(integer(0, 255))};
    };
    int worst = 0, mismatches = 0, drawn = 0;
    std::string firstMismatch;

    for (int scene = 0; scene < 120; ++scene) {
        // Sizes start at 1 × 1, so frames of a single row or column occur as well.
        const int width = integer(1, 260), height = integer(1, 200);
        SoftwareRasterizer backend(width, height);
        ReferenceRasteriser reference(width, height);

        // Premultiplied textures with hard transparent holes, soft edges and opaque parts; or
        // opaque all over (drawn without blending); or of one colour (filled without sampling).
        std::vector<ReferenceRasteriser::Texture> textures;
        std::vector<BackendTexture*> handles;
        for (int t = 0; t < 3; ++t) {
            ReferenceRasteriser::Texture texture{integer(1, 40), integer(1, 40), {}};
            const int style = integer(0, 2);
            for (int k = 0; k < texture.width * texture.height; ++k) {
                if (style == 2 && k > 0) {
                    texture.rgba.insert(texture.rgba.end(), texture.rgba.begin(), texture.rgba.begin() + 4);
                    continue;
                }
                // In the mixed style about a quarter of the texels are transparent, a quarter
                // opaque, and the rest have any alpha.
                int kind = style == 1 ? 1 : integer(0, 3);
                int a = kind == 0 ? 0 : kind == 1 ? 255 : integer(0, 255);
                for (int c = 0; c < 3; ++c) {
                    // No channel may exceed its alpha, because both rasterisers expect
                    // premultiplied texels and the blending relies on it to stay within a byte.
                    texture.rgba.push_back(uint8_t(integer(0, a)));
                }
                texture.rgba.push_back(uint8_t(a));
            }
            // handles and textures are filled in step, so one index picks the backend's texture
            // and the reference's copy of the same texels.
            handles.push_back(backend.createTexture(texture.width, texture.height, texture.rgba.data()));
            textures.push_back(std::move(texture));
        }

        // Half the scenes start from any colour and alpha, the others from an opaque one, so
        // blending is tried over both kinds of background.
        Color4B clear = integer(0, 1) ? anyColor() : Color4B{uint8_t(integer(0, 255)), 40, 90, 255};
        backend.beginFrame(clear);
        reference.clear(clear);
        for (int draw = 0; draw < 8; ++draw) {
            bool additive = integer(0, 3) == 0;
            backend.setBlendMode(additive ? BlendMode::kAdditive : BlendMode::kNormal);
            reference.setAdditive(additive);
            if (integer(0, 2) == 0) {
                // The clip may start up to ten pixels outside the frame and reach beyond its far
                // sides, and its edges rarely fall on whole pixels, so the rounding of both sides
                // is compared too.
                Rect clip(float(uniform(-10, width)), float(uniform(-10, height)), float(uniform(0, width)),
                          float(uniform(0, height)));
                backend.setClipRect(&clip);
                reference.setClipRect(&clip);
            } else {
                // Lifted explicitly, because a clip set for an earlier draw in the same scene
                // would otherwise stay in force.
                backend.setClipRect(nullptr);
                reference.setClipRect(nullptr);
            }
            // -1 stands for no texture, which happens in about one draw in four.
            int t = integer(-1, 2);
            const ReferenceRasteriser::Texture* texture = t < 0 ? nullptr : &textures[t];

            // Colour: white, opacity only, one tint, or a different colour at every corner.
            int colorKind = integer(0, 3);
            Color4B flat = colorKind == 0 ? Color4B{} : colorKind == 1 ? Color4B{255, 255, 255, uint8_t(integer(0, 255))}
                                                                      : anyColor();
            std::vector<Vertex> vertices;
            std::vector<uint16_t> indices;
            auto addVertex = [&](float x, float y, float u, float v) {
                vertices.push_back(Vertex{x, y, u, v, colorKind == 3 ? anyColor() : flat});
            };
            int shape = integer(0, 2);
            // A sprite needs a texture to take its size from. Without one, shape 0 falls through
            // to the last branch and draws loose triangles.
            if (shape == 0 && texture) {
                // A sprite at its own size on whole pixels, the case that copies texels.
                float x = float(integer(-10, width)), y = float(integer(-10, height));
                float w = float(texture->width), h = float(texture->height);
                addVertex(x, y, 0, 1);
                addVertex(x + w, y, 1, 1);
                addVertex(x + w, y + h, 1, 0);
                addVertex(x, y + h, 0, 0);
                indices = {0, 1, 2, 0, 2, 3};
            } else if (shape == 1) {
                // Turned and scaled quads sharing diagonals, as sprites are drawn.
                const int quads = integer(1, 6);
                for (int q = 0; q < quads; ++q) {
                    float cx = float(uniform(-20, width + 20)), cy = float(uniform(-20, height + 20));
                    float angle = float(uniform(0, 6.3)), size = float(uniform(1, 120));
                    // (ax, ay) is half of one side and (-ay, ax) half of the other, turned by a
                    // right angle. At angle 0 and size 10 the corners are at 10 to the left and
                    // right of the centre and 10 below and above it.
                    float ax = std::cos(angle) * size, ay = std::sin(angle) * size;
                    // Taken before the four corners are added, so the indices of this quad point
                    // to its own vertices and not to those of the first.
                    auto base = uint16_t(vertices.size());
                    addVertex(cx - ax + ay, cy - ay - ax, 0, 1);
                    addVertex(cx + ax + ay, cy + ay - ax, 1, 1);
                    addVertex(cx + ax - ay, cy + ay + ax, 1, 0);
                    addVertex(cx - ax - ay, cy - ay + ax, 0, 0);
                    for (int k : {0, 1, 2, 0, 2, 3}) {
                        indices.push_back(uint16_t(base + k));
                    }
                }
            } else {
                // Loose triangles may wind either way, stick out of the frame by up to 30 percent,
                // and have texture coordinates outside 0 to 1, which exercises the clamping at the
                // texture's edges.
                const int corners = 3 * integer(1, 6);
                for (int k = 0; k < corners; ++k) {
                    addVertex(float(uniform(-0.3, 1.3) * width), float(uniform(-0.3, 1.3) * height),
                              float(uniform(-0.3, 1.3)), float(uniform(-0.3, 1.3)));
                    indices.push_back(uint16_t(k));
                }
            }
            // The backend gets the whole batch in one call and the reference one triangle at a
            // time in index order. Overlapping triangles blend, so the two agree only if the
            // backend keeps that order. The vectors end with this round of the loop, before
            // endFrame.
            backend.drawTriangles(texture ? handles[t] : nullptr, vertices.data(), int(vertices.size()), indices.data(),
                                  int(indices.size()));
            for (std::size_t k = 0; k < indices.size(); k += 3) {
                const Vertex* corners[3] = {&vertices[indices[k]], &vertices[indices[k + 1]], &vertices[indices[k + 2]]};
                reference.drawTriangle(texture, corners);
            }
        }
        backend.endFrame();

        // Compared premultiplied: turning straight colour back is exact for premultiplied input.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // getPixel counts rows from the bottom and the reference from the top, hence the
                // flip.
                Color4B got = backend.getPixel(x, height - 1 - y);
                // Uses the same rounding as the reference's mul, so the conversion itself adds no
                // difference.
                const uint8_t premultipliedGot[4] = {uint8_t((got.r * got.a + 127) / 255), uint8_t((got.g * got.a + 127) / 255),
                                                     uint8_t((got.b * got.a + 127) / 255), got.a};
                const uint8_t* want = reference.pixel(x, y);
                int diff = 0;
                for (int c = 0; c < 4; ++c) {
                    diff = std::max(diff, std::abs(int(premultipliedGot[c]) - int(want[c])));
                }
                // Counts the pixels whose red or alpha is not zero in the reference, for the check
                // at the end that the scenes were not nearly empty.
                drawn += want[0] != 0 || want[3] != 0;
                worst = std::max(worst, diff);
                // The count goes up only when a channel is off by more than one step, and the text
                // is built only for the first such pixel, so a broken build reports one readable
                // example instead of thousands.
                if (diff > 1 && mismatches++ == 0) {
                    std::ostringstream text;
                    text << "scene " << scene << " pixel " << x << "," << y << " got";
                    for (int c = 0; c < 4; ++c) {
                        text << " " << int(premultipliedGot[c]);
                    }
                    text << " want";
                    for (int c = 0; c < 4; ++c) {
                        text << " " << int(want[c]);
                    }
                    firstMismatch = text.str();
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << firstMismatch;
    EXPECT_LE(worst, 1);
    EXPECT_GT(drawn, 100000) << "the scenes should cover a good deal of pixels";
}

} // namespace
} // namespace stage
