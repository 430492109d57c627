/*
 * Checks how the on-screen buttons answer touches: when the call-back comes, when the click
 * sounds, how the scale springs back and which button wins a touch. Touches go through the
 * Director's dispatcher and time moves on by running frames, so a test can look at the state
 * between a touch and the next frame. An Owner call-back is logged as "pressed@n", where n matches
 * the number of frames finished before it. Reading sounds() empties it, so a second read reports
 * only newer sounds.
 */
#include "stage/core/TouchDispatcher.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"
#include "ui/OnOffButton.h"

using namespace stage;
using namespace uitest;

namespace {

// Switches the sound off from inside a press call-back, to see whether the click came before.
class SoundSwitch : public Ref {
public:
    void pressed() { Preferences::sharedPreferences()->sound = false; }
};

// A receiver behind the buttons that records whether a touch reached it.
class Backdrop : public TouchDelegate {
public:
    bool ccTouchBegan(Touch* touch, Event* event) override
    {
        ++mTouches;
        return true;
    }
    int mTouches = 0;
};

class ButtonsTest : public UiTest {
protected:
    // The scale goes in through setOriginalScale because that is the value the spring comes back
    // to; a press sets 1.15 times it.
    ButtonItem* addButton(Vec2 at, float scale = 1)
    {
        ButtonItem* button = ButtonItem::create("Buttons-play.png", "Buttons-pause.png");
        EXPECT_NE(button, nullptr);
        button->setOriginalScale(scale);
        button->setPosition(at);
        button->setCallback(&mOwner, callfunc_selector(Owner::pressed));
        scene()->addChild(button);
        return button;
    }

    // Neither helper runs a frame, unlike tapAt, which runs one before the finger lifts and one
    // after.
    void touchDown(Vec2 at) { Director::getInstance()->dispatchTouchesBegan({{1, at}}); }
    void touchUp(Vec2 at) { Director::getInstance()->dispatchTouchesEnded({{1, at}}); }

    Owner mOwner;
};

} // namespace

TEST_F(ButtonsTest, APressClicksJumpsTo115PercentCallsAtOnceAndRestsAfterTheSpring)
{
    ButtonItem* button = addButton(Vec2(360, 240), 0.8f);
    touchDown(Vec2(360, 240));
    frames(1);
    // A touch that has only begun calls nothing; the call-back belongs to the release and comes
    // inside that dispatch, without waiting for a frame.
    EXPECT_EQ(mOwner.mLog, "");
    touchUp(Vec2(360, 240));
    EXPECT_EQ(mOwner.mLog, "pressed@1 ");
    EXPECT_EQ(sounds(), "playEffect tp.mp3\n");
    // 0.8 becomes 0.92 at once, before the spring has run a frame.
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f * 1.15f);
    frames(6);
    // Back-out overshoots on the way: still moving.
    EXPECT_NE(button->getScale(), 0.8f);
    // Twelve frames of 1/60 s cover 0.2 s, after which the scale must be at rest.
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
}

TEST_F(ButtonsTest, TwoQuickPressesCallTwiceAndStillComeToRestAtTheOriginalScale)
{
    ButtonItem* button = addButton(Vec2(360, 240), 1.5f);
    tapAt(Vec2(360, 240));
    frames(3);
    // tapAt ends with a frame of its own, so this press comes four frames after the first, while
    // that spring still runs. The jump is taken from the original scale, 1.5 to 1.725, and not
    // from the scale of the moment; otherwise quick presses would add up.
    touchDown(Vec2(360, 240));
    touchUp(Vec2(360, 240));
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f * 1.15f);
    frames(13);
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    EXPECT_EQ(mOwner.mLog, "pressed@1 pressed@5 ");
}

TEST_F(ButtonsTest, TheCallBackComesOnlyForATouchThatBeginsAndEndsOnTheButton)
{
    ButtonItem* button = addButton(Vec2(360, 240));
    // Half the width gives the button's edges at scale 1: the slides below start or end 2 points
    // inside them or 5 points outside.
    const float half = button->getContentSize().width * 0.5f;
    struct Case {
        Vec2 down, up;
        bool pressed;
    };
    const Case cases[] = {
        {{360, 240}, {360, 240}, true},
        {{360 - half + 2, 240}, {360 + half - 2, 240}, true},
        {{360, 240}, {360 + half + 5, 240}, false},
        {{360 + half + 5, 240}, {360, 240}, false},
    };
    for (const Case& c : cases) {
        mOwner.mLog.clear();
        touchDown(c.down);
        frames(1);
        touchUp(c.up);
        frames(1);
        EXPECT_EQ(!mOwner.mLog.empty(), c.pressed) << c.down.x << " to " << c.up.x;
    }
}

