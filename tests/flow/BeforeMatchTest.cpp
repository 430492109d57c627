/*
 * Drives the before-match screen with counted frames, taps and the back key, and checks what it
 * shows, what it writes to the preferences and which scene it asks for next. The preferences are
 * the state that test and screen share, so a case that depends on them fills them before start()
 * builds and runs the screen. Nodes are then found by tag path. Frame counts stand for time: the
 * arrow replaces the spinner about 60 frames in, and the match is asked for about as long after
 * leaving begins.
 */
#include "flow/BeforeMatch.h"

#include "core/ChampRound.h"
#include "core/SceneId.h"
#include "stage/scene/Sprite.h"
#include "tests/flow/FlowTest.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"
#include "ui/Shop.h"

using namespace stage;

namespace {

// Builds the path from the screen's tag to one of its children, in the form nodeAt, textAt and tap
// take.
std::string beforeMatchAt(int tag)
{
    return std::to_string(kSceneIdBeforeMatch) + "/" + std::to_string(tag);
}

class BeforeMatchTest : public FlowTest {
protected:
    /// A match in the second period at 1–2, as a user leaves it.
    static void matchUnderWay()
    {
        // These values differ from those of a fresh match (period 1, no goals, timer 1200), so
        // both a reset and a missing reset show up. The totals agree with the per-period goals,
        // whose index starts at 0: one goal in the first period, two in the second.
        Preferences& p = prefs();
        p.periodNum = 2;
        p.periodTimer = 640;
        p.team1Goals = p.team1GoalsInPeriod[0] = 1;
        p.team2Goals = p.team2GoalsInPeriod[1] = 2;
        p.team1Shots = 7;
    }
    // The cast is unchecked, so this holds only while the path leads to a BeforeMatch: call it
    // after start().
    static BeforeMatch* screen() { return static_cast<BeforeMatch*>(nodeAt(std::to_string(kSceneIdBeforeMatch))); }
    static Shop* shop() { return static_cast<Shop*>(nodeAt(beforeMatchAt(BeforeMatch::kTagShop))); }
};

} // namespace

TEST_F(BeforeMatchTest, NamesTheRoundAndTheTeamsAndIsRecorded)
{
    const struct {
        int round;
        const char* name;
    } cases[] = {{kChampRoundQualification, "Group stage"}, {kChampRoundQuarterfinal, "Quarter-final"},
                 {kChampRoundSemifinal, "Semi-final"},       {kChampRoundFinal, "Final"},
                 {kChampRoundBronze, "Bronze game"},         {kChampRoundNone, ""}};
    for (const auto& c : cases) {
        for (const bool newMatch : {true, false}) {
            SCOPED_TRACE(std::to_string(c.round) + (newMatch ? " new" : " resumed"));
            prefs().champRound = c.round;
            // Set to another scene each time; otherwise the id left by the previous case would
            // satisfy the check below even if the screen wrote nothing.
            prefs().sceneID = kSceneIdMatch;
            start(BeforeMatch::scene(newMatch));
            EXPECT_EQ(prefs().sceneID, kSceneIdBeforeMatch);
            EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getTag(), kSceneIdBeforeMatch);
            EXPECT_EQ(textAt(beforeMatchAt(BeforeMatch::kTagRoundName)), c.name);
            // The codes follow from the teams 0 and 3 that the fixture's SetUp puts in the
            // preferences.
            EXPECT_EQ(textAt(beforeMatchAt(BeforeMatch::kTagUserCode)), "CAN");
            EXPECT_EQ(textAt(beforeMatchAt(BeforeMatch::kTagOpponentCode)), "GER");
        }
    }
}

