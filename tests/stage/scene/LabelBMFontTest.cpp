#include "stage/scene/LabelBMFont.h"

#include "stage/render/TextureCache.h"
#include "tests/support/LogLines.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

using namespace stage;
using stage::test::kWidgetFixtures;
using stage::test::WidgetStage;

namespace {

// The fixture's page is drawn at twice its size (scale 2): "A" and "B" are 8 × 10 points with
// a 10-point advance, "AB" kerns by −2 points, a line is 16 points high.
const std::string kFont = kWidgetFixtures + "small.fnt";

} // namespace

TEST(LabelBMFont, LaysOutGlyphsInPointsOfThePage)
{
    WidgetStage stage;
    struct Case {
        const char* text;
        Size size;
        std::size_t glyphs;
    } cases[] = {
        {"A", Size(10, 16), 1},
        {"AB", Size(18, 16), 2},  // kerned
        {"BA", Size(20, 16), 2},
        {"A B", Size(24, 16), 2}, // the space advances without a picture
        {"AzB", Size(18, 16), 2}, // z is not in the font: skipped
        {"Ж", Size(11, 16), 1},
        {"AB\nA", Size(18, 32), 3},
        {"", Size(0, 16), 0},
    };
    for (const Case& c : cases) {
        LabelBMFont* label = LabelBMFont::create(c.text, kFont);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(label->getGlyphCount(), c.glyphs) << c.text;
    }
}

TEST(LabelBMFont, MissingOrMalformedFontsGiveNull)
{
    stage::test::LogLines log;
    EXPECT_EQ(LabelBMFont::create("1", kWidgetFixtures + "missing.fnt"), nullptr);
    EXPECT_EQ(LabelBMFont::create("1", kWidgetFixtures + "malformed.fnt"), nullptr);
    EXPECT_EQ(log.countTagged("LabelBMFont"), 2);
}

TEST(LabelBMFont, DrawsTintedGlyphsWhereTheLayoutPutsThem)
{
    WidgetStage stage;
    LabelBMFont* label = LabelBMFont::create("AB", kFont);
    label->setAnchorPoint(Vec2());
    label->setPosition(100, 100);
    label->setColor(Color3B{0, 255, 0});
    stage.scene()->addChild(label);
    stage.frames(1);
    // "A" covers x 101..109, "B" 109..117; both y 100 + 16 − 3 − 10 = 103 .. 113.
    EXPECT_EQ(stage.pixel(104, 108).g, 255);
    EXPECT_EQ(stage.pixel(104, 108).r, 0);
    EXPECT_EQ(stage.pixel(114, 108).g, 255);
    EXPECT_EQ(stage.pixel(99, 108).g, 0);
    EXPECT_EQ(stage.pixel(104, 115).g, 0);
    EXPECT_EQ(stage.pixel(104, 101).g, 0);

    label->setString("A\nBA");
    label->setAlignment(TextHAlignment::kRight);
    stage.frames(1);
    // The short first line moves right, under the end of "BA".
    EXPECT_EQ(label->getContentSize(), Size(20, 32));
    EXPECT_EQ(stage.pixel(104, 124).g, 0);
    EXPECT_EQ(stage.pixel(115, 124).g, 255);
}

TEST(LabelBMFont, APageShrunkToTheDrawnScaleShowsTheSameGlyphs)
{
    // The page is made at 2 pixels a point; read for screens drawn at 1, it is halved, and the
    // glyphs' rectangles, in the page's first pixels, must still find their pictures.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::setDrawScale(1);
    WidgetStage stage;
    LabelBMFont* label = LabelBMFont::create("AB", kFont);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2());
    label->setPosition(100, 100);
    label->setColor(Color3B{0, 255, 0});
    stage.scene()->addChild(label);
    stage.frames(1);
    TextureCache::setDrawScale(0);
    TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(stage.pixel(104, 108).g, 255);
    EXPECT_EQ(stage.pixel(114, 108).g, 255);
    EXPECT_EQ(stage.pixel(99, 108).g, 0);
    EXPECT_EQ(stage.pixel(104, 115).g, 0);
}
