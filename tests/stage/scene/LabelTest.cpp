/*
 * Checks labels by the pixels that reach the stage and by the scale at which their text is
 * rasterised. A label's content size stays in points, while its picture follows the combined scale
 * of the label and its parent, so frames have to run before the raster scale or the pixels are
 * read. inkIn turns part of the stage into a pixel count and a bounding box that can be compared
 * between frames. The last test puts many kinds of widget into one scene and checks the clipping
 * at a scroll view's edge.
 */
#include "stage/scene/Label.h"

#include "stage/action/Actions.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "stage/scene/NinePatch.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/ScrollView.h"
#include "stage/scene/TextField.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>

using namespace stage;
using stage::test::kWidgetFixtures;
using stage::test::WidgetStage;

namespace {

// With a count of 0 the bounds keep their default and say nothing about position.
struct Ink {
    int count = 0;
    Rect bounds;
};

// Pixels that differ from the background, and the box around them.
Ink inkIn(const WidgetStage& stage, int width, int height, int x0 = 0, int y0 = 0, Color4B background = {0, 0, 0, 255})
{
    Ink ink;
    int minX = width, minY = height, maxX = -1, maxY = -1;
    // width and height are end coordinates, not extents from x0 and y0: (170, 160, 70, 150) scans
    // x 70 to 169 and y 150 to 159.
    for (int y = y0; y < height; ++y) {
        for (int x = x0; x < width; ++x) {
            Color4B p = stage.pixel(x, y);
            // The summed channel difference must pass 60, which leaves out faint edge pixels:
            // against {27, 55, 84}, a pixel {40, 70, 100} differs by 13 + 15 + 16 = 44 and is not
            // ink.
            if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 60) {
                ++ink.count;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (ink.count > 0) {
        // Both ends are inclusive, hence the + 1: ink from 10 to 12 is 3 wide.
        ink.bounds = Rect(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
    }
    return ink;
}

// A "Helvetica" 20 label on a node at the middle of the stage, which scales it.
Label* labelOnAParent(WidgetStage& stage, const char* text)
{
    // The label is given no position of its own, so scaling the parent grows it about (160, 120).
    // The caller gets a plain pointer and relies on the scene tree to keep the label alive.
    Node* parent = Node::create();
    parent->setPosition(160, 120);
    Label* label = Label::create(text, "Helvetica", 20);
    parent->addChild(label);
    stage.scene()->addChild(parent);
    return label;
}

} // namespace

TEST(Label, ContentSizeIsTheTextAtItsFontSizeAndAnchorIsTheCentre)
{
    Label* label = Label::create("Brimfrost", "Helvetica", 30);
    ASSERT_NE(label, nullptr);
    Size size = label->getContentSize();
    EXPECT_EQ(size, TextRasterizer::measure("Brimfrost", TextStyle{"Helvetica", 30}));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("Brimfrost Brimfrost");
    EXPECT_GT(label->getContentSize().width, size.width * 1.8f);
    EXPECT_EQ(label->getString(), "Brimfrost Brimfrost");

    Label* boxed = Label::create("one two three four five six", "Helvetica", 20, Size(80, 0),
                                 TextHAlignment::kLeft, TextVAlignment::kTop);
    EXPECT_EQ(boxed->getContentSize().width, 80);
    EXPECT_GT(boxed->getContentSize().height, Label::create("one", "Helvetica", 20)->getContentSize().height * 2);
}

TEST(Label, StaysTheSameSizeWhenScaledAndIsDrawnAtItsOnScreenScale)
{
    WidgetStage stage;
    Label* label = labelOnAParent(stage, "Kiekko");
    Node* parent = label->getParent();
    const Size size = label->getContentSize();

    stage.frames(1);
    EXPECT_FLOAT_EQ(label->getRasterScale(), 1);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(label->getTexture()->getScale(), 1);
    Ink small = inkIn(stage, 320, 240);

    parent->setScale(2);
    label->setScale(1.5f);
    // The first frame at a new size may show a picture made ahead; the next one is exact.
    stage.frames(2);
    EXPECT_EQ(label->getContentSize(), size);
    // The parent's 2 times the label's own 1.5. The texture carries the same scale, so its size in
    // points still matches the label.
    EXPECT_FLOAT_EQ(label->getRasterScale(), 3);
    EXPECT_FLOAT_EQ(label->getTexture()->getScale(), 3);
    EXPECT_NEAR(label->getTexture()->getContentSize().width, size.width, 1);
    Ink large = inkIn(stage, 320, 240);
    EXPECT_NEAR(large.bounds.size.width, small.bounds.size.width * 3, 6);
    // Drawn at 3× rather than stretched: the glyphs' solid cores grow with the area.
    EXPECT_GT(large.count, small.count * 6);

    // A change within the tolerance keeps the picture.
    Texture2D* picture = label->getTexture();
    // 2 × 1.51 = 3.02, under 1% more than the 3 the picture was drawn for.
    label->setScale(1.51f);
    stage.frames(2);
    EXPECT_EQ(label->getTexture(), picture);
}

TEST(Label, APanelPoppingInDrawsItsTextAFewTimesAndSharpWhenItStops)
{
    WidgetStage stage;
    Label* label = labelOnAParent(stage, "Tilastot");
    Node* panel = label->getParent();
    panel->setScale(0);
    // The back easing carries the scale past 1.6 before it settles, so the label also has to
    // follow a shrinking panel.
    panel->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1.6f)));

