/*
 * Opens a 64 by 32 SDL window, draws one frame through a Renderer and checks single pixels of the
 * result. The fixture creates the backend before the test and tears it down afterwards, and a
 * machine where no window opens skips the test instead of failing it. Drawing sits between
 * beginFrame and endFrame, and the pixels are read back after that.
 */
#include "stage/backend/sdl/SdlBackend.h"

#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace stage {
namespace {

// The pixel (x, y), counted from the bottom left, of a frame read back top row first.
Color4B pixelAt(const std::vector<uint8_t>& rgba, int width, int height, int x, int y)
{
    // Flips y, as the top row is stored first: in the 64 by 32 frame, y = 4 is stored row 27.
    const uint8_t* p = &rgba[(std::size_t(height - 1 - y) * width + x) * 4];
    return Color4B{p[0], p[1], p[2], p[3]};
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No display here: SDL's offscreen driver still gives a window and a renderer.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mBackend = SdlBackend::create("test", 64, 32, false);
        if (!mBackend) {
            GTEST_SKIP() << "SDL cannot open a window here";
        }
    }
    void TearDown() override
    {
        // The backend goes before the SDL video subsystem it draws with. After a skip the pointer
        // is null and reset does nothing.
        mBackend.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::unique_ptr<SdlBackend> mBackend;
};

TEST_F(SdlBackendTest, DrawsTexturedAndPlainQuadsWithTheOriginAtTheBottomLeft)
{
    // Red already multiplied by its alpha: over the blue background it gives red 128 and blue 255
    // * (1 - 128/255) = 127.
    const uint8_t halfRed[4] = {128, 0, 0, 128};
    RefPtr<Texture2D> texture = Texture2D::createWithData(halfRed, 1, 1, 1);
    EXPECT_EQ(mBackend->getWindowSizeInPixels(), Size(64, 32));
    // The dummy driver offers only SDL's software renderer: the frame is our rasteriser's.
    EXPECT_TRUE(mBackend->isSoftwareFallback());
    mBackend->beginFrame(Color4B{0, 0, 255, 255});
    {
        Renderer renderer(*mBackend);
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 0, 16, 8), Color4B{0, 255, 0, 255});
        renderer.drawTexturedQuad(texture.get(), AffineTransform::identity(), Rect(32, 16, 16, 16), Rect(0, 0, 1, 1),
                                  Color4B{});
        // Of the white rectangle below, the clip keeps x 0 to 7 and y 24 to 31, so (4, 28) turns
        // white and (12, 28) stays blue.
        Rect clip(0, 24, 8, 8);
        renderer.pushClipRect(clip);
        renderer.drawSolidRect(AffineTransform::identity(), Rect(0, 16, 64, 16), Color4B{255, 255, 255, 255});
        renderer.popClipRect();
    }
    mBackend->endFrame();
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(mBackend->readPixels(rgba, width, height));
    ASSERT_EQ(width, 64);
    EXPECT_EQ(pixelAt(rgba, width, height, 4, 4), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(rgba, width, height, 20, 4), (Color4B{0, 0, 255, 255}));
    Color4B blended = pixelAt(rgba, width, height, 40, 24);
    EXPECT_NEAR(blended.r, 128, 3);
    EXPECT_NEAR(blended.b, 127, 3);
    EXPECT_EQ(pixelAt(rgba, width, height, 4, 28), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(rgba, width, height, 12, 28), (Color4B{0, 0, 255, 255}));
}

} // namespace
} // namespace stage
