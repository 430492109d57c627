/*
 * Checks the coin, stick, pads and video indicators as nodes on a scene: how their numbers follow
 * the saved values, how they answer a tap and where their parts sit. Values are written straight
 * into prefs(), and the indicators notice them on a poll every 30 frames, so the frame counts in
 * the tests are exact. The helpers rely on the node tree: the plate is an indicator's first child,
 * and the label is found among the plate's children. sounds() hands over what was played since the
 * last call, so each check sees only new sounds.
 */
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/IndicatorVideo.h"

using namespace stage;
using namespace uitest;

namespace {

class IndicatorsTest : public UiTest {
protected:
    // Returns the indicator with its own type, so that a test can create, place and keep it in one
    // expression.
    template <class T>
    T* place(T* indicator, Vec2 at = Vec2(360, 240))
    {
        EXPECT_NE(indicator, nullptr);
        indicator->setPosition(at);
        scene()->addChild(indicator);
        return indicator;
    }

    // The plate, and the label on it.
    static Sprite* plateOf(Indicator* indicator) { return static_cast<Sprite*>(indicator->getChildren().front()); }
    // Icon sprites share the plate with the label, so it is picked by type and not by index; null
    // when the plate has none.
    static Label* labelOf(Indicator* indicator)
    {
        for (Node* child : plateOf(indicator)->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) {
                return label;
            }
        }
        return nullptr;
    }

    // The target of the tap call-backs: it logs each press and keeps the sender.
    Owner mOwner;
};

} // namespace

