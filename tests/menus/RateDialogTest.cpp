/*
 * Checks when the main menu asks for a rating and what each answer does. baseState saves a record
 * that meets the conditions for asking; tests change it, show the menu, and compare the record in
 * memory, the stored copy and the host journal. The menu checks the conditions 0.25 s after it is
 * shown, and the bubble then needs 0.2 s to open, so the helpers run past these times. Memory and
 * store are read separately, because an answer may change one without the other.
 */
#include "menus/RateDialog.h"

#include "menus/MenuHead.h"
#include "menus/MenuItem.h"
#include "stage/scene/Sprite.h"
#include "tests/menus/MenuScreenTest.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"

#include <functional>

using namespace stage;
using menutest::MenuScreenTest;

namespace {

// In seconds, like the stored time of the last request: 43200.
constexpr int64_t kTwelveHours = 12 * 3600;

class RateDialogTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        useLanguage(kUiLanguageEnglish);
        baseState();
    }

    /// A final just won, with an earlier silver, never answered and last asked more than 12
    /// hours ago; saved.
    static void baseState()
    {
        prefs().champRound = 4;
        prefs().champOver = true;
        prefs().team1Goals = 3;
        prefs().team2Goals = 1;
        prefs().finalTeamScore[0] = 3;
        prefs().finalTeamScore[1] = 1;
        prefs().gold = 1;
        prefs().silver = 1;
        prefs().flagratemedl = 0;
        // One second past the limit, because exactly 12 hours is still too early.
        prefs().ratemetime = kStartTime - kTwelveHours - 1;
        // Without this the store would keep what the case before left there, and the checks
        // through stored() would depend on the order of the cases.
        Preferences::write();
    }

    /// The main menu, run past its rate check.
    MenuHead* showMenu()
    {
        // 15 frames for the wait and one more for the check itself. The bubble has only begun to
        // open by then.
        show(MenuHead::scene(), framesFor(0.25f) + 1);
        return runningScreen<MenuHead>();
    }
    /// The menu with the dialog open.
    MenuHead* openDialog()
    {
        MenuHead* menu = showMenu();
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns one.
        EXPECT_NE(menu->getRateDialog(), nullptr);
        runFrames(framesFor(0.2f));
        // Both journals are emptied so that a test sees just what its answer causes.
        hostjournal::take();
        audioJournal();
        return menu;
    }
    /// The saved record as the store holds it.
    static Preferences stored()
    {
        // read() loads the store over the live record, so that record is copied first. The swap
        // then puts it back and leaves the stored one in `saved`, so a call in the middle of a
        // test changes nothing in memory.
        Preferences saved = prefs();
        Preferences::read();
        std::swap(saved, prefs());
        return saved;
    }
};

