/*
 * Drives the shared focus navigator with key and touch events on a running scene and checks which
 * button ends up with the focus. Each test lays out its buttons through addButton, which also
 * records a name for each one, so that order() and focused() can turn the navigator's button
 * pointers into short strings. The navigator is one shared instance, so SetUp hides its focus
 * before a new scene is built. Key presses are checked straight away, while changes to the scene
 * are followed by runFrames before the result is read.
 */
#include "ui/FocusNavigator.h"

#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameTest.h"
#include "ui/ButtonItem.h"

#include <map>
#include <string>
#include <vector>

using namespace stage;

namespace {

/// Opens and closes a modal dialog over the scene (its buttons' call-backs).
class DialogOwner : public Node {
public:
    DialogOwner()
    {
        // Touches are taken one by one at the menu handler's priority, so once the layer is on the
        // scene the buttons behind it are out of reach.
        mDialog = Layer::create();
        mDialog->setTouchMode(kTouchesOneByOne);
        mDialog->setTouchPriority(kMenuHandlerPriority);
        mDialog->setTouchEnabled(true);
    }
    // mScene must be set first. Order 5 puts the dialog above the screen's own layer, which is
    // added with the default order.
    void open() { mScene->addChild(mDialog.get(), 5); }
    void close() { mDialog->removeFromParent(); }

    // Holds a reference of its own, so the dialog and its buttons survive close() and can be added
    // to the scene again.
    RefPtr<Layer> mDialog;
    Scene* mScene = nullptr;
};

/// A screen of buttons that records which was pressed.
class FocusNavigatorTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // With the focus hidden, the first key of a test shows it instead of moving one left over
        // from before.
        FocusNavigator::shared().hide();
        mScene = Scene::create();
        mLayer = Layer::create();
        mScene->addChild(mLayer);
        Director::getInstance()->runWithScene(mScene);
    }

    ButtonItem* addButton(const std::string& name, float x, float y, Node* parent = nullptr)
    {
        ButtonItem* button = ButtonItem::create("Buttons-play.png", nullptr);
        button->setOriginalScale(0.3f);
        button->setPosition(x, y);
        (parent ? parent : mLayer)->addChild(button);
        // Both name look-ups use at(), which throws on an unknown button, so a button not made
        // here fails the test.
        mNames[button] = name;
        return button;
    }

    /// The names of the reachable buttons in reading order.
    std::string order() const
    {
        // A space follows each name, the last one too: two buttons give "a b ", none gives an
        // empty string.
        std::string names;
        for (ButtonBase* button : FocusNavigator::shared().reachableButtons()) {
            names += mNames.at(button) + " ";
        }
        return names;
    }

    std::string focused() const
    {
        ButtonBase* button = FocusNavigator::shared().getFocused();
        return button ? mNames.at(button) : "none";
    }

    static void key(KeyCode code)
    {
        // No frame is run here, so the focus has to react within the dispatch itself.
        Director::getInstance()->getKeypadDispatcher()->dispatchKeyPressed(code);
        Director::getInstance()->getKeypadDispatcher()->dispatchKeyReleased(code);
    }

    Scene* mScene = nullptr;
    Layer* mLayer = nullptr;
    std::map<const ButtonBase*, std::string> mNames;
};

TEST_F(FocusNavigatorTest, ReadingOrderIsRowsFromTheTopEachFromTheLeft)
{
    // Added out of order, so insertion order cannot pass for reading order. Heights 305, 300 and
    // 298 count as one row, sorted by x as 100, 300, 500; y grows upwards, so d at 100 is the row
    // below.
    addButton("c", 500, 300);
    addButton("a", 100, 305);  // the same row as c, a little higher
    addButton("d", 300, 100);
    addButton("b", 300, 298);
    runFrames(1);
    EXPECT_EQ(order(), "a b c d ");
}

TEST_F(FocusNavigatorTest, TheFirstKeyShowsTheMainButtonThenArrowsStepAndWrapAndReturnPresses)
{
    ButtonItem* a = addButton("a", 100, 300);
    ButtonItem* big = addButton("big", 400, 300);
    // At 0.5 against 0.3 this is the largest button, and it takes the first focus although "a"
    // comes before it in reading order.
    big->setOriginalScale(0.5f);
    addButton("c", 600, 300);
    runFrames(1);
    EXPECT_EQ(focused(), "none");
    key(KeyCode::kDown);
    EXPECT_EQ(focused(), "big");  // shown, not moved
    key(KeyCode::kRight);
    EXPECT_EQ(focused(), "c");
    key(KeyCode::kRight);
    EXPECT_EQ(focused(), "a");  // wraps
    // Up steps back as Left does: from the first button it wraps to the last.
    key(KeyCode::kUp);
    EXPECT_EQ(focused(), "c");
    // From c back to big, so Return must press big and leave a at its own scale.
    key(KeyCode::kLeft);
    key(KeyCode::kReturn);
    // Pressed as a tap presses it: it jumps and springs back.
    EXPECT_FLOAT_EQ(big->getScale(), 0.5f * 1.15f);
    EXPECT_FLOAT_EQ(a->getScale(), 0.3f);
}

