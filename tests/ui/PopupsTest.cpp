/*
 * Puts the hint box, the bubbles, the dimming and the fireworks on a test screen and checks
 * positions, text scales, pixels and callback logs after counted frames, 60 to a second. The hint
 * box slides between a hidden and a shown position, and its static isAnimating() stays true while
 * the box rests on screen, so the tests check flag and position separately. Callback entries carry
 * a frame number counted from 0 and end in a space, which lets a test prove both the moment and
 * the number of calls.
 */
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Sprite.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/DimmNode.h"
#include "ui/FireWorkParticles.h"
#include "ui/HintBox.h"
#include "ui/ScoreBubble.h"
#include "ui/SpeechBubble.h"

#include <cmath>

using namespace stage;
using namespace uitest;

namespace {

class PopupsTest : public UiTest {
protected:
    static Label* labelOf(Node* node)
    {
        for (Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) {
                return label;
            }
        }
        return nullptr;
    }
};

// The texts the screens show in bubbles and hint boxes, short and long.
const char* const kBubbleKeys[] = {"LOC_DEFEND_NOW", "LOC_ATTACK_NOW", "LOC_MAIN_TEXT_ABOUT"};
// These are tried in turn on one hint box per language, so a text must also fit after a longer or
// shorter one has been there.
const char* const kHintKeys[] = {"LOC_ERROR_LOADING_VIDEO_AD", "LOC_HINT_NOT_ENOUGH_COINS_STICK",
                                 "LOC_HINT_NOT_ENOUGH_COINS_PADS", "LOC_STORE_NOT_AVAILABLE", "LOC_RATEME_TEXT"};

} // namespace

TEST_F(PopupsTest, TheHintBoxSpansTheTopRightAndWaitsJustRightOfTheScreen)
{
    startScreen(1200, 800);
    const float fx = 1200.0f / 720, fy = 800.0f / 480;
    HintBox* hint = HintBox::create(300, fy * 405);
    scene()->addChild(hint);
    // The layout is 720 × 480 units, stretched here by 5/3 both ways. The box reaches from x = 300
    // to 5/3 × 719, about 898.3 wide, and from y = 5/3 × 405 to 5/3 × 479, about 123.3 high.
    const float width = fx * 719 - 300, height = fy * 479 - fy * 405;
    EXPECT_FLOAT_EQ(hint->getContentSize().width, width);
    EXPECT_FLOAT_EQ(hint->getContentSize().height, height);
    EXPECT_FLOAT_EQ(hint->getScale(), 1);
    // Hidden: the left edge on the right border, the top edge at fy × 479.
    Rect box = hint->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), fx * 720, 1e-3);
    EXPECT_NEAR(box.getMaxY(), fy * 479, 1e-3);
    EXPECT_FALSE(HintBox::isAnimating());

    // A delay of 0 means no automatic hide: the box is in place after the 30-frame slide and still
    // there 600 frames later, with the flag set.
    hint->animateShow(0);
    EXPECT_TRUE(HintBox::isAnimating());
    frames(30);
    box = hint->getBoundingBox();
    EXPECT_NEAR(box.getMaxX(), fx * 719, 1e-3);
    EXPECT_NEAR(box.getMaxY(), fy * 479, 1e-3);
    frames(600);
    EXPECT_NEAR(hint->getBoundingBox().getMaxX(), fx * 719, 1e-3);
    EXPECT_TRUE(HintBox::isAnimating());
    // The strip's picture is drawn over the whole box: its middle is lit.
    Color4B middle = backend().getPixel(int(box.getMidX()), int(box.getMidY()));
    EXPECT_GT(int(middle.b), 100);
}

TEST_F(PopupsTest, AnAutomaticHideSlidesOutAfterTheDelayAndCallsBackOnce)
{
    HintBox* hint = HintBox::create(200, 405);
    scene()->addChild(hint);
    Owner owner;
    hint->setAutohideCallback(&owner, callfunc_selector(Owner::pressed));
    hint->animateShow(2);
    // 0.5 s slide, 2 s shown, then the hide begins.
    frames(30 + 119);
    EXPECT_TRUE(HintBox::isAnimating());
    EXPECT_EQ(hint->getPosition(), hint->getShownPosition());
    // The flag drops when the hide begins, at frame 150, although the box is still on screen and
    // the callback is yet to come.
    frames(1);
    EXPECT_FALSE(HintBox::isAnimating());
    frames(29);
    EXPECT_EQ(owner.mLog, "");
    // Slide in, wait and slide out take 30 + 120 + 30 = 180 frames; the 180th has number 179. The
    // 300 frames after it would reveal a second call.
    frames(1);
    EXPECT_EQ(owner.mLog, "pressed@179 ");
    EXPECT_EQ(hint->getPosition(), hint->getHiddenPosition());
    frames(300);
    EXPECT_EQ(owner.mLog, "pressed@179 ");
}

