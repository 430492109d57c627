/*
 * Drives a ScrollView with simulated touches and counted frames, then checks how far its content
 * moved, when it comes to rest and what it shows. ListScene lays a 100-point view over a 300-point
 * list, so the vertical offset runs from -200, with the list's top in view, to 0, with its bottom
 * in view. Touches are given in window points and shift the offset by the finger's movement, while
 * inertia, spring-back and animated scrolling advance with the frames. A test therefore has to run
 * enough frames before it reads a settled offset.
 */
#include "stage/scene/ScrollView.h"

#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "tests/stage/scene/WidgetStage.h"

#include <gtest/gtest.h>

using namespace stage;
using stage::test::WidgetStage;

namespace {

Node* content(float width, float height)
{
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// A 100 × 100 view at (50, 40) onto a 100 × 300 list, scrolled to its top.
struct ListScene {
    // Members are initialised in this order, and `view` is created from `list`, so `list` has to
    // stay above it.
    WidgetStage stage;
    Node* list = content(100, 300);
    ScrollView* view = ScrollView::create(Size(100, 100), list);

    ListScene()
    {
        view->setPosition(50, 40);
        view->setContentOffset(Vec2(0, -200));
        stage.scene()->addChild(view);
        stage.frames(1);
    }
};

} // namespace

// A limit is the view's size minus the content's, for each axis: 100 - 300 = -200 vertically, 100
// - 250 = -150 horizontally. When the content is shorter than the view, both limits become the
// same positive gap, 100 - 40 = 60, which leaves nothing to scroll.
TEST(ScrollView, OffsetLimitsFollowTheContent)
{
    struct Case {
        Size content;
        Vec2 min;
        Vec2 max;
    } cases[] = {
        {Size(100, 300), Vec2(0, -200), Vec2(0, 0)},
        {Size(100, 100), Vec2(0, 0), Vec2(0, 0)},
        // A short list stays at the top of the view.
        {Size(100, 40), Vec2(0, 60), Vec2(0, 60)},
        {Size(250, 300), Vec2(-150, -200), Vec2(0, 0)},
    };
    for (const Case& c : cases) {
        ScrollView* view = ScrollView::create(Size(100, 100), content(c.content.width, c.content.height));
        EXPECT_EQ(view->minContainerOffset(), c.min) << c.content.height;
        EXPECT_EQ(view->maxContainerOffset(), c.max) << c.content.height;
    }
    ScrollView* scaled = ScrollView::create(Size(100, 100), content(100, 100));
    // The limits use the container's scaled size: 100 points at scale 2 are 200, so the minimum is
    // 100 - 200 = -100 on both axes.
    scaled->getContainer()->setScale(2);
    EXPECT_EQ(scaled->minContainerOffset(), Vec2(-100, -100));
}

TEST(ScrollView, AnimatedOffsetReachesItsTarget)
{
    ListScene scene;
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -200));
    scene.view->setContentOffset(Vec2(0, -50), true);
    // An animated change moves nothing by itself; the old offset stands until frames run.
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -200));
    scene.stage.frames(5);
    float halfway = scene.view->getContentOffset().y;
    EXPECT_GT(halfway, -200);
    EXPECT_LT(halfway, -50);
    EXPECT_TRUE(scene.view->isScrolling());
    scene.stage.frames(5); // 0.15 s in all
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -50));
    EXPECT_FALSE(scene.view->isScrolling());
    // More frames after the end must not carry the list past its target.
    scene.stage.frames(5);
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -50));
}

TEST(ScrollView, DragsWithInertiaAndStopsAtTheEnds)
{
    ListScene scene;
    // Small moves do not scroll: they may be a tap.
    scene.stage.touchBegan(Vec2(100, 60));
    scene.stage.touchMoved(Vec2(100, 66));
    // Six points of movement stay below the drag threshold, so the offset is untouched.
    EXPECT_FALSE(scene.view->isDragging());
    EXPECT_EQ(scene.view->getContentOffset().y, -200);
    // Past the threshold the list follows the finger (vertically only).
    scene.stage.touchMoved(Vec2(130, 76));
    EXPECT_TRUE(scene.view->isDragging());
    // The offset grows by the step from the last touch position, 76 - 66 = 10, not by the 16
    // points since the touch began, so the list does not jump when the drag starts. The 30 points
    // sideways are dropped because the list is as wide as the view.
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -190));
    scene.stage.frames(1);
    scene.stage.touchMoved(Vec2(130, 96));
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -170));
    scene.stage.touchEnded(Vec2(130, 96));

    // Inertia carries it on, slowing down, then it rests.
    scene.stage.frames(1);
    float afterOne = scene.view->getContentOffset().y;
    EXPECT_GT(afterOne, -170);
    scene.stage.frames(1);
    float step2 = scene.view->getContentOffset().y - afterOne;
    EXPECT_GT(step2, 0);
    // The last drag step was 20 points; a coasting step has to be shorter than that, yet still
    // move the same way.
    EXPECT_LT(step2, 20);
    scene.stage.frames(200);
    EXPECT_FALSE(scene.view->isScrolling());
    float rest = scene.view->getContentOffset().y;
    scene.stage.frames(10);
    EXPECT_EQ(scene.view->getContentOffset().y, rest);
    EXPECT_LE(rest, 0);
}

