#include "menus/MenuHowtoplay.h"

#include "menus/HowtoItem.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "tests/menus/MenuScreenTest.h"
#include "ui/ButtonItem.h"

#include <algorithm>
#include <cmath>

using namespace stage;
using menutest::MenuScreenTest;

namespace {

class MenuHowtoplayTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        useLanguage(kUiLanguageFinnish);
    }

    MenuHowtoplay* showHowto(int frames = 1)
    {
        show(MenuHowtoplay::scene(), frames);
        return runningScreen<MenuHowtoplay>();
    }
    static std::vector<HowtoItem*> strips(const MenuHowtoplay* howto)
    {
        return {howto->getCtrlLeftItem(), howto->getCtrlRightItem(), howto->getTouchToShotItem()};
    }
    /// Whether each strip has left its place off the left edge ("1") or not ("0").
    static std::string moved(const MenuHowtoplay* howto)
    {
        std::string marks;
        for (const HowtoItem* strip : strips(howto)) {
            marks += strip->getPositionX() > howto->leftOutX(strip) + 0.01f ? "1" : "0";
        }
        return marks;
    }
};

TEST_F(MenuHowtoplayTest, EveryExplanationIsDrawnAtTheScaleOfTheOneThatNeedsTheSmallest)
{
    for (Vec2 window : {Vec2(720, 480), Vec2(1200, 800), Vec2(1280, 720)}) {
        SCOPED_TRACE(window.x);
        setWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        // Each strip alone fits its own text.
        float smallest = 10;
        std::vector<float> own;
        for (int type = 0; type < 3; ++type) {
            HowtoItem* alone = HowtoItem::create(static_cast<HowtoItem::HowtoItemType>(type));
            own.push_back(alone->getHowtoTextScale());
            smallest = std::min(smallest, own.back());
        }
        // The texts differ in length: their own scales differ too.
        EXPECT_NE(*std::max_element(own.begin(), own.end()), smallest);
        MenuHowtoplay* howto = showHowto();
        for (const HowtoItem* strip : strips(howto)) {
            EXPECT_FLOAT_EQ(strip->getHowtoTextScale(), smallest);
            // The text stays inside its band.
            const Rect text = strip->getTextLabel()->getBoundingBox();
            EXPECT_LE(text.getMaxX(), strip->getContentSize().width);
            EXPECT_LE(text.size.height, strip->getContentSize().height);
        }
        Director::getInstance()->reset();
    }
}

