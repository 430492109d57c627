/*
 * Sends simulated touches to menus on a small test stage and checks which item fires, which image
 * shows and what state remains afterwards. A touch arrives as a began call, optional moves and an
 * ended call, and an item fires at the end if the touch both began and finished on it. Callbacks
 * append to strings, so one comparison covers which handlers ran, how often and in what order. The
 * stage runs a frame between building a scene and touching it.
 */
#include "stage/scene/Menu.h"

#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace stage;
using stage::test::WidgetStage;

namespace {

// Records every call-back by name, so orders and counts read as one string.
class Recorder : public Ref {
public:
    void onPlay(Ref* sender)
    {
        log += "play;";
        lastSender = sender;
    }
    void onQuit(Ref* sender) { log += "quit;"; }

    std::string log;
    // Kept for comparison by address; no reference is taken, so it says nothing about whether the
    // sender is still alive.
    Ref* lastSender = nullptr;
};

// A full-screen layer behind the menu that records the touches that reach it.
class TouchLayer : public Layer {
public:
    static TouchLayer* create(std::string* log)
    {
        auto* layer = new TouchLayer();
        layer->init();
        layer->mLog = log;
        // Touches are delivered singly in this mode, through ccTouchBegan, whose result decides
        // who owns the touch.
        layer->setTouchMode(kTouchesOneByOne);
        layer->setTouchEnabled(true);
        // Hands the reference from new to the pool, so the caller need not release the layer; the
        // scene it is added to keeps it.
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(Touch*, Event*) override
    {
        *mLog += "layer;";
        // Claims the touch. The entry is logged at the beginning of a touch, so one that the menu
        // has already taken leaves no trace here.
        return true;
    }

private:
    std::string* mLog = nullptr;
};

// A bare node is enough: hit tests need its size and the image checks need its visibility, so no
// texture has to be loaded.
Node* image(float size)
{
    Node* node = Node::create();
    node->setContentSize(Size(size, size));
    return node;
}

// A 40-point item centred on (100, 100) of a menu at the window's origin.
struct MenuScene {
    // The members below are initialised in the order they are declared, and later ones use earlier
    // ones: the item takes the three images and the recorder, the menu takes the item. Reordering
    // them would pass on pointers that have no value yet.
    WidgetStage stage;
    // Owned through the reference from new, which the destructor gives back.
    Recorder* recorder = new Recorder();
    Node* normal = image(40);
    Node* selected = image(40);
    Node* disabled = image(40);
    MenuItemSprite* item =
        MenuItemSprite::create(normal, selected, disabled, recorder, menu_selector(Recorder::onPlay));
    Menu* menu = Menu::create(item, nullptr);

    MenuScene()
    {
        // The item's square now runs from 80 to 120 on both axes, which the touch points in the
        // tests rely on.
        item->setPosition(100, 100);
        stage.scene()->addChild(menu);
        stage.frames(1);
    }
    ~MenuScene() { recorder->release(); }
};

} // namespace

TEST(Menu, ActivatesOnlyWhenTheTouchBeginsAndEndsOnTheItem)
{
    const Vec2 on(105, 95);
    const Vec2 off(200, 200);
    // A path needs at least two points: the first begins the touch, the last ends it, and those
    // between are sent as moves. So {on, off} has no move at all and proves that the end point
    // itself is tested. The border case uses (80, 120), a corner of the item's square, so the edge
    // counts as inside.
    struct Case {
        const char* name;
        std::vector<Vec2> path; // began, moves..., ended
        const char* log;
    } cases[] = {
        {"tap on the item", {on, on}, "play;"},
        {"on the border", {Vec2(80, 120), Vec2(80, 120)}, "play;"},
        {"ends off the item", {on, off}, ""},
        {"moves off and ends off", {on, off, off}, ""},
        {"moves off and back", {on, off, on, on}, "play;"},
        {"begins off, ends on", {off, on, on}, ""},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so the log starts empty and no touch state carries over.
        MenuScene scene;
        scene.stage.touchBegan(c.path.front());
        // Stops before the last point, which is sent as the end. With two points the test is 2 <
        // 2, so no move is sent.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            scene.stage.touchMoved(c.path[i]);
        }
        scene.stage.touchEnded(c.path.back());
        EXPECT_EQ(scene.recorder->log, c.log) << c.name;
        // However the touch went, the item must not stay highlighted once it is over.
        EXPECT_FALSE(scene.item->isSelected()) << c.name;
    }
}

