#include "stage/render/TextureCache.h"

#include "stage/render/SoftwareRasterizer.h"
#include "stage/io/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Resample.h"
#include "stage/render/Texture2D.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace stage {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mOldResources = FileUtils::getInstance()->getResourceDirectory();
        FileUtils::getInstance()->setResourceDirectory(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/");
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        TextureCache::setDefaultImageScale(2);
        TextureCache::setDrawScale(0);
        FileUtils::getInstance()->setResourceDirectory(mOldResources);
    }
    std::string mOldResources;
};

TEST_F(TextureCacheTest, PicturesAreReadOnceAndMeasuredInPointsAtTwoPixelsEach)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage("quadrants.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->addImage("quadrants.png"), texture);
    // The full path has to lead to the same entry as the relative name, or one picture would be
    // held twice.
    EXPECT_EQ(cache->addImage(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/quadrants.png"), texture);
    EXPECT_EQ(cache->textureForKey("quadrants.png"), texture);
    EXPECT_EQ(texture->getPixelWidth(), 16);
    EXPECT_FLOAT_EQ(texture->getScale(), 2);
    EXPECT_EQ(texture->getContentSize(), Size(8, 8));

    // Applies to the picture read next: atlas.png has 32 × 16 pixels, so at scale 1 it measures 32
    // × 16 points, not 16 × 8.
    TextureCache::setDefaultImageScale(1);
    EXPECT_EQ(cache->addImage("atlas.png")->getContentSize(), Size(32, 16));
}

// Pictures read while screens draw below their own scale are shrunk to it once: the same size
// in points, fewer pixels, each the average of what it covers.
TEST_F(TextureCacheTest, PicturesAreShrunkToTheScaleTheScreensDrawAt)
{
    TextureCache::setDrawScale(1);
    Texture2D* texture = TextureCache::getInstance()->addImage("quadrants.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelWidth(), 8);
    EXPECT_EQ(texture->getPixelHeight(), 8);
    EXPECT_EQ(texture->getContentSize(), Size(8, 8));
    EXPECT_FLOAT_EQ(texture->getScale(), 2);
    // A scale at or above the picture's own leaves it as it is.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::setDrawScale(3);
    EXPECT_EQ(TextureCache::getInstance()->addImage("quadrants.png")->getPixelWidth(), 16);

    const uint8_t pixels[2 * 4] = {200, 0, 0, 200, 0, 0, 100, 100};
    RefPtr<Texture2D> made(Texture2D::createWithData(pixels, 2, 1, 2));
    made->shrinkToScale(1);
    ASSERT_EQ(made->getPixelWidth(), 1);
    EXPECT_EQ(made->getPixels(), (std::vector<uint8_t>{100, 0, 50, 150}));
    EXPECT_EQ(made->getContentSize(), Size(1, 0.5f));
}

TEST_F(TextureCacheTest, MissingOrCorruptPicturesLogOnceAndGiveTheStandIn)
{
    TextureCache* cache = TextureCache::getInstance();
    for (const char* name : {"no-such-picture.png", "corrupt.png", "atlas.plist"}) {
        test::LogLines log;
        Texture2D* texture = cache->addImage(name);
        EXPECT_TRUE(cache->isStandIn(texture)) << name;
        EXPECT_EQ(cache->addImage(name), texture) << name;
        EXPECT_EQ(log.countTagged("TextureCache"), 1) << name << ": one line, however often it is asked for";
    }
    EXPECT_FALSE(cache->isStandIn(cache->addImage("quadrants.png")));
    test::LogLines log;
    EXPECT_EQ(cache->addImage(""), nullptr);
    EXPECT_EQ(log.countTagged("TextureCache"), 1);
}

// A file whose header is sound but whose pixels are not is found out when its pixels are read:
// the picture keeps its size (the screen lays out as it should), logs one line and shows the
// stand-in's checker over its whole size, drawn like any other texture.
TEST_F(TextureCacheTest, APictureDamagedPastItsHeaderKeepsItsSizeAndDrawsTheChecker)
{
    test::TempDir dir;
    std::ifstream whole(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/quadrants.png", std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 60u);
    const std::string damaged = dir.path() + "damaged.png";
    std::ofstream(damaged, std::ios::binary).write(bytes.data(), 60);

    test::LogLines log;
    Texture2D* texture = TextureCache::getInstance()->addImage(damaged);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(TextureCache::getInstance()->isStandIn(texture));
    EXPECT_EQ(texture->getContentSize(), Size(8, 8));
    EXPECT_EQ(texture->getPixels(), Texture2D::standInPixels(16, 16));
    EXPECT_EQ(log.countTagged("TextureCache"), 1);

    SoftwareRasterizer backend(8, 8);
    backend.beginFrame(Color4B{0, 0, 0, 255});
    {
        Renderer renderer(backend);
        renderer.drawTexturedQuad(texture, AffineTransform::identity(), Rect(0, 0, 8, 8), Rect(0, 0, 1, 1), Color4B{});
    }
    backend.endFrame();
    EXPECT_EQ(backend.getPixel(1, 1).a, 255);
    EXPECT_EQ(log.countTagged("TextureCache"), 1) << "one line, however often it is drawn";
}

// Pictures are read while the screen is built and drawn, on helper threads where there are
// some: however the reading was shared out, each texture gets the pixels of its own file, read
// and shrunk as if on the spot; a texture let go before it was read leaves nothing behind.
TEST_F(TextureCacheTest, PicturesReadAlongsideGiveThePixelsOfTheirFiles)
{
    TextureCache* cache = TextureCache::getInstance();
    TextureCache::setDrawScale(1);
    Image image;
    ASSERT_TRUE(image.initWithFile(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/quadrants.png"));
    const std::vector<uint8_t> expected = shrinkPremultiplied(image.getData().data(), 16, 16, 8, 8);
    test::TempDir dir;
    std::vector<std::string> copies;
    for (int i = 0; i < 12; ++i) {
        copies.push_back(dir.path() + "copy" + std::to_string(i) + ".png");
        std::filesystem::copy_file(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/quadrants.png", copies.back());
    }
    std::vector<Texture2D*> textures;
    for (const std::string& copy : copies) {
        textures.push_back(cache->addImage(copy));
        ASSERT_NE(textures.back(), nullptr);
    }
    cache->addImage("atlas.png");
    cache->removeTextureForKey("atlas.png"); // let go, perhaps before any helper came to it
    // Taken last first: the latest queued are those least likely to have been begun.
    for (auto texture = textures.rbegin(); texture != textures.rend(); ++texture) {
        EXPECT_EQ((*texture)->getPixelWidth(), 8);
        EXPECT_EQ((*texture)->getPixels(), expected);
    }
}

TEST_F(TextureCacheTest, PurgingDropsOnlyTexturesNobodyElseHolds)
{
    TextureCache* cache = TextureCache::getInstance();
    RefPtr<Texture2D> held = cache->addImage("quadrants.png");
    // The returned pointer is not kept, so nothing in the test holds this texture and the purge
    // may drop it.
    cache->addImage("atlas.png");
    ASSERT_EQ(cache->getTextureCount(), 2u);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->textureForKey("quadrants.png"), held.get());
    EXPECT_EQ(cache->textureForKey("atlas.png"), nullptr);
    cache->removeTexture(held.get());
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(TextureCacheTest, ReloadMakesEveryTextureUploadAgainOnItsNextDraw)
{
    SoftwareRasterizer backend(8, 8);
    Texture2D* cached = TextureCache::getInstance()->addImage("quadrants.png");
    const uint8_t white[4] = {255, 255, 255, 255};
    RefPtr<Texture2D> madeInCode = Texture2D::createWithData(white, 1, 1, 1);
    auto drawBoth = [&] {
        backend.beginFrame(Color4B{0, 0, 0, 255});
        {
            Renderer renderer(backend);
            for (Texture2D* texture : {cached, madeInCode.get()}) {
                renderer.drawTexturedQuad(texture, AffineTransform::identity(), Rect(0, 0, 8, 8), Rect(0, 0, 1, 1),
                                          Color4B{});
            }
        }
        backend.endFrame();
    };
    drawBoth();
    EXPECT_EQ(backend.getTextureCount(), 2);
    TextureCache::getInstance()->reloadAllTextures();
    EXPECT_FALSE(cached->hasBackendTexture());
    EXPECT_FALSE(madeInCode->hasBackendTexture());
    EXPECT_EQ(backend.getTextureCount(), 0);
    drawBoth();
    EXPECT_EQ(backend.getTextureCount(), 2);
    EXPECT_EQ(backend.getPixel(4, 4), (Color4B{255, 255, 255, 255}));
}

} // namespace
} // namespace stage
