/*
 * Checks how atlas property lists become named sprite frames, and when those frames leave the
 * cache again. Loads go through the shared SpriteFrameCache, with the picture held in the shared
 * TextureCache, and the results are judged by frame geometry, frame counts and log lines. Both
 * caches and the resource directory outlive a test, so the fixture empties the caches before and
 * after each one and restores the directory. Bare file names are looked up in that directory, so
 * it is set before any load.
 */
#include "stage/render/SpriteFrameCache.h"

#include "stage/base/AutoreleasePool.h"
#include "stage/io/FileUtils.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace stage {
namespace {

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mOldResources = FileUtils::getInstance()->getResourceDirectory();
        FileUtils::getInstance()->setResourceDirectory(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/");
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceDirectory(mOldResources);
    }
    // The directory in force before SetUp, handed back by TearDown.
    std::string mOldResources;
};

TEST_F(SpriteFrameCacheTest, FramesOfAnAtlasAreMeasuredInPointsOfItsTexture)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    test::LogLines log;
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    struct Case {
        const char* name;
        Rect rect;
    };
    // At two pixels a point the 32 × 16 pixel atlas is 16 × 8 points, so blue, from x 12 to 16,
    // ends at its right edge.
    for (const Case& c : {Case{"red.png", Rect(0, 0, 8, 8)}, Case{"green.png", Rect(8, 0, 4, 8)},
                          Case{"blue.png", Rect(12, 0, 4, 4)}}) {
        SpriteFrame* frame = cache->spriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.rect.size) << c.name;
        EXPECT_EQ(frame->getOffset(), Vec2()) << c.name;
        // Compared by address: frames of one atlas share the cached texture.
        EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->textureForKey("atlas.png")) << c.name;
    }
    // The rotated frame is skipped; the one reaching outside the texture keeps its size and shows
    // the stand-in; each says so.
    EXPECT_EQ(cache->getSpriteFrameCount(), 4u);
    SpriteFrame* outside = cache->spriteFrameByName("outside.png");
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(TextureCache::getInstance()->isStandIn(outside->getTexture()));
    EXPECT_EQ(log.countTagged("SpriteFrameCache"), 2);
}

TEST_F(SpriteFrameCacheTest, MissingFramesAndBrokenAtlasesLogAndGiveNothing)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    test::LogLines log;
    EXPECT_EQ(cache->spriteFrameByName("nothing.png"), nullptr);
    EXPECT_FALSE(cache->addSpriteFramesWithFile("no-such-atlas.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("broken.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    // One line at least from each of the three failing calls.
    EXPECT_GE(log.countTagged("SpriteFrameCache"), 3);
}

TEST_F(SpriteFrameCacheTest, FramesWithUnusableOffsetsOrSourceSizesAreSkipped)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "brimfrost-hostile-atlas";
    fs::create_directories(folder);
    // A run that stopped early leaves the folder behind, and copy_file would throw on the existing
    // picture without this option.
    fs::copy_file(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/atlas.png", folder / "atlas.png",
                  fs::copy_options::overwrite_existing);
    // Name, offset and source size. Only the first is usable: the others have a negative size, a
    // zero width, or a value of 1e39, beyond the largest float of about 3.4e38.
    const char* entries[][3] = {
        {"fine.png", "{0,0}", "{16,16}"},       {"negative.png", "{0,0}", "{-16,-16}"},
        {"zero.png", "{0,0}", "{0,16}"},        {"hugeSize.png", "{0,0}", "{1e39,16}"},
        {"hugeOffset.png", "{1e39,0}", "{16,16}"},
    };
    std::ofstream plist(folder / "hostile.plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& entry : entries) {
        plist << "<key>" << entry[0] << "</key><dict><key>frame</key><string>{{0,0},{16,16}}</string>"
              << "<key>offset</key><string>" << entry[1] << "</string><key>sourceSize</key><string>" << entry[2]
              << "</string></dict>";
    }
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict>"
          << "</dict></plist>\n";
    // Flushes the buffered text, so the cache reads a complete file.
    plist.close();

    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    test::LogLines log;
    ASSERT_TRUE(cache->addSpriteFramesWithFile((folder / "hostile.plist").string()));
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
    EXPECT_NE(cache->spriteFrameByName("fine.png"), nullptr);
    EXPECT_EQ(log.countTagged("SpriteFrameCache"), 4);
    fs::remove_all(folder);
}

TEST_F(SpriteFrameCacheTest, FramesGoWithTheirAtlasOrWhenNobodyHoldsThem)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    // Shares the atlas's texture but does not come from its file, so dropping the atlas later must
    // leave it.
    RefPtr<SpriteFrame> own = SpriteFrame::create(TextureCache::getInstance()->textureForKey("atlas.png"), Rect(0, 0, 1, 1));
    cache->addSpriteFrame(own.get(), "own.png");
    RefPtr<SpriteFrame> held = cache->spriteFrameByName("red.png");
    // New frames are autoreleased; the end of the frame lets go of them.
    AutoreleasePool::current().drain();

    // Five frames are cached here, four from the atlas and own.png. Only red.png and own.png have
    // a holder besides the cache, so two stay. Without the drain above, the pool's references
    // would count as holders too.
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    EXPECT_NE(cache->spriteFrameByName("red.png"), nullptr);
    // Reading the atlas again brings back the frames that went, beside the one still held.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 5u);
    EXPECT_EQ(cache->spriteFrameByName("red.png"), held.get()) << "a frame in use is not replaced";

    cache->removeSpriteFramesFromFile("atlas.plist");
    // red.png goes too, though still held: a holder protects a frame from the purge, not from
    // removal of its atlas.
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
    EXPECT_EQ(cache->spriteFrameByName("own.png"), own.get());

    // Once dropped, the atlas can be read again.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 5u);
}

} // namespace
} // namespace stage