TEST_F(RateDialogTest, ItOpensAQuarterOfASecondAfterTheMenuOnlyWhenAllFiveConditionsHold)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool shown;
    };
    // Each case departs from the base state, which has one gold and one silver. The medal just won
    // does not count as an earlier one: a single gold with no silver is refused, while two golds,
    // or a gold and a bronze, are enough.
    const Case cases[] = {
        {"all hold", [] {}, true},
        {"answered: accepted", [] { prefs().flagratemedl = 1; }, false},
        {"answered: never", [] { prefs().flagratemedl = 2; }, false},
        {"a semi-final", [] { prefs().champRound = 3; }, false},
        {"the final still running", [] { prefs().champOver = false; }, false},
        {"the final lost", [] { std::swap(prefs().team1Goals, prefs().team2Goals); }, false},
        {"the final's result the other way", [] { std::swap(prefs().finalTeamScore[0], prefs().finalTeamScore[1]); },
         false},
        {"the very first gold", [] { prefs().silver = 0; }, false},
        {"a second gold", [] { prefs().silver = 0; prefs().gold = 2; }, true},
        {"an earlier bronze", [] { prefs().silver = 0; prefs().bronze = 1; }, true},
        {"asked exactly 12 hours ago", [] { prefs().ratemetime = kStartTime - kTwelveHours; }, false},
        {"asked an hour ago", [] { prefs().ratemetime = kStartTime - 3600; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        baseState();
        c.change();
        // Taken after the change, which stays in memory and is not written. When no dialog shows,
        // memory and store therefore differ: for "asked an hour ago" memory holds kStartTime -
        // 3600 and the store still kStartTime - 43201.
        const int64_t askedBefore = prefs().ratemetime;
        audioJournal();
        // 13 frames, just short of the check at 15; the four that follow pass it.
        show(MenuHead::scene(), framesFor(0.25f) - 2);
        MenuHead* menu = runningScreen<MenuHead>();
        EXPECT_EQ(menu->getRateDialog(), nullptr);
        runFrames(4);
        ASSERT_EQ(menu->getRateDialog() != nullptr, c.shown);
        EXPECT_EQ(menu->getEntry(MenuItem::kMenuItemAbout)->isEnabled(), !c.shown);
        EXPECT_EQ(menu->getCoinsIndicator()->isEnabled(), !c.shown);
        // Showing it is remembered at once, in the store too.
        EXPECT_EQ(prefs().ratemetime, c.shown ? kStartTime : askedBefore);
        EXPECT_EQ(stored().ratemetime, c.shown ? kStartTime : kStartTime - kTwelveHours - 1);
        if (c.shown) {
            EXPECT_EQ(menu->getHintBox()->getText(), text("LOC_RATEME_TEXT"));
            EXPECT_TRUE(HintBox::isAnimating());
            // Searched for, not compared whole, since the journal also holds what building the
            // menu played.
            EXPECT_NE(audioJournal().find("playEffect denied.mp3\n"), std::string::npos);
        }
    }
}

TEST_F(RateDialogTest, TheBubblePopsOpenAndClosedInTwoTenthsOfASecond)
{
    MenuHead* menu = showMenu();
    RateDialog* dialog = menu->getRateDialog();
    ASSERT_NE(dialog, nullptr);
    runFrames(framesFor(0.2f));
    EXPECT_FLOAT_EQ(dialog->getBubble()->getScale(), 0.8f);
    dialog->animateClose();
    // After 11 of the 12 closing frames the menu still has the dialog; two more and it is removed,
    // so `dialog` must not be used beyond that point.
    runFrames(framesFor(0.2f) - 1);
    EXPECT_EQ(menu->getRateDialog(), dialog);
    runFrames(2);
    EXPECT_EQ(menu->getRateDialog(), nullptr);
}

TEST_F(RateDialogTest, EachAnswerIsSavedAsItsStateAndClosesTheDialog)
{
    struct Case {
        const char* name;
        // A pointer to the getter, since the dialog whose button is tapped does not exist until
        // the round opens it.
        ButtonItem* (RateDialog::*button)() const;
        int flag;
        int storedFlag;
        // Whether the dialog is still there after the tap, closing with its animation.
        bool animated;
        const char* host;
    };
    const Case cases[] = {
        {"accept", &RateDialog::getOkButton, 1, 1, false, "Brimfrost.openRateme()\n"},
        {"never", &RateDialog::getNeverButton, 2, 2, true, ""},
        {"not now", &RateDialog::getNotNowButton, 0, 0, true, ""},
        // Cancel saves nothing: the store keeps what it had.
        {"cancel", &RateDialog::getCloseButton, 5, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        baseState();
        MenuHead* menu = openDialog();
        // No answer writes 5: what is left in memory tells which answer wrote the state.
        prefs().flagratemedl = 5;
        RateDialog* dialog = menu->getRateDialog();
        tapOn((dialog->*c.button)());
        EXPECT_EQ(prefs().flagratemedl, c.flag);
        EXPECT_EQ(stored().flagratemedl, c.storedFlag);
        EXPECT_EQ(menu->getRateDialog() != nullptr, c.animated);
        // Further answers while the bubble closes are not taken; an accepted dialog is gone at once.
        if (menu->getRateDialog()) {
            // An accepted dialog has been removed by now, so the pointer is used only once the
            // menu has confirmed that it still has one.
            EXPECT_FALSE(dialog->getNeverButton()->isEnabled());
        }
        runFrames(framesFor(0.2f) + 1);
        EXPECT_EQ(menu->getRateDialog(), nullptr);
        EXPECT_TRUE(menu->getEntry(MenuItem::kMenuItemAbout)->isEnabled());
        EXPECT_TRUE(menu->getCoinsIndicator()->isEnabled());
        EXPECT_EQ(menu->getHintBox()->getPosition(), menu->getHintBox()->getHiddenPosition());
        // The event reports the state in memory, so cancel logs 5 here. The medal counts are those
        // of baseState.
        const std::string rated = "Analytics.logEvent(RATE_ME, Bronze;0;Gold;1;Rateme status;" +
                                  std::to_string(c.flag) + ";Silver;1;)\n";
        // Accept opens the store's page after closing; the others only close.
        EXPECT_EQ(hostjournal::take(), c.animated ? rated : rated + c.host);
    }
}

TEST_F(RateDialogTest, AfterNotNowItComesBackOnlyTwelveHoursLater)
{
    openDialog();
    tapOn(runningScreen<MenuHead>()->getRateDialog()->getNotNowButton());
    runFrames(framesFor(0.2f) + 1);
    // The request was stored at kStartTime, so the clock now stands exactly 43200 s later, which
    // is still refused. Showing the menu without the dialog does not renew the stored time, so one
    // second more is enough.
    advanceTime(kTwelveHours);
    EXPECT_EQ(showMenu()->getRateDialog(), nullptr);
    advanceTime(1);
    EXPECT_NE(showMenu()->getRateDialog(), nullptr);
}

} // namespace