TEST_F(FocusNavigatorTest, OnlyButtonsATapCouldReachAreFocusable)
{
    ButtonItem* shown = addButton("shown", 100, 300);
    addButton("disabled", 300, 300)->setEnabled(false);
    addButton("hidden", 500, 300)->setVisible(false);
    // A button scaled to nothing is still visible and enabled, yet has no area to tap.
    addButton("flat", 600, 300)->setScale(0);
    runFrames(1);
    EXPECT_EQ(order(), "shown ");
    // A layer that takes every touch over the screen: only its own buttons can be reached.
    Layer* modal = Layer::create();
    modal->setTouchMode(kTouchesOneByOne);
    modal->setTouchPriority(kMenuHandlerPriority);
    modal->setTouchEnabled(true);
    mScene->addChild(modal, 5);
    addButton("dialog", 400, 200, modal);
    runFrames(1);
    EXPECT_EQ(order(), "dialog ");
    modal->removeFromParent();
    runFrames(1);
    EXPECT_EQ(order(), "shown ");
    EXPECT_TRUE(shown->isReachable());
}

TEST_F(FocusNavigatorTest, ATouchHidesTheFocusAndTheNextKeyShowsItWhereItWas)
{
    addButton("a", 100, 300);
    addButton("b", 300, 300);
    runFrames(1);
    // The first key only shows the focus, on a; the second moves it to b.
    key(KeyCode::kRight);
    key(KeyCode::kRight);
    ASSERT_EQ(focused(), "b");
    // The point is clear of both buttons, so the touch presses nothing.
    Director::getInstance()->dispatchTouchesBegan({{1, Vec2(700, 20)}});
    Director::getInstance()->dispatchTouchesEnded({{1, Vec2(700, 20)}});
    EXPECT_EQ(focused(), "none");
    // Had this key moved the focus as well as shown it, it would have wrapped from b to a.
    key(KeyCode::kRight);
    EXPECT_EQ(focused(), "b");
}

TEST_F(FocusNavigatorTest, ADialogClosedGivesTheFocusBackToTheButtonThatOpenedIt)
{
    addButton("a", 100, 300);
    ButtonItem* opener = addButton("opener", 300, 300);
    addButton("c", 500, 300);
    // The opener's press opens a dialog over the screen, with two buttons; its close button
    // takes it away.
    auto* owner = stage::test::makeNode<DialogOwner>();
    owner->mScene = mScene;
    mLayer->addChild(owner);
    Layer* modal = owner->mDialog.get();
    // The dialog's buttons hang on its layer before it is opened, and become reachable along with
    // it.
    ButtonItem* close = addButton("close", 300, 100, modal);
    addButton("other", 500, 100, modal);
    close->setCallback(owner, callfunc_selector(DialogOwner::close));
    opener->setCallback(owner, callfunc_selector(DialogOwner::open));
    runFrames(1);
    key(KeyCode::kRight);
    key(KeyCode::kRight);
    ASSERT_EQ(focused(), "opener");
    key(KeyCode::kReturn);
    runFrames(1);
    EXPECT_EQ(order(), "close other ");
    EXPECT_EQ(focused(), "close");
    // Moves to "other" and back, so the focus has been moved inside the dialog before it closes;
    // the return to the opener must survive that.
    key(KeyCode::kRight);
    key(KeyCode::kLeft);
    key(KeyCode::kReturn);
    runFrames(1);
    EXPECT_EQ(focused(), "opener");
    // Covered by a dialog that comes by itself, and uncovered: back where it was.
    key(KeyCode::kRight);
    // Added directly, with no button press to remember: the place to return to is where the focus
    // stood, on c.
    mScene->addChild(modal, 5);
    runFrames(1);
    EXPECT_EQ(focused(), "close");
    modal->removeFromParent();
    runFrames(1);
    EXPECT_EQ(focused(), "c");
}

TEST_F(FocusNavigatorTest, TheFocusFollowsAMainButtonThatComesLaterUntilThePlayerMoves)
{
    addButton("a", 100, 300);
    ButtonItem* later = addButton("continue", 400, 100);
    // Both buttons have the same scale, so the role alone makes this one the main button.
    later->setFocusRole(ButtonBase::FocusRole::kMain);
    later->setVisible(false);
    runFrames(1);
    key(KeyCode::kDown);
    EXPECT_EQ(focused(), "a");
    later->setVisible(true);
    runFrames(1);
    EXPECT_EQ(focused(), "continue");
    key(KeyCode::kLeft);
    EXPECT_EQ(focused(), "a");
    // Hidden and shown once more, but the player has now moved by hand, so the focus stays on a.
    later->setVisible(false);
    runFrames(1);
    later->setVisible(true);
    runFrames(1);
    EXPECT_EQ(focused(), "a");
}

TEST_F(FocusNavigatorTest, TheFrameIsDrawnRoundTheFocusedButton)
{
    ButtonItem* a = addButton("a", 360, 240);
    runFrames(1);
    key(KeyCode::kRight);
    runFrames(1);
    // The button's box is taken to window coordinates, the ones pixel() reads, with its scale
    // included.
    const Rect box = a->getNodeToWorldTransform().apply(Rect(Vec2(), a->getContentSize()));
    // The light band lies just outside the box; the box's middle is the button's own picture.
    const Color4B band = pixel(int(box.getMinX() - 8), int(box.getMidY()));
    EXPECT_GT(band.r, 200);
    EXPECT_GT(band.g, 150);
    EXPECT_LT(band.b, 120);
    // The touch is never ended: its beginning alone hides the frame.
    Director::getInstance()->dispatchTouchesBegan({{1, Vec2(700, 20)}});
    runFrames(1);
    EXPECT_NE(pixel(int(box.getMinX() - 8), int(box.getMidY())), band);
}

} // namespace