TEST_F(ButtonsTest, ThePressedPictureShowsWhileTheFingerIsOnTheButton)
{
    ButtonItem* withPicture = addButton(Vec2(200, 240));
    ButtonItem* plain = ButtonItem::create("Buttons-play.png", nullptr);
    plain->setPosition(Vec2(500, 240));
    scene()->addChild(plain);
    // One digit per child picture, in child order, so "01" means the normal picture is hidden and
    // the pressed one shown.
    const auto shown = [](ButtonItem* button) {
        std::string pictures;
        for (Node* child : button->getChildren()) {
            pictures += child->isVisible() ? "1" : "0";
        }
        return pictures;
    };
    touchDown(Vec2(200, 240));
    EXPECT_EQ(shown(withPicture), "01");
    // Sliding off brings the normal picture back while the finger is still down.
    Director::getInstance()->dispatchTouchesMoved({{1, Vec2(600, 50)}});
    EXPECT_EQ(shown(withPicture), "10");
    touchUp(Vec2(600, 50));
    touchDown(Vec2(500, 240));
    // With no pressed picture the single one must stay visible, or the button would vanish under
    // the finger.
    EXPECT_EQ(shown(plain), "1");
    touchUp(Vec2(500, 240));
    EXPECT_EQ(shown(withPicture), "10");
}

TEST_F(ButtonsTest, ADisabledButtonIgnoresTapsSilently)
{
    ButtonItem* button = addButton(Vec2(360, 240));
    button->setEnabled(false);
    tap(button);
    EXPECT_EQ(mOwner.mLog, "");
    EXPECT_EQ(sounds(), "");
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    button->setEnabled(true);
    tap(button);
    // The ignored tap took two frames and this one lifts after a third, hence 3.
    EXPECT_EQ(mOwner.mLog, "pressed@3 ");
}

TEST_F(ButtonsTest, AButtonUnderAClosedPopupOrAHiddenParentNeverFires)
{
    Node* popup = Node::create();
    popup->setPosition(Vec2(360, 240));
    scene()->addChild(popup);
    ButtonItem* button = ButtonItem::create("Buttons-play.png", nullptr);
    button->setCallback(&mOwner, callfunc_selector(Owner::pressed));
    popup->addChild(button);
    // Scale 0 leaves the popup visible but shrinks the button's area to nothing, so this and the
    // hidden parent are two separate cases. The same tap works once both are undone, which shows
    // that the place was right.
    popup->setScale(0);
    tapAt(Vec2(360, 240));
    popup->setScale(1);
    popup->setVisible(false);
    tapAt(Vec2(360, 240));
    EXPECT_EQ(mOwner.mLog, "");
    popup->setVisible(true);
    tapAt(Vec2(360, 240));
    EXPECT_EQ(mOwner.mLog, "pressed@5 ");
}

TEST_F(ButtonsTest, ButtonsTakeOnlyTheTouchesOnTheirOwnBoxes)
{
    Backdrop backdrop;
    // The backdrop's count rises only when no button has claimed the touch first. It is a local
    // object, so it must leave the dispatcher before the test returns.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&backdrop, nullptr, 0, true);
    for (int i = 0; i < 20; ++i) {
        // The row runs from x = 40 to 40 + 32 × 19 = 648, so the tap at y = 400 is far above it
        // and the one at (40, 100) hits the first button.
        addButton(Vec2(40 + 32 * i, 100), 0.3f);
    }
    tapAt(Vec2(360, 400));
    EXPECT_EQ(backdrop.mTouches, 1);
    EXPECT_EQ(mOwner.mLog, "");
    tapAt(Vec2(40, 100));
    EXPECT_EQ(backdrop.mTouches, 1);
    EXPECT_EQ(mOwner.mLog, "pressed@3 ");
    Director::getInstance()->getTouchDispatcher()->removeDelegate(&backdrop);
}

