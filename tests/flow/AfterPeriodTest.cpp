/*
 * Plays the break between two periods: round, period and goals are written to the preferences, the
 * scene is started, and the tests follow its table, its stick reminder and the way it leaves.
 * Timing matters throughout. A due reminder comes between 28 and 48 frames after the start, and an
 * accepted continue asks for the next scene 55 to 65 frames later. `iaphint` carries state from
 * one scene to the next: 1 keeps the reminder away, and giving one sets it. Tests about other
 * things therefore set it to 1 first, or the shop would open over the screen.
 */
#include "flow/AfterPeriod.h"

#include "core/ChampRound.h"
#include "core/SceneId.h"
#include "stage/scene/Sprite.h"
#include "tests/flow/FlowTest.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/Shop.h"

#include <array>

using namespace stage;

namespace {

// One level is enough here: table cells, indicators and shop all hang directly under the scene.
std::string afterPeriodAt(int tag)
{
    return std::to_string(kSceneIdAfterPeriod) + "/" + std::to_string(tag);
}

class AfterPeriodTest : public FlowTest {
protected:
    /// The match after `periods` periods, the goals of each period given.
    static void periodsPlayed(int periods, std::array<int, 4> user, std::array<int, 4> opponent)
    {
        // The round is not set here; a test writes `champRound` itself where it matters.
        Preferences& p = prefs();
        p.periodNum = periods;
        p.periodTimer = 0;
        // The totals are summed from the periods, so the table cannot contradict itself: {1, 0, 1,
        // 1} gives 3. They start at zero because the previous case left its own. Goals given for a
        // period not yet played would enter the total too.
        p.team1Goals = p.team2Goals = 0;
        for (int i = 0; i < 4; ++i) {
            p.team1GoalsInPeriod[i] = user[i];
            p.team2GoalsInPeriod[i] = opponent[i];
            p.team1Goals += user[i];
            p.team2Goals += opponent[i];
        }
    }
    static std::string row(int firstTag)
    {
        std::string cells;
        // Four periods and the total, under consecutive tags, joined by single spaces: "1 2 - -
        // 3".
        for (int cell = 0; cell < 5; ++cell) {
            cells += (cell ? " " : "") + textAt(afterPeriodAt(firstTag + cell));
        }
        return cells;
    }
    static AfterPeriod* screen() { return static_cast<AfterPeriod*>(nodeAt(std::to_string(kSceneIdAfterPeriod))); }
    static Shop* shop() { return static_cast<Shop*>(nodeAt(afterPeriodAt(AfterPeriod::kTagShop))); }
    static HintBox* hint() { return static_cast<HintBox*>(nodeAt(afterPeriodAt(AfterPeriod::kTagHintBox))); }
};

} // namespace

TEST_F(AfterPeriodTest, TheTableShowsThePeriodsPlayed)
{
    // A dash stands for a period not played, a 0 for one played without a goal. The fourth column
    // is overtime and keeps its dash after a match of three periods.
    const struct {
        int periods;
        std::array<int, 4> user;
        std::array<int, 4> opponent;
        const char* userRow;
        const char* opponentRow;
    } cases[] = {
        {1, {1, 0, 0, 0}, {0, 0, 0, 0}, "1 - - - 1", "0 - - - 0"},
        {2, {1, 2, 0, 0}, {0, 1, 0, 0}, "1 2 - - 3", "0 1 - - 1"},
        {3, {1, 0, 1, 0}, {0, 2, 0, 0}, "1 0 1 - 2", "0 2 0 - 2"},
        {4, {1, 0, 1, 1}, {0, 2, 0, 0}, "1 0 1 1 3", "0 2 0 0 2"},
    };
    prefs().champRound = kChampRoundSemifinal;
    prefs().iaphint = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.periods);
        periodsPlayed(c.periods, c.user, c.opponent);
        start(AfterPeriod::scene());
        EXPECT_EQ(Director::getInstance()->getRunningScene()->getTag(), kSceneIdAfterPeriod);
        EXPECT_EQ(row(AfterPeriod::kTagUserCells), c.userRow);
        EXPECT_EQ(row(AfterPeriod::kTagOpponentCells), c.opponentRow);
        EXPECT_EQ(textAt(afterPeriodAt(AfterPeriod::kTagUserTotal)), std::to_string(prefs().team1Goals));
        EXPECT_EQ(textAt(afterPeriodAt(AfterPeriod::kTagOpponentTotal)), std::to_string(prefs().team2Goals));
        EXPECT_EQ(textAt(afterPeriodAt(AfterPeriod::kTagUserName)), "Canada");
        EXPECT_EQ(textAt(afterPeriodAt(AfterPeriod::kTagOpponentName)), "Germany");
        EXPECT_EQ(textAt(afterPeriodAt(AfterPeriod::kTagRoundName)), "Semi-final");
    }
    // This screen is not one "continue" comes back to.
    EXPECT_EQ(prefs().sceneID, 0);
}