TEST_F(PopupsTest, ASecondShowJumpsOutFirstAndAHideByHandCancelsThePendingOne)
{
    HintBox* hint = HintBox::create(200, 405);
    scene()->addChild(hint);
    Owner owner;
    hint->setAutohideCallback(&owner, callfunc_selector(Owner::pressed));
    hint->animateShow(2);
    frames(40);
    // Shown again while it rests on screen, the box jumps to the hidden position at once, and the
    // slide in starts over from there.
    hint->animateShow(2);
    EXPECT_EQ(hint->getPosition(), hint->getHiddenPosition());
    frames(10);
    // The hide by hand starts at frame 50 in the middle of the slide and takes 30 frames, so the
    // callback is logged at 79. The 400 frames run past the times at which both automatic hides
    // were due, and the log still holds one entry.
    hint->animateHide();
    frames(400);
    EXPECT_EQ(owner.mLog, "pressed@79 ");
    hint->animateShow(0);
    frames(10);
    // hide() moves the box without an animation and leaves the flag as animateShow(0) set it, so a
    // hidden box can still count as animating.
    hint->hide();
    EXPECT_EQ(hint->getPosition(), hint->getHiddenPosition());
    EXPECT_TRUE(HintBox::isAnimating());
}

TEST_F(PopupsTest, HintTextsShrinkTo90PercentOfTheBoxAndNeverGrow)
{
    HintBox* hint = HintBox::create(200, 405);
    scene()->addChild(hint);
    Label* label = labelOf(hint);
    hint->setText("OK");
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    hint->setText("A text far too long for a strip at the top of the screen, by any measure at all");
    const Size box = hint->getContentSize();
    EXPECT_LT(label->getScale(), 1);
    // The label's content size is unscaled, so it is multiplied by the scale before it is
    // compared; the small allowance covers rounding of floats.
    EXPECT_LE(label->getContentSize().width * label->getScale(), box.width * 0.9f + 1e-3);
    EXPECT_LE(label->getContentSize().height * label->getScale(), box.height * 0.9f + 1e-3);
    hint->setBoxSize(Size(box.width * 2, box.height));
    EXPECT_GT(label->getScale(), 0);
    EXPECT_LE(label->getContentSize().width * label->getScale(), box.width * 2 * 0.9f + 1e-3);
}

TEST_F(PopupsTest, BubbleAndHintTextsFitInEveryLanguage)
{
    for (int language : {1, 2, 3}) {
        // The language has to be set before the texts are fetched, as the bubble receives a
        // finished string and not a key.
        useLanguage(language);
        for (const char* key : kBubbleKeys) {
            SCOPED_TRACE(std::string(Localizer::getLanguageSettings()) + " " + key);
            SpeechBubble* bubble = SpeechBubble::create(Localizer::instance()->get(key));
            Label* label = labelOf(bubble);
            const Size picture = bubble->getContentSize();
            const Size text(label->getContentSize().width * label->getScale(),
                            label->getContentSize().height * label->getScale());
            // Filled to 90 % in one direction, within 90 % in the other.
            EXPECT_LE(text.width, picture.width * 0.9f + 1e-2);
            EXPECT_LE(text.height, picture.height * 0.9f + 1e-2);
            // The bubble's text scale is the smaller of two ratios. With a picture of 200 × 100
            // and a text of 90 × 10 they are 180 / 90 = 2 and 90 / 10 = 9; at 2 the text fills the
            // width and stays 20 high.
            EXPECT_TRUE(std::fabs(text.width - picture.width * 0.9f) < 1e-2 ||
                        std::fabs(text.height - picture.height * 0.9f) < 1e-2);
        }
        HintBox* hint = HintBox::create(200, 405);
        for (const char* key : kHintKeys) {
            SCOPED_TRACE(std::string(Localizer::getLanguageSettings()) + " " + key);
            hint->setText(Localizer::instance()->get(key));
            Label* label = labelOf(hint);
            EXPECT_LE(label->getContentSize().width * label->getScale(), hint->getContentSize().width * 0.9f + 1e-2);
        }
    }
}

TEST_F(PopupsTest, AFlippedBubbleMirrorsItsPictureOnly)
{
    SpeechBubble* bubble = SpeechBubble::create("Hi");
    const float scale = labelOf(bubble)->getScale();
    // Unlike the hint box, a bubble enlarges a short text to fill its picture.
    EXPECT_GT(scale, 1);
    bubble->setFlipX(true);
    bubble->setFlipY(true);
    auto* picture = static_cast<Sprite*>(bubble->getChildren().front());
    EXPECT_TRUE(picture->isFlipX());
    EXPECT_TRUE(picture->isFlipY());
    EXPECT_FLOAT_EQ(labelOf(bubble)->getScale(), scale);
    // A mirrored label would have a negative scale and unreadable text, so the flip has to stay on
    // the picture.
    EXPECT_GT(labelOf(bubble)->getScaleX(), 0);
    bubble->setInfoText("A much longer text than before");
    EXPECT_LT(labelOf(bubble)->getScale(), scale);
    EXPECT_EQ(bubble->getInfoText(), "A much longer text than before");
}