TEST(Menu, ShowsTheSelectedImageWhileTheTouchIsOnTheItem)
{
    MenuScene scene;
    EXPECT_TRUE(scene.normal->isVisible());
    EXPECT_FALSE(scene.selected->isVisible());

    scene.stage.touchBegan(Vec2(100, 100));
    EXPECT_TRUE(scene.item->isSelected());
    EXPECT_TRUE(scene.selected->isVisible());
    EXPECT_FALSE(scene.normal->isVisible());

    scene.stage.touchMoved(Vec2(300, 100));
    EXPECT_FALSE(scene.item->isSelected());
    EXPECT_TRUE(scene.normal->isVisible());

    // The touch began on the item, so coming back selects it again without a new began call.
    scene.stage.touchMoved(Vec2(101, 101));
    EXPECT_TRUE(scene.selected->isVisible());
    scene.stage.touchEnded(Vec2(101, 101));
    EXPECT_TRUE(scene.normal->isVisible());
    EXPECT_EQ(scene.recorder->log, "play;");
    // The handler receives the item that was pressed, not the menu that handled the touch.
    EXPECT_EQ(scene.recorder->lastSender, scene.item);
}

TEST(Menu, WithoutASelectedImageTheNormalOneStays)
{
    WidgetStage stage;
    Recorder recorder;
    Node* normal = image(20);
    auto* item = MenuItemSprite::create(normal, nullptr, &recorder, menu_selector(Recorder::onPlay));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(20, 20));
    stage.scene()->addChild(Menu::createWithItem(item));
    item->setPosition(50, 50);
    stage.frames(1);
    stage.touchBegan(Vec2(50, 50));
    // With no other image to switch to, the normal one has to stay, or the pressed item would
    // vanish.
    EXPECT_TRUE(normal->isVisible());
    stage.touchEnded(Vec2(50, 50));
    EXPECT_EQ(recorder.log, "play;");
    // A selected image cannot stand in for the normal one: without the latter no item is made.
    EXPECT_EQ(MenuItemSprite::create(nullptr, normal, &recorder, menu_selector(Recorder::onPlay)), nullptr);
}

TEST(Menu, DisabledItemsAndMenusIgnoreTouches)
{
    {
        MenuScene scene;
        scene.item->setEnabled(false);
        EXPECT_TRUE(scene.disabled->isVisible());
        EXPECT_FALSE(scene.normal->isVisible());
        scene.stage.tap(Vec2(100, 100));
        EXPECT_EQ(scene.recorder->log, "");
        // Enabling must undo both effects of disabling, the image and the deafness to taps.
        scene.item->setEnabled(true);
        EXPECT_TRUE(scene.normal->isVisible());
        scene.stage.tap(Vec2(100, 100));
        EXPECT_EQ(scene.recorder->log, "play;");
    }
    {
        MenuScene scene;
        scene.menu->setEnabled(false);
        scene.stage.tap(Vec2(100, 100));
        EXPECT_EQ(scene.recorder->log, "");
        // Disabling a menu under a finger lets the touch go without activating.
        scene.menu->setEnabled(true);
        scene.stage.touchBegan(Vec2(100, 100));
        // The menu already owns this touch, so its end arrives while the menu is disabled. It must
        // neither fire the item nor leave it highlighted.
        scene.menu->setEnabled(false);
        scene.stage.touchEnded(Vec2(100, 100));
        EXPECT_EQ(scene.recorder->log, "");
        EXPECT_FALSE(scene.item->isSelected());
    }
}

TEST(Menu, TouchesSwitchedOffUnderAFingerLeaveTheMenuReadyForTheNextTap)
{
    // The end of that touch never reaches the menu; it must not wait for it for ever.
    MenuScene scene;
    scene.stage.touchBegan(Vec2(100, 100));
    // The highlight has to go in this very call, as no later one will clear it.
    scene.menu->setTouchEnabled(false);
    EXPECT_FALSE(scene.item->isSelected());
    scene.stage.touchEnded(Vec2(100, 100));
    scene.menu->setTouchEnabled(true);
    // A menu still holding on to the earlier touch would turn this one down and leave the log
    // empty.
    scene.stage.tap(Vec2(100, 100));
    EXPECT_EQ(scene.recorder->log, "play;");
}

TEST(Menu, AMenuOverALayerKeepsItsTouches)
{
    MenuScene scene;
    std::string log;
    // The z of -1 puts the layer behind the menu, which therefore gets the first say on a touch.
    scene.stage.scene()->addChild(TouchLayer::create(&log), -1);
    scene.stage.frames(1);

    scene.stage.tap(Vec2(100, 100));
    // Misses the item, so the menu must let it through to the layer.
    scene.stage.tap(Vec2(250, 50));
    // Joins two separate logs, so it shows who got a tap and not when.
    EXPECT_EQ(scene.recorder->log + log, "play;layer;");
}

TEST(Menu, TheItemDrawnOnTopTakesTheTouchAndFunctionsWork)
{
    WidgetStage stage;
    std::string log;
    // The two items overlap: this one covers x from 80 to 120, the next from 90 to 130. A tap at
    // 115 hits both and goes to the one added later; a tap at 85 hits this one alone.
    auto* below = MenuItemSprite::create(image(40), nullptr, nullptr, [&](Ref*) { log += "below;"; });
    auto* above = MenuItemSprite::create(image(40), nullptr, nullptr, [&](Ref*) { log += "above;"; });
    below->setPosition(100, 100);
    above->setPosition(110, 100);
    Menu* menu = Menu::create(below, above, nullptr);
    stage.scene()->addChild(menu);
    stage.frames(1);
    stage.tap(Vec2(115, 100));
    stage.tap(Vec2(85, 100));
    EXPECT_EQ(log, "above;below;");
}