TEST_F(AfterPeriodTest, TheCellsAreDrawnInTheirColumns)
{
    prefs().champRound = kChampRoundQuarterfinal;
    prefs().iaphint = 1;
    periodsPlayed(2, {3, 1, 0, 0}, {0, 2, 0, 0});
    for (const auto& [width, height] : {std::pair{720, 480}, {1200, 800}, {1280, 720}}) {
        SCOPED_TRACE(width);
        setWindowSize(width, height);
        start(AfterPeriod::scene());
        // Runs past the opening, so that boxes and pixels are read from a screen at rest.
        runFrames(70);
        // The columns are given for a window 720 wide. At 1280 the factor is 1.78, so the first
        // column moves from 390 to about 693.
        const float sx = width / 720.0f;
        for (int cell = 0; cell < 5; ++cell) {
            const Rect box = nodeAt(afterPeriodAt(AfterPeriod::kTagUserCells + cell))->getBoundingBox();
            const float columns[5] = {390, 450, 510, 570, 630};
            // Columns are 60 apart; a cell narrower than 55 leaves a gap even when its neighbour
            // is as wide.
            EXPECT_NEAR(box.getMidX(), columns[cell] * sx, 0.5f);
            // Neighbouring cells never touch.
            EXPECT_LT(box.size.width, 55 * sx);
        }
        // The spinner turns where the continue arrow comes, clear of every cell of the table.
        const Rect spinner = nodeAt(afterPeriodAt(AfterPeriod::kTagSpinner))->getBoundingBox();
        for (int tag = 0; tag < 5; ++tag) {
            for (int row : {AfterPeriod::kTagUserCells, AfterPeriod::kTagOpponentCells}) {
                EXPECT_FALSE(spinner.intersectsRect(nodeAt(afterPeriodAt(row + tag))->getBoundingBox())) << "cell " << row + tag;
            }
        }
        // The spinner's centre is its corner plus half its size. It must fall on the arrow's
        // position, because the one takes the other's place when the player continues.
        EXPECT_EQ(spinner.origin + Vec2(spinner.size.width, spinner.size.height) * 0.5f,
                  nodeAt(afterPeriodAt(AfterPeriod::kTagContinue))->getPosition());
        // The long names end before the first column.
        for (int tag : {AfterPeriod::kTagUserName, AfterPeriod::kTagOpponentName}) {
            EXPECT_LT(nodeAt(afterPeriodAt(tag))->getBoundingBox().getMaxX(), 370 * sx);
        }
        // White digits on the dark table: the user's "3" in the first column.
        const Rect three = nodeAt(afterPeriodAt(AfterPeriod::kTagUserCells))->getBoundingBox();
        // Counts along the line through the middle of the digit, where a "3" has a stroke. The
        // cells hang directly under the scene, so their boxes serve as window coordinates without
        // conversion.
        int bright = 0;
        for (float x = three.getMinX(); x < three.getMaxX(); x += 1) {
            const Color4B pixel = backend().getPixel(int(x), int(three.getMidY()));
            bright += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
        }
        EXPECT_GT(bright, 2);
    }
}