TEST_F(ButtonsTest, AllButtonsShareOneTouchReceiverThatGoesWithTheLastOfThem)
{
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    const TouchDelegate* router = ButtonBase::touchReceiver();
    std::vector<ButtonItem*> buttons;
    for (int i = 0; i < 20; ++i) {
        buttons.push_back(addButton(Vec2(40 + 32 * i, 100), 0.3f));
        // The cast serves only to compare addresses: a button must not be registered itself, since
        // the shared receiver passes touches on to it.
        EXPECT_FALSE(dispatcher->isRegistered(reinterpret_cast<const TouchDelegate*>(buttons.back())));
    }
    EXPECT_TRUE(dispatcher->isRegistered(router));
    for (ButtonItem* button : buttons) {
        button->removeFromParent();
        // The receiver stays registered through the first 19 removals and must go at the 20th. The
        // removed button's pointer is only compared here, not followed.
        EXPECT_EQ(dispatcher->isRegistered(router), button != buttons.back());
    }
}

TEST_F(ButtonsTest, OfTwoOverlappingButtonsTheOneDrawnOnTopTakesTheTap)
{
    Owner under;
    ButtonItem* first = addButton(Vec2(200, 200));
    first->setCallback(&under, callfunc_selector(Owner::pressed));
    // Added later with no z order given, this one is drawn over the first; x = 205 lies on both.
    addButton(Vec2(210, 200));
    tapAt(Vec2(205, 200));
    EXPECT_EQ(under.mLog, "");
    EXPECT_EQ(mOwner.mLog, "pressed@1 ");

    // Raising the first button must move the tap to it without adding it again, so the current
    // drawing order decides.
    first->setZOrder(1);
    tapAt(Vec2(205, 200));
    EXPECT_EQ(under.mLog, "pressed@3 ");
    EXPECT_EQ(mOwner.mLog, "pressed@1 ") << "the button now drawn below gets nothing";
}

TEST_F(ButtonsTest, AFlippedButtonKeepsItsSizeAndAPlacedButtonIsCentredOnItsPosition)
{
    ButtonItem* button = addButton(Vec2(300, 200), 2);
    const Size size = button->getContentSize();
    button->setFlipX(true);
    EXPECT_EQ(button->getContentSize(), size);
    // The content size leaves the scale out and the bounding box includes it, so only the box is
    // twice as wide.
    const Rect box = button->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), 300);
    EXPECT_FLOAT_EQ(box.getMidY(), 200);
    EXPECT_FLOAT_EQ(box.size.width, size.width * 2);
}

TEST_F(ButtonsTest, TheToggleClicksAfterItsCallBackAndTheButtonBefore)
{
    SoundSwitch soundSwitch;
    ButtonItem* button = addButton(Vec2(200, 240));
    button->setCallback(&soundSwitch, callfunc_selector(SoundSwitch::pressed));
    OnOffButton* toggle = OnOffButton::create("Buttons-sound-on.png", "Buttons-sound-off.png");
    toggle->setPosition(Vec2(500, 240));
    toggle->setCallback(&soundSwitch, callfunc_selector(SoundSwitch::pressed));
    scene()->addChild(toggle);

    // The button has clicked before its call-back turns the sound off, so the click is heard. The
    // toggle calls first, finds the sound off and stays silent.
    tap(button);
    EXPECT_EQ(sounds(), "playEffect tp.mp3\n");
    // The first call-back left the sound off; unless it is on again, the toggle's silence would
    // say nothing about its order.
    prefs().sound = true;
    tap(toggle);
    EXPECT_EQ(sounds(), "");
    // A tap does not flip the toggle's own state; that is left to setState.
    EXPECT_TRUE(toggle->getState());
}