TEST_F(PopupsTest, TheScoreBubbleCountsToItsTargetInAboutASecondAndCallsBackOnce)
{
    struct Case {
        int target;
        int countFrames;
    };
    for (const Case& c : {Case{0, 1}, Case{7, 60}, Case{20, 60}}) {
        SCOPED_TRACE(c.target);
        ScoreBubble* bubble = ScoreBubble::create(c.target);
        scene()->addChild(bubble);
        Owner owner;
        bubble->setCallback(&owner, callfunc_selector(Owner::pressed));
        EXPECT_EQ(bubble->getShownText(), "0");
        bubble->animate();
        // The count's first step comes 0.5 s (30 frames) after the start.
        frames(29);
        EXPECT_EQ(bubble->getShownText(), "0");
        std::string shown;
        int counted = 0;
        // The first pass runs frame 30, where the counting starts, so a target of 0 is done with
        // one frame counted. The bound of 200 ends the loop if the callback does not come.
        while (owner.mLog.empty() && counted < 200) {
            frames(1);
            ++counted;
            shown += bubble->getShownText() + " ";
        }
        // Sums of thirds in single precision may need one step more.
        EXPECT_NEAR(counted, c.countFrames, c.target ? 1 : 0);
        EXPECT_EQ(bubble->getShownText(), std::to_string(c.target));
        if (c.target == 7) {
            // 7/60 a frame: the first whole coin after nine frames.
            EXPECT_EQ(shown.substr(0, 18), "0 0 0 0 0 0 0 0 1 ");
        }
        frames(120);
        // The first space is also the last character, so the log holds a single entry even after
        // 120 more frames.
        EXPECT_EQ(owner.mLog.find(' '), owner.mLog.size() - 1);
        // Removed while owner still exists, because the bubble was given a pointer to it.
        bubble->removeFromParent();
    }
}

TEST_F(PopupsTest, TheScoreBubbleIsAsBigAsItsTargetAndRightAligned)
{
    ScoreBubble* bubble = ScoreBubble::create(120);
    auto* label = static_cast<LabelBMFont*>(bubble->getChildren().front());
    // The size is taken before the count starts and compared after it: room for "120" is reserved
    // from the beginning, so the bubble does not widen as digits are added.
    const Size size = bubble->getContentSize();
    EXPECT_GT(size.width, label->getContentSize().width);
    bubble->setPosition(Vec2(300, 200));
    scene()->addChild(bubble);
    bubble->animate();
    frames(200);
    EXPECT_EQ(bubble->getContentSize(), size);
    EXPECT_FLOAT_EQ(bubble->getBoundingBox().getMaxX(), 300);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
}

TEST_F(PopupsTest, TheDimmingCoversTheWholeWindowWhereverItIs)
{
    Node* parent = Node::create();
    parent->setPosition(Vec2(500, 400));
    parent->setScale(0.25f);
    parent->setRotation(30);
    scene()->addChild(parent);
    // Under this parent a node of window size would shrink to 180 × 120, turned and off centre.
    // The dimming has to undo that whole transform to reach the corners tested below; half-opaque
    // red over black gives about 128.
    parent->addChild(DimmNode::create(Color4F{1, 0, 0, 0.5f}));
    frames(1);
    for (Vec2 at : {Vec2(0, 0), Vec2(719, 479), Vec2(10, 470), Vec2(360, 240)}) {
        Color4B pixel = backend().getPixel(int(at.x), int(at.y));
        EXPECT_NEAR(pixel.r, 128, 2) << at.x << "," << at.y;
        EXPECT_EQ(pixel.g, 0);
    }
}

TEST_F(PopupsTest, FireworksStandAtBothBordersAndFireInwards)
{
    // With the node at x = 720 on a screen 1440 wide, child positions of -720 and 720 are the two
    // borders. Angles 70 and 110 mirror each other about the vertical, as 180 - 70 = 110.
    startScreen(1440, 480);
    FireWorkParticles* fireworks = FireWorkParticles::create();
    fireworks->setPosition(Vec2(720, 0));
    scene()->addChild(fireworks);
    ASSERT_EQ(fireworks->getChildrenCount(), 2u);
    auto* left = static_cast<ParticleSystem*>(fireworks->getChildren()[0]);
    auto* right = static_cast<ParticleSystem*>(fireworks->getChildren()[1]);
    EXPECT_FLOAT_EQ(left->getPositionX(), -720);
    EXPECT_FLOAT_EQ(right->getPositionX(), 720);
    EXPECT_FLOAT_EQ(left->getAngle(), 70);
    EXPECT_FLOAT_EQ(right->getAngle(), 110);
    EXPECT_FLOAT_EQ(left->getScale(), 1);
    // After 20 seconds both particle systems have removed themselves, while the node that held
    // them stays in the scene.
    frames(60 * 20);
    EXPECT_EQ(fireworks->getChildrenCount(), 0u);
    EXPECT_EQ(fireworks->getParent(), scene());
}