TEST_F(AfterPeriodTest, TheStickReminderOncePerChampionship)
{
    const char* andWin = "Need a goal? Get the pro stick and win!";
    const char* medal = "A medal is at stake! Get the pro stick!";
    // The cases spell out the rule. Before the medal games the reminder is due when the user is
    // level or behind; in the final and the bronze game a lead of one goal still counts as in
    // danger, a lead of two does not. A match already decided after period 3 gets none, nor does a
    // player who was reminded before or has a stick use left.
    const struct {
        const char* what;
        int round;
        int periods;
        int user;
        int opponent;
        int stick;
        int iaphint;
        const char* hint; // null: no reminder
    } cases[] = {
        {"quarter-final 0-0 after period 1", kChampRoundQuarterfinal, 1, 0, 0, 0, 0, andWin},
        {"quarter-final 0-1 after period 2", kChampRoundQuarterfinal, 2, 0, 1, 0, 0, andWin},
        {"quarter-final 1-0 after period 2", kChampRoundQuarterfinal, 2, 1, 0, 0, 0, nullptr},
        {"qualification 2-2 after period 3", kChampRoundQualification, 3, 2, 2, 0, 0, andWin},
        {"semi-final 1-2 after period 3", kChampRoundSemifinal, 3, 1, 2, 0, 0, nullptr},
        {"already reminded", kChampRoundQuarterfinal, 1, 0, 0, 0, 1, nullptr},
        {"a stick use left", kChampRoundQuarterfinal, 1, 0, 0, 1, 0, nullptr},
        {"final 1-0 after period 1", kChampRoundFinal, 1, 1, 0, 0, 0, medal},
        {"final 2-0 after period 1", kChampRoundFinal, 1, 2, 0, 0, 0, nullptr},
        {"bronze game 3-3 in overtime", kChampRoundBronze, 4, 3, 3, 0, 0, medal},
        {"bronze game 4-3 after period 3", kChampRoundBronze, 3, 4, 3, 0, 0, nullptr},
        {"final with 15 stick uses", kChampRoundFinal, 2, 0, 3, 15, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().champRound = c.round;
        prefs().stick = c.stick;
        prefs().iaphint = c.iaphint;
        // All goals go into the first period, so the rule has to work from the totals and the
        // number of periods.
        periodsPlayed(c.periods, {c.user, 0, 0, 0}, {c.opponent, 0, 0, 0});
        start(AfterPeriod::scene());
        audioJournal();
        // Still too early even where a reminder is due; the 20 frames after this check bring it.
        runFrames(28);
        EXPECT_FALSE(HintBox::isAnimating());
        runFrames(20);
        const bool reminded = c.hint != nullptr;
        EXPECT_EQ(HintBox::isAnimating(), reminded);
        EXPECT_EQ(shown(shop()), reminded);
        EXPECT_EQ(shown(nodeAt(afterPeriodAt(AfterPeriod::kTagOverlay))), reminded);
        // The condition groups as `(reminded || c.iaphint) ? 1 : 0`. Where no reminder was due the
        // value stays 0, so a later break can still give it.
        EXPECT_EQ(prefs().iaphint, reminded || c.iaphint ? 1 : 0);
        EXPECT_EQ(audioJournal(), reminded ? kHint : "");
        // The open shop's light card covers the dark table.
        EXPECT_EQ(lightShare(220, 100, 340, 190) > 0.6f, reminded);
        if (!reminded) {
            continue;
        }
        EXPECT_EQ(hint()->getText(), c.hint);
        // The same page that the stick indicator opens.
        EXPECT_EQ(shop()->getPage(), 2);
        // The hint goes again after 3 s.
        runFrames(4 * 60);
        // 240 frames are 4 s, one more than the hint stays.
        EXPECT_FALSE(HintBox::isAnimating());
    }
}

TEST_F(AfterPeriodTest, AMissingReminderTextShowsNothing)
{
    useLanguage(77); // no such language file: every text reads as its key
    // Drops the texts already loaded, so that the next lookup goes by the language just set.
    Localizer::release();
    // A level quarter-final after period 1 would otherwise bring the reminder, so the missing text
    // is the only thing that holds it back.
    prefs().champRound = kChampRoundQuarterfinal;
    periodsPlayed(1, {0, 0, 0, 0}, {0, 0, 0, 0});
    start(AfterPeriod::scene());
    runFrames(61);
    EXPECT_FALSE(HintBox::isAnimating());
    EXPECT_FALSE(shown(shop()));
    // A reminder that could not be shown is not used up.
    EXPECT_EQ(prefs().iaphint, 0);
}

TEST_F(AfterPeriodTest, IndicatorsOpenTheShopAndOnlyTheVideoIsSilent)
{
    // The pages follow the order of the indicators, 0 to 3.
    const struct {
        int tag;
        int page;
        const char* sound;
    } cases[] = {{AfterPeriod::kTagCoins, 0, kClick},
                 {AfterPeriod::kTagVideo, 1, ""},
                 {AfterPeriod::kTagStick, 2, kClick},
                 {AfterPeriod::kTagPads, 3, kClick}};
    prefs().iaphint = 1;
    periodsPlayed(1, {0, 0, 0, 0}, {0, 0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        start(AfterPeriod::scene());
        // Runs past the time at which a reminder would come, so a shop seen open later was opened
        // by the tap.
        runFrames(61);
        audioJournal();
        ASSERT_TRUE(tap(afterPeriodAt(c.tag)));
        runFrames(20);
        EXPECT_EQ(shop()->getPage(), c.page);
        EXPECT_TRUE(shown(nodeAt(afterPeriodAt(AfterPeriod::kTagOverlay))));
        EXPECT_EQ(audioJournal(), c.sound);
        // Closing the shop must take the overlay along; left behind, it would still cover the
        // table.
        tapNode(shop()->getCloseButton());
        runFrames(20);
        EXPECT_FALSE(shown(shop()));
        EXPECT_FALSE(shown(nodeAt(afterPeriodAt(AfterPeriod::kTagOverlay))));
    }
}

TEST_F(AfterPeriodTest, ContinuingLeadsByPeriodScoreAndRound)
{
    using Next = AfterPeriod::NextScene;
    // After periods 1 and 2 the match goes on whatever the score, 0-2 as well as 3-0. From period
    // 3 on a level score means another overtime, also after one already played. A decided match
    // leaves by its round: qualification to its own screen, quarter-final and semi-final to the
    // after-match screen, final and bronze game to the pre-match grid.
    const struct {
        const char* what;
        int round;
        int periods;
        int user;
        int opponent;
        Next next;
        // `next` checks the decision, this the scene that is really asked for.
        int sceneId;
    } cases[] = {
        {"after period 1", kChampRoundQuarterfinal, 1, 0, 2, AfterPeriod::kNextMatch, kSceneIdMatch},
        {"after period 2", kChampRoundFinal, 2, 3, 0, AfterPeriod::kNextMatch, kSceneIdMatch},
        {"level after period 3: overtime", kChampRoundSemifinal, 3, 2, 2, AfterPeriod::kNextMatch, kSceneIdMatch},
        {"level after overtime", kChampRoundQualification, 4, 1, 1, AfterPeriod::kNextMatch, kSceneIdMatch},
        {"qualification won", kChampRoundQualification, 3, 3, 2, AfterPeriod::kNextQualification,
         kSceneIdQualification},
        {"qualification lost in overtime", kChampRoundQualification, 4, 1, 2, AfterPeriod::kNextQualification,
         kSceneIdQualification},
        {"quarter-final won", kChampRoundQuarterfinal, 3, 3, 2, AfterPeriod::kNextAfterMatch, kSceneIdAfterMatch},
        {"semi-final lost", kChampRoundSemifinal, 3, 0, 1, AfterPeriod::kNextAfterMatch, kSceneIdAfterMatch},
        {"final lost", kChampRoundFinal, 3, 1, 4, AfterPeriod::kNextPreMatchGrid, kSceneIdPreMatchGrid},
        {"bronze game won in overtime", kChampRoundBronze, 4, 2, 1, AfterPeriod::kNextPreMatchGrid,
         kSceneIdPreMatchGrid},
    };
    for (const auto& c : cases) {
        // Arrow and back key must lead to the same place. The preferences are written again for
        // each, so the second pass does not depend on what leaving changed in the first.
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (backKey ? ", back key" : ", arrow"));
            prefs().champRound = c.round;
            prefs().iaphint = 1;
            prefs().matchRound = c.round;
            periodsPlayed(c.periods, {c.user, 0, 0, 0}, {c.opponent, 0, 0, 0});
            EXPECT_EQ(AfterPeriod::nextScene(), c.next);
            start(AfterPeriod::scene());
            runFrames(61);
            stage::test::LogLines log;
            audioJournal();
            if (backKey) {
                pressBack();
                EXPECT_EQ(audioJournal(), kClick);
            } else {
                ASSERT_TRUE(tap(afterPeriodAt(AfterPeriod::kTagContinue)));
                // The tapped arrow needs some frames to act, while the back key clicks at once.
                runFrames(12);
            }
            EXPECT_TRUE(shown(nodeAt(afterPeriodAt(AfterPeriod::kTagSpinner))));
            EXPECT_FALSE(shown(nodeAt(afterPeriodAt(AfterPeriod::kTagContinue))));
            // Brackets the delay from both sides: nothing is asked for after 55 frames, and the
            // scene is asked for within the next 10.
            runFrames(55);
            EXPECT_FALSE(asked(log, c.sceneId));
            runFrames(10);
            EXPECT_TRUE(asked(log, c.sceneId));
        }
    }
}