TEST_F(BeforeMatchTest, TheFlagsSitOnTheCardsEdgesAndTheContinueArrowComesAfterASecond)
{
    prefs().champRound = kChampRoundSemifinal;
    // Three shapes of window, 3:2, 16:9 and 4:3, so positions that suit just one of them fail.
    for (const auto& [width, height] : {std::pair{720, 480}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        setWindowSize(width, height);
        start(BeforeMatch::scene(true));
        // Card and flags are children of the same node, so the card's box and the flags' positions
        // can be compared directly.
        const Rect card = nodeAt(beforeMatchAt(BeforeMatch::kTagCard))->getBoundingBox();
        const Node* user = nodeAt(beforeMatchAt(BeforeMatch::kTagUserFlag));
        const Node* opponent = nodeAt(beforeMatchAt(BeforeMatch::kTagOpponentFlag));
        EXPECT_FLOAT_EQ(user->getPositionX(), card.getMinX());
        EXPECT_FLOAT_EQ(opponent->getPositionX(), card.getMaxX());
        EXPECT_FLOAT_EQ(user->getPositionY(), card.getMidY());
        // The codes sit between their flag and the card's middle.
        const Node* userCode = nodeAt(beforeMatchAt(BeforeMatch::kTagUserCode));
        EXPECT_GT(userCode->getBoundingBox().getMinX(), user->getBoundingBox().getMaxX());
        EXPECT_LT(userCode->getBoundingBox().getMaxX(), card.getMidX());

        // Germany's flag: black over red over gold, drawn on the card's right edge.
        runFrames(1);
        const Rect flag = opponent->getBoundingBox();
        // Heights grow upwards, so this is a quarter of the way down, inside the top third: a flag
        // 40 high with its top at 100 is read at 90, and black reaches down to about 86.7. The box
        // goes to getPixel unscaled, unlike in pixelAt, because positions here are already window
        // pixels.
        const Color4B top = backend().getPixel(int(flag.getMidX()), int(flag.getMaxY() - flag.size.height * 0.25f));
        const Color4B middle = backend().getPixel(int(flag.getMidX()), int(flag.getMidY()));
        EXPECT_LT(top.r + top.g + top.b, 150);
        EXPECT_GT(middle.r, 150);
        // Low green tells red from the gold stripe, which would also pass the check on red.
        EXPECT_LT(middle.g, 80);

        const Node* spinner = nodeAt(beforeMatchAt(BeforeMatch::kTagSpinner));
        const Node* arrow = nodeAt(beforeMatchAt(BeforeMatch::kTagContinue));
        // The round's ribbon ends before the corner where the spinner and then the arrow stand.
        const Rect ribbon = nodeAt(beforeMatchAt(BeforeMatch::kTagRoundBand))->getBoundingBox();
        EXPECT_FALSE(ribbon.intersectsRect(arrow->getBoundingBox()));
        EXPECT_FALSE(ribbon.intersectsRect(spinner->getBoundingBox()));
        EXPECT_GT(ribbon.getMinX(), 0);
        EXPECT_NEAR(ribbon.getMidX(), width / 2.0f, 0.5f);
        EXPECT_TRUE(shown(spinner));
        EXPECT_FALSE(shown(arrow));
        runFrames(60);
        EXPECT_FALSE(shown(spinner));
        EXPECT_TRUE(shown(arrow));
        // The wait brings the arrow but does not lead on by itself.
        EXPECT_FALSE(screen()->isLeaving());
    }
}

TEST_F(BeforeMatchTest, EachIndicatorOpensTheShopAtItsPage)
{
    const struct {
        int tag;
        int page;
    } cases[] = {{BeforeMatch::kTagCoins, 0},
                 {BeforeMatch::kTagVideo, 1},
                 {BeforeMatch::kTagStick, 2},
                 {BeforeMatch::kTagPads, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        start(BeforeMatch::scene(true));
        runFrames(61);
        // Empties the journal, so that the comparison below sees just the sounds made from the tap
        // on.
        audioJournal();
        ASSERT_TRUE(tap(beforeMatchAt(c.tag)));
        runFrames(20);
        EXPECT_EQ(shop()->getPage(), c.page);
        EXPECT_TRUE(shown(shop()));
        EXPECT_TRUE(shown(nodeAt(beforeMatchAt(BeforeMatch::kTagOverlay))));
        EXPECT_EQ(audioJournal(), kClick);
        // The shop's own close button closes it and the dimming with it.
        tapNode(shop()->getCloseButton());
        // Time for the closing animation: shown() counts a node as drawn until it, or a parent, is
        // invisible or scaled to zero.
        runFrames(20);
        EXPECT_FALSE(shown(shop()));
        EXPECT_FALSE(shown(nodeAt(beforeMatchAt(BeforeMatch::kTagOverlay))));
    }
}

TEST_F(BeforeMatchTest, ContinuingStartsTheMatchASecondLaterAndResetsOnlyANewOne)
{
    enum How { kArrow, kBackKeyAtOnce, kBackKeyWithTheShopOpen };
    const struct {
        const char* what;
        bool newMatch;
        How how;
    } cases[] = {
        {"new match, arrow", true, kArrow},
        {"resumed match, arrow", false, kArrow},
        {"new match, back key in the first second", true, kBackKeyAtOnce},
        {"resumed match, back key with the shop open", false, kBackKeyWithTheShopOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().champRound = kChampRoundQuarterfinal;
        // Filled again for each case, because a new match wipes the record.
        matchUnderWay();
        // A copy taken before the screen starts, so whatever the screen changes shows up as a
        // difference.
        const Preferences saved = prefs();
        start(BeforeMatch::scene(c.newMatch));
        // A fresh log for each case: asked() also accepts the director's null-scene message, and
        // one from an earlier case must not count.
        stage::test::LogLines log;
        switch (c.how) {
        case kArrow:
            runFrames(61);
            ASSERT_TRUE(tap(beforeMatchAt(BeforeMatch::kTagContinue)));
            // The arrow tells the screen when its spring is over.
            runFrames(13);
            break;
        case kBackKeyAtOnce:
            // Well before the arrow appears, so the back key has to lead on without it.
            runFrames(10);
            pressBack();
            break;
        case kBackKeyWithTheShopOpen:
            runFrames(61);
            screen()->openShop(2);
            runFrames(20);
            // The first closes the shop, as in every menu; the next leads on.
            pressBack();
            // The dimming is gone a frame after the key, while the shop itself gets 20 more frames
            // to close.
            EXPECT_FALSE(shown(nodeAt(beforeMatchAt(BeforeMatch::kTagOverlay))));
            EXPECT_FALSE(screen()->isLeaving());
            runFrames(20);
            EXPECT_FALSE(shown(shop()));
            pressBack();
            break;
        }
        ASSERT_TRUE(screen()->isLeaving());
        EXPECT_TRUE(shown(nodeAt(beforeMatchAt(BeforeMatch::kTagSpinner))));
        EXPECT_FALSE(shown(nodeAt(beforeMatchAt(BeforeMatch::kTagContinue))));
        if (c.newMatch) {
            // The reset is checked while the screen is still leaving, before the match is asked
            // for.
            EXPECT_EQ(prefs().periodNum, 1);
            EXPECT_EQ(prefs().team1Goals, 0);
            EXPECT_EQ(prefs().periodTimer, 1200.0f);
        } else {
            // A resumed match keeps its record; the screen only writes its own scene id.
            Preferences expected = saved;
            expected.sceneID = kSceneIdBeforeMatch;
            // Comparing the whole record also catches a change to fields not named here, such as
            // the shots or the period timer.
            EXPECT_TRUE(prefs() == expected);
        }
        // Brackets the one-second delay: nothing may be asked for after 55 frames, and the request
        // must have come after 65. The margin absorbs the different starts, since pressBack has
        // already run one frame and the arrow's spring ends somewhere within its 13.
        runFrames(55);
        EXPECT_FALSE(asked(log, kSceneIdMatch));
        runFrames(10);
        EXPECT_TRUE(asked(log, kSceneIdMatch));
        // The match now plays on: it must not run into the next case's record.
        stage::Director::getInstance()->reset();
    }
}