// The fling depends on movement shortly before the release. Here the finger moves 30 points and
// then stays put for three frames, so no speed is left when it lifts and the offset stays where
// the drag put it.
TEST(ScrollView, AFingerThatRestsBeforeLettingGoDoesNotFling)
{
    ListScene scene;
    scene.stage.touchBegan(Vec2(100, 60));
    scene.stage.touchMoved(Vec2(100, 90));
    scene.stage.frames(1);
    scene.stage.frames(3); // resting
    scene.stage.touchEnded(Vec2(100, 90));
    float released = scene.view->getContentOffset().y;
    scene.stage.frames(10);
    EXPECT_EQ(scene.view->getContentOffset().y, released);
    EXPECT_FALSE(scene.view->isScrolling());
}

TEST(ScrollView, BouncesBackFromBeyondTheEnd)
{
    ListScene scene;
    // Drag the top of the list down past its top: it follows at half speed.
    scene.stage.touchBegan(Vec2(100, 120));
    scene.stage.touchMoved(Vec2(100, 60));
    float pulled = scene.view->getContentOffset().y;
    // The finger goes down 60 points from the -200 limit. Following it fully would give -260, so
    // the offset has to land strictly between the two.
    EXPECT_LT(pulled, -200);
    EXPECT_GT(pulled, -260);
    scene.stage.touchEnded(Vec2(100, 60));
    scene.stage.frames(30);
    EXPECT_EQ(scene.view->getContentOffset(), scene.view->minContainerOffset());

    // Not bounceable: the list stops at the end while dragged.
    scene.view->setBounceable(false);
    scene.stage.touchBegan(Vec2(100, 120));
    scene.stage.touchMoved(Vec2(100, 60));
    // The same 60-point pull now has no effect, as -200 is already the limit.
    EXPECT_EQ(scene.view->getContentOffset().y, -200);
    scene.stage.touchEnded(Vec2(100, 60));
}

// The tap interrupts the spring-back while the list is still beyond its end. Its release starts no
// drag, so the view has to resume the return on its own or the list would stay stuck out of range.
TEST(ScrollView, ATapThatStopsABounceStillSpringsBack)
{
    ListScene scene;
    scene.stage.touchBegan(Vec2(100, 120));
    scene.stage.touchMoved(Vec2(100, 60));
    scene.stage.touchEnded(Vec2(100, 60));
    scene.stage.frames(1);
    // A finger lands on the list while it springs back and lifts without dragging.
    scene.stage.tap(Vec2(100, 100));
    scene.stage.frames(30);
    EXPECT_EQ(scene.view->getContentOffset(), scene.view->minContainerOffset());
}

TEST(ScrollView, AContainerTakenOffByOthersStaysUsable)
{
    ListScene scene;
    scene.view->removeAllChildren();
    scene.stage.frames(1);
    // The offset still reads -200 with the container gone from the children, so it cannot depend
    // on the child list. Setting an offset in this state has to work too, and a new container must
    // then be the single child.
    EXPECT_EQ(scene.view->getContentOffset(), Vec2(0, -200));
    scene.view->setContentOffset(Vec2(0, -100));
    scene.view->setContainer(content(100, 50));
    EXPECT_EQ(scene.view->getChildrenCount(), 1u);
    scene.stage.frames(1);
}

TEST(ScrollView, IgnoresTouchesThatBeginOutsideTheView)
{
    ListScene scene;
    // The view begins at x = 50, so x = 20 is left of it, although the 60-point move would be long
    // enough for a drag.
    scene.stage.touchBegan(Vec2(20, 60));
    scene.stage.touchMoved(Vec2(20, 120));
    scene.stage.touchEnded(Vec2(20, 120));
    EXPECT_EQ(scene.view->getContentOffset().y, -200);
}

TEST(ScrollView, TouchesSwitchedOffUnderAFingerLeaveTheViewReadyForTheNextDrag)
{
    ListScene scene;
    scene.stage.touchBegan(Vec2(100, 90));
    // The first finger lifts while touches are off. A view that still counted that finger as down
    // could take the next touch for a second one and refuse to drag.
    scene.view->setTouchEnabled(false);
    scene.stage.touchEnded(Vec2(100, 90));
    scene.view->setTouchEnabled(true);
    scene.stage.touchBegan(Vec2(100, 60));
    for (int y = 70; y <= 120; y += 10) {
        scene.stage.touchMoved(Vec2(100, static_cast<float>(y)));
        scene.stage.frames(1);
    }
    scene.stage.touchEnded(Vec2(100, 120));
    EXPECT_GT(scene.view->getContentOffset().y, -200);
}

