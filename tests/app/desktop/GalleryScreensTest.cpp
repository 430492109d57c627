// The gallery of the UI kit drawn in the three languages at three window sizes. The pictures
// land in $BRIMFROST_GALLERY_DIR (or the test temp folder) to be looked at; the test itself checks
// that no text leaves its card, bubble or strip and that nothing leaves the window.

#include "app/desktop/catalogue/GalleryScene.h"
#include "stage/scene/Label.h"
#include "tests/support/NodeRects.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/IndicatorStick.h"
#include "ui/Shop.h"
#include "ui/ShopItem.h"
#include "ui/SpeechBubble.h"

#include <cstdlib>
#include <filesystem>

using namespace stage;
using namespace uitest;
using stage::test::inside;
using stage::test::worldRect;

namespace {

// Every visible, non-empty label under `node` lies inside the nearest card, bubble or strip
// around it, and inside the window.
void checkTexts(const Node* node, const Node* frame, const Rect& window, std::string& faults)
{
    if (!node->isVisible() || node->getScale() == 0) {
        return;
    }
    if (dynamic_cast<const ShopItem*>(node) || dynamic_cast<const SpeechBubble*>(node) ||
        dynamic_cast<const HintBox*>(node)) {
        frame = node;
    }
    if (auto* label = dynamic_cast<const Label*>(node); label && !label->getString().empty()) {
        const Rect text = worldRect(label);
        if (frame && !inside(text, worldRect(frame))) {
            faults += "'" + label->getString() + "' leaves its frame\n";
        }
        if (!inside(text, window)) {
            faults += "'" + label->getString() + "' leaves the window\n";
        }
    }
    for (const Node* child : node->getChildren()) {
        checkTexts(child, frame, window, faults);
    }
}

std::string galleryFolder()
{
    const char* folder = std::getenv("BRIMFROST_GALLERY_DIR");
    std::string path = folder ? folder : testing::TempDir() + "brimfrost-gallery";
    std::filesystem::create_directories(path);
    return path + "/";
}

class GalleryScreensTest : public UiTest {};

} // namespace

TEST_F(GalleryScreensTest, EveryLanguageAndSizeKeepsItsTextsInside)
{
    struct Screen {
        int width, height;
    };
    const std::string folder = galleryFolder();
    for (Screen size : {Screen{1200, 800}, Screen{1280, 720}, Screen{1024, 768}}) {
        for (int language : {1, 2, 3}) {
            prefs().lang = language;
            Scene* scene = startScreen(size.width, size.height);
            scene->addChild(desktop::GalleryScene::create());
            frames(90);
            const std::string name = std::string(Localizer::getLanguageSettings()) + "-" +
                                     std::to_string(size.width) + "x" + std::to_string(size.height);
            SCOPED_TRACE(name);
            std::string faults;
            checkTexts(scene, nullptr, Rect(0, 0, float(size.width), float(size.height)), faults);
            EXPECT_EQ(faults, "");
            EXPECT_TRUE(backend().savePng(folder + "gallery-" + name + ".png"));
        }
    }
}

TEST_F(GalleryScreensTest, AnIndicatorOpensTheShopOverTheDimmingAndItsCloseButtonShutsIt)
{
    startScreen(1200, 800);
    scene()->addChild(desktop::GalleryScene::create());
    frames(40);
    Shop* shop = nullptr;
    Indicator* stick = nullptr;
    for (Node* child : scene()->getChildren().front()->getChildren()) {
        shop = shop ? shop : dynamic_cast<Shop*>(child);
        stick = stick ? stick : dynamic_cast<IndicatorStick*>(child);
    }
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(stick, nullptr);
    tap(stick);
    frames(12);
    EXPECT_EQ(shop->getPage(), 2);
    EXPECT_FLOAT_EQ(shop->getScale(), 0.8f * 800 / 480);
    backend().savePng(galleryFolder() + "gallery-shop-open.png");
    tap(shop->getCloseButton());
    frames(12);
    EXPECT_FLOAT_EQ(shop->getScale(), 0);
}
