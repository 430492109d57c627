/*
 * Draws sprites into a small headless window and reads single pixels back to check placement,
 * stacking, tint, blending, clipping and the choice of picture. A test builds its sprites, adds
 * them to the stage's scene, runs a frame and then samples; pixels belong to the last frame, so a
 * later change to a sprite shows after another call of frames. Coordinates count from the bottom
 * left, and a sprite of size n centred on c covers the pixels from c - n/2 up to, but not
 * including, c + n/2. Pictures come from the fixture folder set in SetUp or from one-pixel
 * textures made by solid.
 */
#include "stage/scene/Sprite.h"

#include "stage/io/FileUtils.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "tests/support/LogLines.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
// Also the stage's clear colour, so finding it means that nothing was drawn there.
constexpr Color4B kBlack{0, 0, 0, 255};

// A sprite of one opaque colour, `size` points square.
Sprite* solid(Color4B color, float size)
{
    const uint8_t pixel[4] = {color.r, color.g, color.b, color.a};
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithData(pixel, 1, 1, 1));
    // The picture is 1 point square, so the scale is the size. Children live in that 1 by 1 space
    // and inherit the scale: (0.5, 0.5) is the centre, and a solid of 0.3 inside one of 20 comes
    // out 6 points wide.
    sprite->setScale(size);
    return sprite;
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource folder is shared by the whole process, so the old one is kept for TearDown
        // to put back.
        mOldResources = FileUtils::getInstance()->getResourceDirectory();
        FileUtils::getInstance()->setResourceDirectory(BRIMFROST_TEST_FIXTURE_DIR "/stage/render/");
    }
    // Empties the shared caches so that no frame or texture reaches the next test. The stage is a
    // member, so its scene ends after this, when the fixture is destroyed.
    void TearDown() override
    {
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceDirectory(mOldResources);
    }
    test::WidgetStage mStage{120, 100};
    std::string mOldResources;
};

TEST_F(SpriteTest, ContentSizeIsThePictureInPointsAroundACentredAnchor)
{
    Sprite* sprite = Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Eight points about (20, 30) cover x 16 to 23 and y 26 to 33. The checks take the four corner
    // pixels, then one pixel past the right edge and one below the bottom.
    sprite->setPosition(20, 30);
    mStage.scene()->addChild(sprite);
    mStage.frames(1);
    // 8 points of a 16-pixel picture: each point averages two texels, exactly one quadrant.
    EXPECT_EQ(mStage.pixel(16, 33), kRed);
    EXPECT_EQ(mStage.pixel(23, 33), kGreen);
    EXPECT_EQ(mStage.pixel(16, 26), kBlue);
    EXPECT_EQ(mStage.pixel(23, 26), kWhite);
    EXPECT_EQ(mStage.pixel(24, 33), kBlack);
    EXPECT_EQ(mStage.pixel(16, 25), kBlack);
}

TEST_F(SpriteTest, RotatedClockwiseAndScaledLandsWhereExpected)
{
    Sprite* sprite = Sprite::create("quadrants.png");
    sprite->setPosition(60, 50);
    sprite->setScale(4);
    sprite->setRotation(90);
    mStage.scene()->addChild(sprite);
    mStage.frames(1);
    // 32 pixels square; the red top-left quarter turns to the top right, and so on round.
    EXPECT_EQ(mStage.pixel(68, 58), kRed);
    EXPECT_EQ(mStage.pixel(68, 42), kGreen);
    EXPECT_EQ(mStage.pixel(52, 42), kWhite);
    EXPECT_EQ(mStage.pixel(52, 58), kBlue);
    // The square spans x 44 to 75, so 77 is outside and 75 is its last column. Height 50 is where
    // two quarters meet, so the check there asks for any colour but black.
    EXPECT_EQ(mStage.pixel(77, 50), kBlack);
    EXPECT_NE(mStage.pixel(75, 50), kBlack);
}