TEST(Menu, HitsFollowTheMenusTransform)
{
    // A button popped to twice its size takes touches on all of its picture on screen.
    WidgetStage stage;
    std::string log;
    auto* item = MenuItemSprite::create(image(20), nullptr, nullptr, [&](Ref*) { log += "hit;"; });
    Node* button = Node::create();
    button->setPosition(100, 100);
    // Doubled, the 20-point image covers 80 to 120 on both axes, so (118, 82) is inside and (122,
    // 100) is not.
    button->setScale(2);
    button->addChild(Menu::createWithItem(item));
    stage.scene()->addChild(button);
    stage.frames(1);
    stage.tap(Vec2(118, 82)); // 9 points off the centre: inside only because of the scale
    stage.tap(Vec2(122, 100));
    EXPECT_EQ(log, "hit;");
}

TEST(Menu, AHandlerMayRemoveItsOwnMenu)
{
    WidgetStage stage;
    // Declared ahead of the item because the handler captures it by reference; it gets its value
    // before the tap that reads it.
    Menu* menu = nullptr;
    auto* item = MenuItemSprite::create(image(40), nullptr, nullptr, [&](Ref*) { menu->removeFromParent(); });
    item->setPosition(100, 100);
    menu = Menu::createWithItem(item);
    stage.scene()->addChild(menu);
    stage.frames(1);
    stage.tap(Vec2(100, 100));
    EXPECT_EQ(stage.scene()->getChildrenCount(), 0u);
    // Keeps the stage running after the removal, so that anything still using the menu would show
    // up here.
    stage.frames(2);
}

TEST(Menu, AHandlerMayReplaceItself)
{
    // A button whose first press turns it into another button: the running handler's captures
    // must live until it returns.
    WidgetStage stage;
    std::string log;
    // Travels in the first handler's captures, so the weak pointer tells whether those captures
    // still exist.
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    // Created without a callback, because the handler captures the item and so needs its pointer
    // first.
    MenuItem* item = MenuItemSprite::create(image(40), nullptr, nullptr, nullptr, nullptr);
    item->setCallback([&log, &watch, item, token](Ref*) {
        item->setCallback([&log](Ref*) { log += "second;"; });
        // Runs after the item has been given its new callback. An expired pointer here would mean
        // that the swap destroyed the closure whose body is still running.
        log += watch.expired() ? "first-gone;" : "first;";
    });
    // Gives up the test's own share, leaving the captured copy to keep the value alive. Otherwise
    // the pointer could never expire and the check would prove nothing.
    token.reset();
    item->setPosition(100, 100);
    stage.scene()->addChild(Menu::createWithItem(item));
    stage.frames(1);
    stage.tap(Vec2(100, 100));
    stage.tap(Vec2(100, 100));
    EXPECT_EQ(log, "first;second;");
}

TEST(Menu, AlignItemsVerticallyStacksThemAroundTheOrigin)
{
    WidgetStage stage;
    auto* first = MenuItemSprite::create(image(20), nullptr, nullptr, [](Ref*) {});
    auto* second = MenuItemSprite::create(image(40), nullptr, nullptr, [](Ref*) {});
    Menu* menu = Menu::create(first, second, nullptr);
    menu->alignItemsVertically(10);
    // 20 + 10 + 40 = 70 points, centred: the first centre at 35 − 10, the second at −35 + 20.
    EXPECT_EQ(first->getPosition(), Vec2(0, 25));
    // The gap comes out as asked: the first item's lower edge is at 25 - 10 = 15, this one's upper
    // edge at -15 + 20 = 5.
    EXPECT_EQ(second->getPosition(), Vec2(0, -15));
}

TEST(Menu, ANodeScaledToZeroTakesNoTaps)
{
    // Closed dialogs are scaled to 0; their buttons must not answer a tap anywhere, not even at
    // the point they collapsed to, nor where the item would sit unscaled.
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the scene
        // as an argument.
        void (*close)(MenuScene&);
    } cases[] = {
        {"the menu's parent", [](MenuScene& s) { s.stage.scene()->setScale(0); }},
        {"the menu", [](MenuScene& s) { s.menu->setScale(0); }},
        {"the item", [](MenuScene& s) { s.item->setScale(0); }},
        {"the item along y only", [](MenuScene& s) { s.item->setScaleY(0); }},
    };
    for (const Case& c : cases) {
        MenuScene scene;
        c.close(scene);
        // (100, 100) is the item's normal place and also where it shrinks to when scaled itself.
        // The others try the origin and points away from it.
        for (Vec2 at : {Vec2(10, 10), Vec2(0, 0), Vec2(100, 100), Vec2(160, 120)}) {
            scene.stage.tap(at);
        }
        EXPECT_EQ(scene.recorder->log, "") << c.name;
    }
}
