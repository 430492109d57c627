/*
 * Checks which part of a nine-patch picture appears where, by drawing it on a stage and reading
 * pixels back. Corners, edges and centre each have their own colour, so cellAt can turn a pixel
 * into the kind of cell it came from. Sizes are read straight from a patch, but pixels mean
 * something only after it is added to the scene and a frame has run.
 */
#include "stage/scene/NinePatch.h"

#include "stage/render/SpriteFrame.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

using namespace stage;
using stage::test::kWidgetFixtures;
using stage::test::WidgetStage;

namespace {

// The fixture is 30 × 30 pixels (15 × 15 points): red corners, green edges, blue centre, each
// cell 5 points.
enum class Cell { kCorner, kEdge, kCentre, kNothing };

// The thresholds leave a gap, so a pixel blended across a seam counts as kNothing, as background
// does; probes therefore keep clear of the seams.
Cell cellAt(const WidgetStage& stage, int x, int y)
{
    Color4B p = stage.pixel(x, y);
    if (p.r > 200 && p.g < 50 && p.b < 50) {
        return Cell::kCorner;
    }
    if (p.g > 200 && p.r < 50 && p.b < 50) {
        return Cell::kEdge;
    }
    if (p.b > 200 && p.r < 50 && p.g < 50) {
        return Cell::kCentre;
    }
    return Cell::kNothing;
}

} // namespace

TEST(NinePatch, AWholePictureSplitsInThirds)
{
    WidgetStage stage;
    NinePatch* patch = NinePatch::create(kWidgetFixtures + "ninepatch.png");
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getContentSize(), Size(15, 15));
    EXPECT_EQ(patch->getOriginalSize(), Size(15, 15));
    EXPECT_EQ(patch->getCapInsets(), Rect(5, 5, 5, 5));
    EXPECT_EQ(patch->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A missing picture still gives a patch, of the stand-in.
    EXPECT_NE(NinePatch::create(kWidgetFixtures + "missing.png"), nullptr);
}

TEST(NinePatch, StretchesTheCentreAndKeepsTheCorners)
{
    WidgetStage stage;
    NinePatch* patch = NinePatch::create(kWidgetFixtures + "ninepatch.png");
    patch->setAnchorPoint(Vec2());
    patch->setPosition(10, 10);
    patch->setPreferredSize(Size(100, 40));
    stage.scene()->addChild(patch);
    stage.frames(1);

    // The patch spans x 10 to 110 and y 10 to 50, with caps of 5 points at each end. So x 12 and
    // 107 fall in the side caps, 18 and 101 just inside the centre, and x 112 and y 53 just
    // outside the patch.
    struct Probe {
        int x, y;
        Cell cell;
    } probes[] = {
        {12, 12, Cell::kCorner},  {107, 12, Cell::kCorner}, {12, 47, Cell::kCorner}, {107, 47, Cell::kCorner},
        {60, 12, Cell::kEdge},    {60, 47, Cell::kEdge},    {12, 30, Cell::kEdge},   {107, 30, Cell::kEdge},
        {60, 30, Cell::kCentre},  {18, 30, Cell::kCentre},  {101, 22, Cell::kCentre},
        {5, 5, Cell::kNothing},   {112, 30, Cell::kNothing}, {60, 53, Cell::kNothing},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(cellAt(stage, probe.x, probe.y), probe.cell) << probe.x << "," << probe.y;
    }
}

TEST(NinePatch, CustomInsetsAndAPatchSmallerThanItsCorners)
{
    WidgetStage stage;
    // Only the red corner 5 × 5 as fixed cap, the rest stretches.
    NinePatch* patch = NinePatch::create(kWidgetFixtures + "ninepatch.png", Rect(5, 5, 5, 5));
    patch->setAnchorPoint(Vec2());
    patch->setPosition(20, 20);
    // Two corners of 5 need 10 points, so in 6 each shrinks to 3: the patch spans 20 to 26, with
    // its corners meeting at 23.
    patch->setContentSize(Size(6, 6));
    stage.scene()->addChild(patch);
    stage.frames(1);
    // Corners shrink together to fit: all four, no centre.
    EXPECT_EQ(cellAt(stage, 21, 21), Cell::kCorner);
    EXPECT_EQ(cellAt(stage, 24, 24), Cell::kCorner);
    EXPECT_EQ(cellAt(stage, 27, 27), Cell::kNothing);
}

TEST(NinePatch, FromASpriteFrameUsesOnlyThatFrame)
{
    WidgetStage stage;
    Texture2D* texture = TextureCache::getInstance()->addImage(kWidgetFixtures + "ninepatch.png");
    ASSERT_NE(texture, nullptr);
    // The frame is the picture's lower-right 10 × 10 points: a blue, green and red quarter-grid.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, Rect(5, 5, 10, 10)), "corner.png");
    NinePatch* patch = NinePatch::createWithSpriteFrameName("corner.png");
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getContentSize(), Size(10, 10));
    patch->setAnchorPoint(Vec2());
    patch->setPosition(40, 40);
    patch->setPreferredSize(Size(60, 60));
    stage.scene()->addChild(patch);
    stage.frames(1);
    // The patch spans 40 to 100 with y upward. Had the whole picture been used, both probes, near
    // opposite corners, would be red.
    EXPECT_EQ(cellAt(stage, 42, 97), Cell::kCentre); // its top-left corner is the picture's centre
    EXPECT_EQ(cellAt(stage, 97, 42), Cell::kCorner);
    // An unknown frame name gives null, unlike a missing picture file.
    EXPECT_EQ(NinePatch::createWithSpriteFrameName("nope.png"), nullptr);
    // The frame cache is shared, so the added name is taken out again.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("corner.png");
}