TEST_F(SpriteTest, AnchorMovesThePictureAgainstItsPosition)
{
    Sprite* sprite = solid(kRed, 8);
    // An anchor of (0, 0) puts the bottom left corner on the position, covering 10 to 17 on both
    // axes.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 10);
    mStage.scene()->addChild(sprite);
    Sprite* other = solid(kGreen, 8);
    // An anchor of (1, 1) puts the top right corner on the position, covering 42 to 49; pixel 50
    // is already outside.
    other->setAnchorPoint(Vec2(1, 1));
    other->setPosition(50, 50);
    mStage.scene()->addChild(other);
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(10, 10), kRed);
    EXPECT_EQ(mStage.pixel(17, 17), kRed);
    EXPECT_EQ(mStage.pixel(18, 17), kBlack);
    EXPECT_EQ(mStage.pixel(42, 42), kGreen);
    EXPECT_EQ(mStage.pixel(49, 49), kGreen);
    EXPECT_EQ(mStage.pixel(50, 49), kBlack);
}

TEST_F(SpriteTest, HigherZDrawsOnTopThenLaterArrivalAndNegativeZBehindTheParent)
{
    Sprite* high = solid(kRed, 10);
    high->setPosition(20, 20);
    // Added first but with the higher z. It covers x 15 to 24 and low covers 19 to 28, so at 22
    // the two overlap and z decides against arrival.
    mStage.scene()->addChild(high, 1);
    Sprite* low = solid(kGreen, 10);
    low->setPosition(24, 20);
    mStage.scene()->addChild(low, 0);
    Sprite* first = solid(kBlue, 10);
    first->setPosition(60, 20);
    mStage.scene()->addChild(first);
    // Same z as first, which covers x 55 to 64 while this one covers 59 to 68. At 62 both are
    // present and the later arrival wins.
    Sprite* second = solid(kWhite, 10);
    second->setPosition(64, 20);
    mStage.scene()->addChild(second);
    // A child at z -1 is behind its parent, one at z 0 in front of it (in the parent's points).
    Sprite* parent = solid(kRed, 10);
    parent->setPosition(60, 60);
    Sprite* behind = solid(kGreen, 0.5f);
    // In the parent's 1 by 1 space this is its centre. Times the parent's 10, the child behind is
    // 5 points wide and the one in front 2, so all three overlap at (60, 60).
    behind->setPosition(0.5f, 0.5f);
    parent->addChild(behind, -1);
    Sprite* before = solid(kBlue, 0.2f);
    before->setPosition(0.5f, 0.5f);
    parent->addChild(before, 0);
    mStage.scene()->addChild(parent);
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(22, 20), kRed);
    EXPECT_EQ(mStage.pixel(62, 20), kWhite);
    EXPECT_EQ(mStage.pixel(57, 60), kRed);
    EXPECT_EQ(mStage.pixel(60, 60), kBlue);
}

TEST_F(SpriteTest, TintAndOpacityMultiplyTheTexels)
{
    Sprite* tinted = solid(kWhite, 10);
    tinted->setPosition(20, 20);
    tinted->setColor(Color3B{255, 128, 0});
    mStage.scene()->addChild(tinted);
    Sprite* faded = solid(kWhite, 10);
    faded->setPosition(40, 20);
    faded->setOpacity(128);
    mStage.scene()->addChild(faded);
    mStage.frames(1);
    // Each channel is texel * tint / 255, so white takes on exactly the tint.
    EXPECT_EQ(mStage.pixel(20, 20), (Color4B{255, 128, 0, 255}));
    // White at opacity 128 over black gives about 128; blending may round by one.
    EXPECT_NEAR(mStage.pixel(40, 20).r, 128, 1);
}