TEST_F(IndicatorsTest, EachValueIndicatorPollsItsNumberTwiceASecondWithItsSoundOnARiseOnly)
{
    struct Case {
        const char* name;
        Indicator* indicator;
        int* field;
        const char* sound;
    };
    // Set before the indicators are created, because each shows its starting value without waiting
    // for a poll.
    prefs().coins = 100;
    prefs().stick = 3;
    prefs().pads = 4;
    // All three are on the scene together and poll together, so a sound from an indicator whose
    // value did not change would show up in the log too.
    const Case cases[] = {
        {"coins", place(IndicatorCoins::create(nullptr, false, nullptr)), &prefs().coins, "playEffect coins.mp3\n"},
        {"stick", place(IndicatorStick::create(nullptr, nullptr)), &prefs().stick, "playEffect stick.mp3\n"},
        {"pads", place(IndicatorPads::create(nullptr, nullptr)), &prefs().pads, "playEffect stick.mp3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = *c.field;
        EXPECT_EQ(c.indicator->getString(), std::to_string(before));
        // The scale at rest is read from the label, so the checks below hold whatever size an
        // indicator gives its text.
        const float rest = labelOf(c.indicator)->getScale();

        *c.field = before + 2000;
        // One frame short of the poll: the old number must still stand. The next frame completes
        // the 30 and brings number, sound and shrunken label at once.
        frames(29);
        EXPECT_EQ(c.indicator->getString(), std::to_string(before));
        EXPECT_EQ(sounds(), "");
        frames(1);
        EXPECT_EQ(c.indicator->getString(), std::to_string(before + 2000));
        EXPECT_EQ(sounds(), c.sound);
        EXPECT_FLOAT_EQ(labelOf(c.indicator)->getScale(), rest * 0.3f);
        frames(30);
        EXPECT_FLOAT_EQ(labelOf(c.indicator)->getScale(), rest);
        EXPECT_EQ(sounds(), "");

        *c.field = before - 1;
        // A fall, for coins from 2100 to 99: the label springs as before, but silently.
        frames(30);
        EXPECT_EQ(c.indicator->getString(), std::to_string(before - 1));
        EXPECT_EQ(sounds(), "");
        EXPECT_FLOAT_EQ(labelOf(c.indicator)->getScale(), rest * 0.3f);
        frames(30);
        EXPECT_EQ(c.indicator->getValue(), before - 1);
        // A case takes 180 frames in all, six whole polls, so the next one starts at the same
        // point of the poll and its count of 29 holds.
        frames(60);
    }
}

TEST_F(IndicatorsTest, QuickChangesNeverLeaveTheNumberSmall)
{
    IndicatorCoins* coins = place(IndicatorCoins::create(nullptr, false, nullptr));
    const float rest = labelOf(coins)->getScale();
    // Changes come after 31 and 30 frames in turn, so they drift against the 30-frame poll and
    // each spring starts about when the one before it ends. A spring that took a still small label
    // for its resting size would leave the number smaller each time.
    for (int i = 0; i < 6; ++i) {
        prefs().coins += 5;
        frames(i % 2 ? 30 : 31);
    }
    // Two polls without a change let the last spring finish.
    frames(60);
    EXPECT_FLOAT_EQ(labelOf(coins)->getScale(), rest);
}

TEST_F(IndicatorsTest, ATapWithATargetSpringsAndCallsWithTheSender)
{
    IndicatorStick* stick = place(IndicatorStick::create(&mOwner, menu_selector(Owner::pressedBy)));
    // The spring works from the original scale: it peaks at 1.5 * 1.1 = 1.65 and returns to 1.5,
    // not to 1.
    stick->setOriginalScale(1.5f);
    // Began and ended follow each other with no frame between, so the scale is read at its peak
    // and the call-back must already have run.
    Director::getInstance()->dispatchTouchesBegan({{1, Vec2(360, 240)}});
    Director::getInstance()->dispatchTouchesEnded({{1, Vec2(360, 240)}});
    EXPECT_FLOAT_EQ(stick->getScale(), 1.5f * 1.1f);
    EXPECT_EQ(mOwner.mLog, "pressed@0 ");
    EXPECT_EQ(mOwner.mSender, stick);
    // The screen plays the click: the indicator itself is silent.
    EXPECT_EQ(sounds(), "");
    // A fifth of a second at 60 frames a second, enough for the spring to come back.
    frames(12);
    EXPECT_FLOAT_EQ(stick->getScale(), 1.5f);
}

TEST_F(IndicatorsTest, WithoutATargetOrWhileDisabledATapDoesNothing)
{
    // The two stand apart so that a tap on one cannot land on the other.
    IndicatorCoins* idle = place(IndicatorCoins::create(nullptr, false, nullptr), Vec2(200, 240));
    IndicatorVideo* video = place(IndicatorVideo::create(&mOwner, menu_selector(Owner::pressedBy)), Vec2(500, 240));
    video->setEnabled(false);
    tap(idle);
    tap(video);
    EXPECT_EQ(mOwner.mLog, "");
    EXPECT_FLOAT_EQ(idle->getScale(), 1);
    EXPECT_FLOAT_EQ(video->getScale(), 1);
    // The same indicator answers once enabled, so its earlier silence came from being disabled and
    // not from a missing target.
    video->setEnabled(true);
    tap(video);
    EXPECT_EQ(mOwner.mLog, "pressed@5 ");
}

TEST_F(IndicatorsTest, PlatesIconsAndLabelsSitWhereTheLayoutSays)
{
    IndicatorCoins* normal = place(IndicatorCoins::create(nullptr, false, nullptr));
    IndicatorCoins* large = place(IndicatorCoins::create(nullptr, true, nullptr));
    IndicatorPads* pads = place(IndicatorPads::create(nullptr, nullptr));
    IndicatorVideo* video = place(IndicatorVideo::create(nullptr, nullptr));
    // Label positions are in the plate's own coordinates, so they do not depend on where the
    // indicator stands.
    EXPECT_FLOAT_EQ(labelOf(normal)->getPositionX(), 70);
    EXPECT_FLOAT_EQ(labelOf(large)->getPositionX(), 90);
    EXPECT_FLOAT_EQ(labelOf(pads)->getPositionX(), 55);
    EXPECT_EQ(video->getString(), "+40");
    {
        // The count of free coins and a coin after it, a space apart, centred where a label
        // alone stands, inside the plate and no taller than it.
        Label* count = labelOf(video);
        Sprite* plate = plateOf(video);
        auto* coin = static_cast<Sprite*>(plate->getChildren().back());
        // The coin is taken as the plate's last child; stop here if that is the label, since the
        // measurements below would compare it with itself.
        ASSERT_NE(coin, static_cast<Node*>(count));
        const Rect text = count->getBoundingBox();
        const Rect icon = coin->getBoundingBox();
        EXPECT_GT(icon.getMinX(), text.getMaxX());
        EXPECT_LT(icon.getMinX() - text.getMaxX(), text.size.height * 0.3f);
        // The middle of the pair, from the text's left edge to the coin's right edge, falls on 70,
        // the x of the normal coin label.
        EXPECT_NEAR((text.getMinX() + icon.getMaxX()) / 2, 70, 0.5f);
        EXPECT_LE(icon.getMaxX(), plate->getContentSize().width);
        EXPECT_LE(text.size.height, plate->getContentSize().height);
        EXPECT_NEAR(icon.getMidY(), text.getMidY(), 0.5f);
    }
    EXPECT_GT(plateOf(large)->getContentSize().width, plateOf(normal)->getContentSize().width);
    // The casts give the list one element type, which the loop needs to deduce it.
    for (Indicator* indicator : {static_cast<Indicator*>(normal), static_cast<Indicator*>(large),
                                 static_cast<Indicator*>(pads), static_cast<Indicator*>(video)}) {
        Sprite* plate = plateOf(indicator);
        auto* iconBackground = static_cast<Sprite*>(plate->getChildren().front());
        EXPECT_FLOAT_EQ(indicator->getContentSize().width, plate->getContentSize().width);
        // The width comes from the plate but the height from the icon's background, so the
        // indicator's bounding box covers both.
        EXPECT_FLOAT_EQ(indicator->getContentSize().height, iconBackground->getContentSize().height);
        // The icon is flush with the plate's left edge, vertically centred.
        EXPECT_FLOAT_EQ(iconBackground->getBoundingBox().getMinX(), 0);
        EXPECT_FLOAT_EQ(iconBackground->getPositionY(), plate->getContentSize().height * 0.5f);
        EXPECT_FLOAT_EQ(labelOf(indicator)->getPositionY(), plate->getContentSize().height * 0.5f);
        // Centred on its position.
        EXPECT_FLOAT_EQ(indicator->getBoundingBox().getMidX(), 360);
    }
}
