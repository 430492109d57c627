// The menu screens drawn in the three languages at the three window sizes of the screen sheets:
// no text leaves the entry, row, strip, button, bubble or strip it is written on, nor the window.

#include "menus/HowtoItem.h"
#include "menus/LanguageDialog.h"
#include "menus/MenuHead.h"
#include "menus/MenuHowtoplay.h"
#include "menus/MenuOptions.h"
#include "menus/RateDialog.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "tests/menus/MenuScreenTest.h"
#include "ui/ButtonBase.h"
#include "ui/HintBox.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace stage;
using menutest::MenuScreenTest;

namespace {

// The node's rectangle in window coordinates, taken from two opposite corners. The smaller
// coordinate and the absolute difference keep the size positive for a mirrored node; the result is
// exact as long as the node is not rotated.
Rect worldRect(const Node* node)
{
    const Size size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2());
    const Vec2 b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Half a unit of slack absorbs rounding in text sizes: with an outer edge at 100, a text ending at
// 100.4 passes and one at 100.6 does not.
bool inside(const Rect& inner, const Rect& outer)
{
    const float slack = 0.5f;
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// Whether texts written on `node` must stay on it.
bool isFrame(const Node* node)
{
    if (dynamic_cast<const ButtonBase*>(node) || dynamic_cast<const HowtoItem*>(node) ||
        dynamic_cast<const LanguageDialog*>(node) || dynamic_cast<const HintBox*>(node)) {
        return true;
    }
    // The rate dialog's bubble is recognised through its parent, since its own class does not tell
    // it apart. For the scene, which has no parent, the cast of null gives null and the answer is
    // false.
    const auto* dialog = dynamic_cast<const RateDialog*>(node->getParent());
    return dialog && dialog->getBubble() == node;
}

// Walks the tree below `node`, handing down the nearest enclosing frame. `frame` is passed by
// value, so a frame found in one branch does not reach its siblings. Faults are appended, not
// asserted, so one run names all the texts that do not fit.
void checkTexts(const Node* node, const Node* frame, const Rect& window, std::string& faults)
{
    // Skips the whole subtree, since nothing below a hidden or zero-scaled node is drawn; a closed
    // shop is such a node.
    if (!node->isVisible() || node->getScale() == 0) {
        return;
    }
    if (isFrame(node)) {
        frame = node;
    }
    if (auto* label = dynamic_cast<const Label*>(node); label && !label->getString().empty()) {
        const Rect text = worldRect(label);
        // A label outside any frame is held to the window alone.
        if (frame && !inside(text, worldRect(frame))) {
            faults += "'" + label->getString() + "' leaves its frame\n";
        }
        // The hint box waits off the screen until it slides in.
        if (!inside(text, window) && !dynamic_cast<const HintBox*>(frame)) {
            faults += "'" + label->getString() + "' leaves the window\n";
        }
    }
    for (const Node* child : node->getChildren()) {
        checkTexts(child, frame, window, faults);
    }
}

class MenuScreensTest : public MenuScreenTest {};

} // namespace

TEST_F(MenuScreensTest, EveryLanguageAndSizeKeepsTheTextsInside)
{
    struct Screen {
        const char* name;
        // A function, not a finished scene: the scene must be built after the language and window
        // size of its round are set.
        std::function<Scene*()> build;
    };
    const Screen screens[] = {
        {"main", [] {
             prefs().champOver = false;
             return MenuHead::scene();
         }},
        {"rate", [] {
             // A won final and an earlier bronze make the menu open the rate dialog; the other
             // conditions rest on the initial values.
             prefs().champRound = 4;
             prefs().team1Goals = 2;
             prefs().finalTeamScore[0] = 2;
             prefs().bronze = 1;
             return MenuHead::scene();
         }},
        {"options", [] { return MenuOptions::scene(); }},
        {"language", [] {
             Scene* scene = MenuOptions::scene();
             // Opens the chooser through the row's handler before the scene runs, which spares the
             // test a wait and a tap.
             static_cast<MenuOptions*>(scene->getChildByTag(kSceneIdOptions))->onLanguagePressed(nullptr);
             return scene;
         }},
        {"howto", [] { return MenuHowtoplay::scene(); }},
    };
    for (Vec2 size : {Vec2(1200, 800), Vec2(1280, 720), Vec2(1024, 768)}) {
        for (int language : {kUiLanguageEnglish, kUiLanguageRussian, kUiLanguageFinnish}) {
            for (const Screen& screen : screens) {
                SCOPED_TRACE(testing::Message() << screen.name << " " << language << " " << size.x << "x" << size.y);
                // The reset comes first because it would overwrite the language. The window size
                // is set before the scene is built, so that its layout uses it.
                prefs().resetToInitialValues();
                prefs().lang = language;
                Director::getInstance()->reset();
                setWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
                // One second covers the longest entrance: the last how-to strip arrives after
                // about 0.9 s, and the rate bubble is open after 0.45 s.
                show(screen.build(), 60);
                std::string faults;
                checkTexts(Director::getInstance()->getRunningScene(), nullptr, Rect(0, 0, size.x, size.y), faults);
                EXPECT_EQ(faults, "");
            }
        }
    }
}