TEST_F(SpriteTest, APlateFadedTo200KeepsItsChildrenOpaqueUnlessItCascades)
{
    // A row of the language chooser: a white plate at opacity 200 over black, a red label on it.
    // Opaque, the label covers the plate; faded along, the plate shows through its green.
    struct Case {
        bool cascade;
        // Cascading gives the label the plate's opacity of 200. Red is then 255 * 200 / 255 + 200
        // * 55 / 255, about 243, and green is the plate's share alone, 200 * 55 / 255, about 43.
        int labelRed, labelGreen;
    } cases[] = {{false, 255, 0}, {true, 243, 43}};
    for (const Case& c : cases) {
        Sprite* plate = solid(kWhite, 20);
        plate->setOpacity(200);
        plate->setCascadeOpacityEnabled(c.cascade);
        plate->setPosition(60, 20);
        Sprite* label = solid(kRed, 0.3f);
        label->setPosition(0.5f, 0.5f);
        plate->addChild(label);
        mStage.scene()->addChild(plate);
        mStage.frames(1);
        // The plate covers x 50 to 69 and the label 57 to 62, so 53 shows bare plate, which is 200
        // over black in both cases.
        EXPECT_NEAR(mStage.pixel(53, 20).r, 200, 1) << "the plate, cascade " << c.cascade;
        EXPECT_NEAR(mStage.pixel(60, 20).r, c.labelRed, 1) << "cascade " << c.cascade;
        EXPECT_NEAR(mStage.pixel(60, 20).g, c.labelGreen, 1) << "cascade " << c.cascade;
        // Takes the plate away so that the next case blends over black and not over this one.
        plate->removeFromParent();
    }
}

TEST_F(SpriteTest, FlipsMirrorThePicture)
{
    struct Case {
        bool flipX, flipY;
        Color4B topLeft;
    };
    // The top left pixel shows whichever quadrant the flips bring there: green from the right,
    // blue from below, white from the opposite corner.
    for (const Case& c : {Case{false, false, kRed}, Case{true, false, kGreen}, Case{false, true, kBlue},
                          Case{true, true, kWhite}}) {
        Sprite* sprite = Sprite::create("quadrants.png");
        sprite->setPosition(20, 30);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        mStage.scene()->addChild(sprite);
        mStage.frames(1);
        EXPECT_EQ(mStage.pixel(16, 33), c.topLeft) << c.flipX << c.flipY;
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, ClipRectsCutTheSpritesDrawnInside)
{
    // A node that clips its children to a window rectangle, as a scroll view does.
    class Clipper : public Node {
    public:
        void visit(Renderer& renderer, const AffineTransform& transform, uint8_t opacity, const Color3B& color) override
        {
            // Pushed before the base visit, which draws the children, and popped after it. Without
            // the pop the clip would also cut the siblings drawn later.
            renderer.pushClipRect(Rect(10, 10, 20, 20));
            Node::visit(renderer, transform, opacity, color);
            renderer.popClipRect();
        }
    };
    auto* clipper = new Clipper();
    // Hands the reference from new to the autorelease pool, so the test has nothing to release by
    // hand.
    clipper->autorelease();
    // Covers 0 to 59 on both axes, so black at (30, 20) and (9, 20) can only come from the clip,
    // which lets through 10 to 29.
    Sprite* sprite = solid(kRed, 60);
    sprite->setPosition(30, 30);
    clipper->addChild(sprite);
    mStage.scene()->addChild(clipper);
    // Lies wholly outside the clip and is drawn after the clipper, so its green shows that the
    // clip was lifted.
    Sprite* outside = solid(kGreen, 4);
    outside->setPosition(40, 40);
    mStage.scene()->addChild(outside);
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(10, 10), kRed);
    EXPECT_EQ(mStage.pixel(29, 29), kRed);
    EXPECT_EQ(mStage.pixel(30, 20), kBlack);
    EXPECT_EQ(mStage.pixel(9, 20), kBlack);
    EXPECT_EQ(mStage.pixel(40, 40), kGreen);
}