TEST_F(AfterPeriodTest, ContinuingWithTheShopOpenClosesItAndTheHint)
{
    prefs().champRound = kChampRoundQuarterfinal;
    periodsPlayed(1, {0, 0, 0, 0}, {0, 0, 0, 0});
    start(AfterPeriod::scene());
    // Long enough for the reminder to open both hint and shop, which the two ASSERTs make sure of
    // before the key is pressed.
    runFrames(61);
    ASSERT_TRUE(HintBox::isAnimating());
    ASSERT_TRUE(shown(shop()));
    pressBack();
    // 20 frames are fewer than the 55 before the scene changes, so the nodes looked up still
    // belong to this screen.
    runFrames(20);
    EXPECT_FALSE(HintBox::isAnimating());
    EXPECT_FALSE(shown(shop()));
    EXPECT_FALSE(shown(nodeAt(afterPeriodAt(AfterPeriod::kTagOverlay))));
}

TEST_F(AfterPeriodTest, AnEarlyContinueLeavesTheReminderForTheNextBreak)
{
    // The player who goes on before the reminder is due is not stopped by a shop opening over
    // a screen that is already leaving; the reminder waits for the next break where it is due.
    prefs().champRound = kChampRoundQuarterfinal;
    periodsPlayed(1, {0, 0, 0, 0}, {0, 0, 0, 0});
    start(AfterPeriod::scene());
    // Well before frame 28, so the reminder has not come yet.
    runFrames(12);
    audioJournal();
    pressBack();
    // Now 52 frames after the start, past the time of the reminder, but 40 after the key and so
    // still on this screen.
    runFrames(40);
    EXPECT_FALSE(HintBox::isAnimating());
    EXPECT_FALSE(shown(shop()));
    EXPECT_EQ(prefs().iaphint, 0);
    // The journal also holds the click of the key, so the hint's sound is searched for instead of
    // comparing the whole text.
    EXPECT_EQ(audioJournal().find(kHint), std::string::npos);
    // The screen has left for the next period's match.
    runFrames(40);
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getTag(), kSceneIdMatch);

    // Behind 0-1 after period 2 the reminder is due again, and since `iaphint` stayed 0 it is
    // given now.
    periodsPlayed(2, {0, 0, 0, 0}, {0, 1, 0, 0});
    start(AfterPeriod::scene());
    runFrames(48);
    EXPECT_TRUE(HintBox::isAnimating());
    EXPECT_TRUE(shown(shop()));
    EXPECT_EQ(prefs().iaphint, 1);
}