TEST_F(ButtonsTest, OnlySetStateChangesTheTogglesPicture)
{
    OnOffButton* toggle = OnOffButton::create("Buttons-sound-on.png", "Buttons-sound-off.png");
    toggle->setPosition(Vec2(360, 240));
    scene()->addChild(toggle);
    // addImage hands back the texture already cached for a name, so comparing pointers tells which
    // picture is shown.
    Texture2D* on = TextureCache::getInstance()->addImage("Buttons-sound-on.png");
    Texture2D* off = TextureCache::getInstance()->addImage("Buttons-sound-off.png");
    auto* sprite = static_cast<Sprite*>(toggle->getChildren().front());
    EXPECT_EQ(sprite->getTexture(), on);
    tap(toggle);
    frames(12);
    EXPECT_EQ(sprite->getTexture(), on);
    EXPECT_EQ(sounds(), "playEffect tp.mp3\n");
    EXPECT_FLOAT_EQ(toggle->getScale(), 1);
    toggle->setState(false);
    EXPECT_EQ(sprite->getTexture(), off);
    // Setting the same state twice must not flip the picture back.
    toggle->setState(false);
    EXPECT_EQ(sprite->getTexture(), off);
    toggle->setState(true);
    EXPECT_EQ(sprite->getTexture(), on);
}

TEST_F(ButtonsTest, TheContinueButtonTellsItsOwnerOnlyWhenItsSpringHasEnded)
{
    ContinueButton* button = ContinueButton::create(&mOwner, menu_selector(Owner::pressedBy));
    button->setPosition(Vec2(360, 240));
    scene()->addChild(button);
    touchDown(Vec2(360, 240));
    touchUp(Vec2(360, 240));
    EXPECT_EQ(sounds(), "playEffect tp.mp3\n");
    EXPECT_FLOAT_EQ(button->getScale(), 1.15f);
    // 0.2 s is the twelfth frame after the press.
    frames(11);
    EXPECT_EQ(mOwner.mLog, "");
    frames(1);
    // The call-back runs inside the twelfth frame, when eleven are finished, hence 11. A
    // ButtonItem would have called at the release.
    EXPECT_EQ(mOwner.mLog, "pressed@11 ");
    EXPECT_EQ(mOwner.mSender, button);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
}

TEST_F(ButtonsTest, ASecondContinuePressRestartsTheSpringFromTheScaleItHadThen)
{
    ContinueButton* button = ContinueButton::create(&mOwner, menu_selector(Owner::pressedBy));
    button->setPosition(Vec2(360, 240));
    scene()->addChild(button);
    touchDown(Vec2(360, 240));
    touchUp(Vec2(360, 240));
    frames(2);
    const float scaleThen = button->getScale();
    EXPECT_GT(scaleThen, 1);
    EXPECT_LT(scaleThen, 1.15f);
    touchDown(Vec2(360, 240));
    touchUp(Vec2(360, 240));
    frames(11);
    EXPECT_EQ(mOwner.mLog, "");
    frames(1);
    // Two frames before the second press and eleven after it make 13.
    EXPECT_EQ(mOwner.mLog, "pressed@13 ");
    // Unlike ButtonItem, this button comes to rest at the scale it had when pressed again, not at
    // 1.
    EXPECT_FLOAT_EQ(button->getScale(), scaleThen);
    // Thirty more frames give a late call-back from the first press time to show itself; the two
    // presses must still make one call.
    frames(30);
    EXPECT_EQ(mOwner.mLog, "pressed@13 ");
}

TEST_F(ButtonsTest, TheContinueButtonBlinksEveryHalfSecond)
{
    ContinueButton* button = ContinueButton::create(&mOwner, menu_selector(Owner::pressedBy));
    scene()->addChild(button);
    Texture2D* first = TextureCache::getInstance()->addImage("continue_ctrl1.png");
    Texture2D* second = TextureCache::getInstance()->addImage("continue_ctrl2.png");
    auto* sprite = static_cast<Sprite*>(button->getChildren().front());
    EXPECT_EQ(sprite->getTexture(), first);
    std::string changes;
    Texture2D* shown = first;
    for (int frame = 1; frame <= 120; ++frame) {
        frames(1);
        if (sprite->getTexture() != shown) {
            shown = sprite->getTexture();
            // A change is noted as frame:picture, with ? for a texture that is neither of the two.
            // Half a second is 30 frames, so 120 frames hold four changes, beginning with picture
            // 2 at frame 30.
            changes += std::to_string(frame) + (shown == first ? ":1 " : shown == second ? ":2 " : ":? ");
        }
    }
    EXPECT_EQ(changes, "30:2 60:1 90:2 120:1 ");
}