TEST_F(SpriteTest, FramesOfAnAtlasShowTheirRectangleInPoints)
{
    // Has to come before the lookups by name, which find frames in this cache.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("green.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 8));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(2);
    // 4 by 8 points at scale 2 from the corner (10, 10) cover x 10 to 17 and y 10 to 25.
    sprite->setPosition(10, 10);
    mStage.scene()->addChild(sprite);
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(10, 10), kGreen);
    EXPECT_EQ(mStage.pixel(17, 25), kGreen);
    EXPECT_EQ(mStage.pixel(18, 25), kBlack);
    EXPECT_EQ(mStage.pixel(17, 26), kBlack);

    SpriteFrame* blue = SpriteFrameCache::getInstance()->spriteFrameByName("blue.png");
    // Changing the frame changes the content size as well, while scale and position stay. The
    // sprite now covers 8 by 8 pixels, so (12, 20), green a frame ago, turns black.
    sprite->setDisplayFrame(blue);
    EXPECT_TRUE(sprite->isFrameDisplayed(blue));
    EXPECT_FALSE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("red.png")));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(12, 12), kBlue);
    EXPECT_EQ(mStage.pixel(12, 20), kBlack);
}

TEST_F(SpriteTest, TextureAndRectangleSetTheContentSize)
{
    Sprite* sprite = Sprite::create("quadrants.png");
    // The rectangle is in points with y counted from the top of the picture: x 4 to 8 and y 0 to 4
    // is the green quadrant.
    sprite->setTextureRect(Rect(4, 0, 4, 4));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    sprite->setPosition(20, 20);
    sprite->setScale(2);
    mStage.scene()->addChild(sprite);
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(20, 20), kGreen);

    // A new texture shows in full: the 4 by 4 rectangle set earlier does not carry over to it.
    sprite->setTexture(TextureCache::getInstance()->addImage("atlas.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    // Taking the texture away leaves a valid sprite in the scene that draws nothing.
    sprite->setTexture(nullptr);
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(20, 20), kBlack);
}

TEST_F(SpriteTest, MissingPicturesShowTheStandInAndMissingFramesGiveNullWithALogLine)
{
    // Made before the first failing call, so that it collects the lines of all of them.
    test::LogLines log;
    // A picture that cannot be loaded still yields a usable sprite, so callers need no null check
    // here, unlike with the frame and texture variants below.
    for (const char* name : {"no-such.png", "corrupt.png"}) {
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(TextureCache::getInstance()->isStandIn(sprite->getTexture())) << name;
    }
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // One line for each failure: two pictures, one frame name, one null texture and one null
    // frame.
    EXPECT_EQ(log.get().size(), 5u);
    // A sprite without a picture is fine and draws nothing.
    mStage.scene()->addChild(Sprite::create());
    mStage.frames(1);
    EXPECT_EQ(mStage.pixel(60, 50), kBlack);
}

TEST_F(SpriteTest, AdditiveSpritesBrightenWhatTheyCover)
{
    Sprite* below = solid(Color4B{100, 0, 0, 255}, 10);
    below->setPosition(20, 20);
    mStage.scene()->addChild(below);
    Sprite* spark = solid(Color4B{100, 100, 0, 255}, 10);
    spark->setPosition(20, 20);
    spark->setBlendAdditive(true);
    mStage.scene()->addChild(spark);
    Sprite* after = solid(Color4B{0, 0, 200, 255}, 10);
    after->setOpacity(128);
    after->setPosition(40, 20);
    mStage.scene()->addChild(after);
    mStage.frames(1);
    // Added channel by channel: 100 + 100 = 200 red and 0 + 100 = 100 green. Normal blending of an
    // opaque sprite would have left its own 100 red.
    EXPECT_EQ(mStage.pixel(20, 20), (Color4B{200, 100, 0, 255}));
    // The next sprite blends normally again.
    EXPECT_NEAR(mStage.pixel(40, 20).b, 100, 1);
}

} // namespace
} // namespace stage