TEST_F(MenuHowtoplayTest, WithoutTouchOrTiltTheStripsShowTheKeysAndThePassToShootAt)
{
    const struct {
        bool touch;
        bool tilt;
        bool keys;
    } cases[] = {{true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    const char* const touchTexts[] = {"LOC_HOWTO_TO_1", "LOC_HOWTO_TO_2", "LOC_HOWTO_TO_3"};
    const char* const keyTexts[] = {"LOC_HOWTO_KEYS_1", "LOC_HOWTO_KEYS_2", "LOC_HOWTO_KEYS_3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << c.touch << ", tilt " << c.tilt);
        Director::getInstance()->setInputDevices({c.touch, c.tilt});
        MenuHowtoplay* howto = showHowto(60);
        const std::vector<HowtoItem*> all = strips(howto);
        for (int type = 0; type < 3; ++type) {
            const HowtoItem* strip = all[type];
            EXPECT_EQ(strip->getTextLabel()->getString(), text(c.keys ? keyTexts[type] : touchTexts[type]));
            EXPECT_EQ(strip->getDevice()->getChildByTag(HowtoItem::kTagKey) != nullptr, c.keys);
        }
        if (c.keys) {
            // The keys' texts are the game's own in this language, not their keys.
            EXPECT_NE(text(keyTexts[2]), keyTexts[2]);
            // The puck slides in to the space bar, which goes down the moment it arrives.
            Node* space = all[2]->getDevice()->getChildByTag(HowtoItem::kTagKey);
            Node* puck = all[2]->getDevice()->getChildByTag(HowtoItem::kTagPuck);
            ASSERT_NE(puck, nullptr);
            float arrivedAt = -1;
            float closest = 1e9f;
            for (int frame = 0; frame < 90; ++frame) {
                runFrames(1);
                const float spaceLeft = space->getPositionX() - space->getContentSize().width * 0.5f;
                const float gap = spaceLeft - (puck->getPositionX() + puck->getContentSize().width * 0.5f);
                closest = std::min(closest, puck->isVisible() ? gap : closest);
                if (space->getScale() < 0.95f && arrivedAt < 0) {
                    arrivedAt = gap;
                    // Pressed only once the puck has reached it and gone.
                    EXPECT_FALSE(puck->isVisible());
                }
            }
            EXPECT_LT(closest, 2.0f);
            EXPECT_GE(arrivedAt, -1.0f);
        }
        Director::getInstance()->reset();
    }
}

TEST_F(MenuHowtoplayTest, AnUnknownTypeIsTheTouchStripAndAMissingTextShowsItsKey)
{
    HowtoItem* unknown = HowtoItem::create(static_cast<HowtoItem::HowtoItemType>(5));
    EXPECT_EQ(unknown->getTextLabel()->getString(), text("LOC_HOWTO_TO_3"));
    // Without a language file every text is its key, fitted like any other.
    Localizer::release();
    HowtoItem* keyOnly = HowtoItem::create(HowtoItem::kHowtoItemCtrlLeft);
    EXPECT_EQ(keyOnly->getTextLabel()->getString(), "LOC_HOWTO_TO_1");
    EXPECT_LE(keyOnly->getTextLabel()->getBoundingBox().getMaxX(), keyOnly->getContentSize().width);
}

TEST_F(MenuHowtoplayTest, TheStripsStackUnderTheTopFiveUnitsApart)
{
    MenuHowtoplay* howto = showHowto();
    float top = 475;
    for (const HowtoItem* strip : strips(howto)) {
        const Rect box = strip->getBoundingBox();
        EXPECT_NEAR(box.getMaxY(), top, 0.01f);
        top = box.getMinY() - 5;
    }
}

TEST_F(MenuHowtoplayTest, TheStripsSlideInOneAfterTheOther)
{
    // animateShow runs 0.1 s after the screen is built; the strips start 0, 0.132 and 0.396 s
    // after it and arrive 0.4 s after their start.
    struct Step {
        float at;
        const char* moved;
    };
    // A frame or two pass before a started slide shows.
    const Step steps[] = {{0.08f, "000"}, {0.16f, "100"}, {0.22f, "100"}, {0.29f, "110"},
                          {0.48f, "110"}, {0.56f, "111"}};
    MenuHowtoplay* howto = showHowto(0);
    float now = 0;
    for (const Step& step : steps) {
        runFrames(static_cast<int>(std::lround((step.at - now) * 60)));
        now = step.at;
        EXPECT_EQ(moved(howto), step.moved) << "at " << step.at << " s";
    }
    runFrames(framesFor(0.1f + 0.396f + 0.4f - now) + 1);
    for (const HowtoItem* strip : strips(howto)) {
        EXPECT_FLOAT_EQ(strip->getPositionX(), howto->centreX());
    }
}

TEST_F(MenuHowtoplayTest, BackSendsTheStripsOutAndTheMenuComesOnce)
{
    MenuHowtoplay* howto = showHowto(framesFor(1));
    // Back before the last strip has arrived: they jump to the middle and leave.
    tapOn(howto->getBackButton());
    runFrames(5);
    // The middle strip leaves to the right, the others to the left.
    tapOn(howto->getBackButton());
    runFrames(framesFor(0.132f + 0.4f));
    EXPECT_GT(howto->getCtrlRightItem()->getPositionX(), howto->centreX());
    EXPECT_LT(howto->getTouchToShotItem()->getPositionX(), howto->centreX());
    // The menu 0.796 s after the last press.
    runFrames(framesFor(0.796f) - framesFor(0.132f + 0.4f) - 4);
    EXPECT_EQ(runningSceneTag(), kSceneIdHowToPlay);
    runFrames(4);
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);

    // The back key works alike, with its click.
    showHowto(framesFor(1));
    audioJournal();
    backKey();
    EXPECT_EQ(audioJournal(), "playEffect tp.mp3\n");
    runFrames(framesFor(0.796f) + 1);
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
}

} // namespace