TEST(ScrollView, ButtonsInRowsTapButDoNotFireWhenDragged)
{
    ListScene scene;
    std::string log;
    auto* item = MenuItemSprite::create(content(80, 30), nullptr, nullptr, [&](Ref*) { log += "row;"; });
    item->setPosition(50, 250); // 50 up from the view's bottom at offset -200
    // The row's window position is the view's corner plus the offset plus its place in the list: x
    // = 50 + 50 = 100 and y = 40 - 200 + 250 = 90, which is `onRow`.
    scene.list->addChild(Menu::createWithItem(item));
    scene.stage.frames(1);
    const Vec2 onRow(100, 40 + 50);

    scene.stage.tap(onRow);
    EXPECT_EQ(log, "row;");

    // A drag that starts on the button scrolls and does not press it.
    scene.stage.touchBegan(onRow);
    scene.stage.touchMoved(onRow + Vec2(0, 4));
    EXPECT_TRUE(item->isSelected());
    scene.stage.touchMoved(onRow + Vec2(0, 20));
    EXPECT_TRUE(scene.view->isDragging());
    EXPECT_FALSE(item->isSelected());
    // The finger returns to the button before lifting, so a release over it must not count as a
    // press once a drag has taken the touch.
    scene.stage.touchMoved(onRow);
    scene.stage.touchEnded(onRow);
    EXPECT_EQ(log, "row;");

    // A row scrolled out of the view takes no taps there.
    scene.stage.frames(120);
    scene.view->setContentOffset(Vec2(0, -100));
    scene.stage.frames(1);
    scene.stage.tap(Vec2(100, 40 + 150)); // where the row now is, above the view
    EXPECT_EQ(log, "row;");
}

TEST(ScrollView, ClipsItsChildrenToTheView)
{
    ListScene scene;
    scene.list->addChild(LayerColor::create(Color4B{0, 200, 0, 255}, 100, 300));
    scene.stage.frames(1);
    // Inside the view (50..150 × 40..140) the list shows; everywhere else the window stays clear.
    EXPECT_EQ(scene.stage.pixel(100, 90).g, 200);
    EXPECT_EQ(scene.stage.pixel(51, 41).g, 200);
    EXPECT_EQ(scene.stage.pixel(148, 138).g, 200);
    // At offset -200 the list reaches from y = -160 to 140, so (100, 30) is a spot it would cover
    // if it were not clipped. The last check of this test reads the same pixel with clipping off
    // and finds the list there.
    for (Vec2 outside : {Vec2(100, 150), Vec2(100, 30), Vec2(45, 90), Vec2(155, 90), Vec2(100, 230)}) {
        EXPECT_EQ(scene.stage.pixel(int(outside.x), int(outside.y)).g, 0) << outside.x << "," << outside.y;
    }
    // Through a scaled parent the clip follows the view on screen.
    scene.view->setScale(0.5f);
    scene.stage.frames(1);
    // The expected rectangle is computed through the parent's transform, so it holds whatever
    // point the view shrinks around.
    Rect shown = scene.view->getParent()->getNodeToWorldTransform().apply(scene.view->getBoundingBox());
    EXPECT_EQ(scene.stage.pixel(int(shown.getMidX()), int(shown.getMidY())).g, 200);
    EXPECT_EQ(scene.stage.pixel(int(shown.getMaxX()) + 3, int(shown.getMidY())).g, 0);
    EXPECT_EQ(scene.stage.pixel(int(shown.getMidX()), int(shown.getMaxY()) + 3).g, 0);

    scene.view->setScale(1);
    scene.view->setClippingToBounds(false);
    scene.stage.frames(1);
    EXPECT_EQ(scene.stage.pixel(100, 30).g, 200);
}

// A scale of zero has no inverse, so a window point cannot be turned into a point of the view.
// Falling back to the unchanged point would be wrong: (10, 10) would then seem to lie inside the
// 100 × 100 view.
TEST(ScrollView, AViewScaledToZeroTakesNoTouches)
{
    ListScene scene;
    scene.view->setScale(0);
    for (Vec2 at : {Vec2(10, 10), Vec2(0, 0), Vec2(100, 90)}) {
        scene.stage.touchBegan(at);
        scene.stage.touchMoved(at + Vec2(0, 60));
        scene.stage.touchEnded(at + Vec2(0, 60));
        EXPECT_EQ(scene.view->getContentOffset().y, -200) << at.x << ", " << at.y;
        EXPECT_FALSE(scene.view->isPointInside(at));
    }
}