    int pictures = 0;
    float rasterScale = 0;
    for (int frame = 0; frame < 20; ++frame) {
        stage.frames(1);
        // Counts a change of raster scale as one new picture; from the start value 0, the first
        // real scale counts too.
        pictures += label->getRasterScale() != rasterScale;
        rasterScale = label->getRasterScale();
        // Never stretched by more than a tenth on the way.
        if (rasterScale > 0) {
            // A picture drawn for 1.0 may serve up to a panel scale of 1.1; the 1e-4 absorbs float
            // rounding.
            EXPECT_GE(rasterScale * 1.1f, panel->getScale() - 1e-4f) << "frame " << frame;
        }
    }
    // 15 frames of growth once cost a picture each.
    EXPECT_LE(pictures, 5);
    EXPECT_FLOAT_EQ(label->getRasterScale(), 1.6f) << "exact at rest";
    Texture2D* picture = label->getTexture();
    stage.frames(5);
    EXPECT_EQ(label->getTexture(), picture) << "a resting label keeps its picture";
}

TEST(Label, ColourTintsTheWhiteGlyphs)
{
    WidgetStage stage;
    Label* label = Label::create("Ж", "Helvetica", 60);
    label->setPosition(160, 120);
    label->setColor(Color3B{255, 0, 0});
    stage.scene()->addChild(label);
    stage.frames(1);
    Ink ink = inkIn(stage, 320, 240);
    ASSERT_GT(ink.count, 100);
    int pure = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            Color4B p = stage.pixel(x, y);
            // A red tint on white glyphs over black leaves green at 0 even on partly covered
            // edges, so this can be asked of the whole stage.
            EXPECT_EQ(p.g, 0);
            pure += p.r == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(pure, 50);
    // Centred on its position.
    EXPECT_NEAR(ink.bounds.getMidX(), 160, 3);
}

TEST(Label, EmptyAndMissingFontsDrawWithoutFailing)
{
    WidgetStage stage;
    Label* empty = Label::create("", "Helvetica", 20);
    EXPECT_EQ(empty->getContentSize().width, 0);
    Label* fallback = Label::create("ok", "NoSuchFont.ttf", 20);
    fallback->setPosition(50, 50);
    stage.scene()->addChild(empty);
    stage.scene()->addChild(fallback);
    stage.frames(1);
    // The empty label has no glyphs, so this ink comes from the label whose font is missing.
    EXPECT_GT(inkIn(stage, 320, 240).count, 10);
}

// Not a check of one widget: a scene with all of them, saved for a look when
// BRIMFROST_WIDGET_SCREENSHOT names a file.
TEST(Label, ShowcaseSceneDrawsEveryWidget)
{
    std::srand(3);
    WidgetStage stage(480, 320);
    const Color4B night{27, 55, 84, 255};
    stage.scene()->addChild(LayerColor::create(night));

    NinePatch* panel = NinePatch::create(kWidgetFixtures + "ninepatch.png");
    panel->setPreferredSize(Size(200, 70));
    panel->setPosition(120, 270);
    stage.scene()->addChild(panel);

    Label* title = Label::create("Hyvää peliä! Привет!", "Helvetica-Bold", 22);
    title->setPosition(240, 220);
    title->setColor(Color3B{255, 215, 0});
    stage.scene()->addChild(title);

    LabelBMFont* digits = LabelBMFont::create("AB\nBA", kWidgetFixtures + "small.fnt");
    digits->setPosition(400, 270);
    digits->setScale(2);
    stage.scene()->addChild(digits);

    Node* rows = Node::create();
    rows->setContentSize(Size(200, 300));
    for (int i = 0; i < 6; ++i) {
        Label* row = Label::create("Row " + std::to_string(6 - i), "Helvetica", 18);
        // Rows run upwards from y 25 to 275, with "Row 1" on top. In the view that row lands at 40
        // + 275 - 155 = 160, centred on the top edge.
        row->setPosition(100, 25 + i * 50);
        rows->addChild(row);
    }
    ScrollView* view = ScrollView::create(Size(200, 120), rows);
    view->setPosition(20, 40);
    view->setContentOffset(Vec2(0, -155)); // the top row straddles the view's top edge at 160
    stage.scene()->addChild(view);

    TextField* field = TextField::create("Your name", Size(180, 36), TextHAlignment::kCenter, "Helvetica", 20);
    field->setPosition(340, 150);
    stage.scene()->addChild(field);
    field->attachWithIME();
    field->insertText("Ёлка");

    ParticleSystem* sparks = ParticleSystem::create(kWidgetFixtures + "burst.plist");
    sparks->setAngle(70);
    sparks->setPosition(300, 40);
    stage.scene()->addChild(sparks);

    stage.frames(20);
    // Without the variable nothing is saved; with it, a failed save fails the test.
    if (const char* path = std::getenv("BRIMFROST_WIDGET_SCREENSHOT")) {
        EXPECT_TRUE(stage.backend().savePng(path));
    }
    // The straddling row is cut at the view's top edge.
    EXPECT_GT(inkIn(stage, 170, 160, 70, 150, night).count, 10);
    // Starts at 161, just above the edge. The title and the panel lie higher, so ink here would
    // mean the row was not cut.
    EXPECT_EQ(inkIn(stage, 170, 175, 70, 161, night).count, 0);
    EXPECT_GT(inkIn(stage, 480, 320, 0, 0, night).count, 1000);
}
