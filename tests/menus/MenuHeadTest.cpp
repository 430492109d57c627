/*
 * Shows the main menu, taps its widgets or sends the back key, lets frames pass and then reads the
 * outcome from the running scene's tag, the preferences and the journals of audio and host calls.
 * Preferences are set before the menu is shown, because it takes its language, entries and music
 * state from them while it is built. A journal is emptied before a press, so that what it holds
 * afterwards comes from that press. Waits are counted in frames of 1/60 s: an entry's spring of
 * 0.2 s is 12 frames, and a tap runs two itself.
 */
#include "menus/MenuHead.h"

#include "menus/MenuItem.h"
#include "online/Gamecenter.h"
#include "online/screens/AchievementList.h"
#include "stage/scene/Sprite.h"
#include "tests/menus/MenuScreenTest.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/IndicatorVideo.h"
#include "ui/OnOffButton.h"
#include "ui/Shop.h"

#include <algorithm>

#include <vector>

using namespace stage;
using menutest::MenuScreenTest;

namespace {

class MenuHeadTest : public MenuScreenTest {
protected:
    // Replaces the running scene by a newly built menu, so a pointer from an earlier call must not
    // be used after the next one. Gives null when the scene has no MenuHead child carrying the
    // scene's own tag.
    MenuHead* showMenu(int frames = 1)
    {
        show(MenuHead::scene(), frames);
        return runningScreen<MenuHead>();
    }
    /// The entries shown, top to bottom, by their titles.
    static std::vector<std::string> column(const MenuHead* menu)
    {
        std::vector<const MenuItem*> entries;
        // Walks the entry types by number, so those from Continue to About have to be consecutive.
        // A type the menu did not build gives null and is left out.
        for (int type = MenuItem::kMenuItemContinue; type <= MenuItem::kMenuItemAbout; ++type) {
            if (const MenuItem* entry = menu->getEntry(static_cast<MenuItem::MenuItemType>(type))) {
                entries.push_back(entry);
            }
        }
        // The order of the types says nothing of the layout, so the entries are sorted by height.
        // Y grows upwards, hence the larger value first: entries at 30, 90 and 60 come out as 90,
        // 60, 30.
        std::sort(entries.begin(), entries.end(),
                  [](const MenuItem* a, const MenuItem* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::string> titles;
        for (const MenuItem* entry : entries) {
            titles.push_back(getMenuTitle(entry->getType()));
        }
        return titles;
    }
};

TEST_F(MenuHeadTest, TheSceneAndTheMenuCarryTheMainMenuTagAndLoadTheSavedLanguage)
{
    // Only the preference is set and no language is loaded here, so the Finnish title below shows
    // that the menu loaded it while being built.
    prefs().lang = kUiLanguageFinnish;
    MenuHead* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
    EXPECT_EQ(menu->getTag(), kSceneIdMainMenu);
    EXPECT_STREQ(getMenuTitle(MenuItem::kMenuItemAbout), "Tietoja");
    // A type without a title gives an empty string and not null, so column() can make a
    // std::string of any result.
    EXPECT_STREQ(getMenuTitle(static_cast<MenuItem::MenuItemType>(9)), "");
}

TEST_F(MenuHeadTest, ContinueStandsOnTopOnlyWhileAChampionshipRuns)
{
    useLanguage(kUiLanguageEnglish);
    struct Case {
        bool champOver;
        std::vector<std::string> column;
    };
    const Case cases[] = {
        {true, {"Championship", "How to play", "Settings", "About"}},
        {false, {"Continue", "Championship", "How to play", "Settings", "About"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.champOver ? "no championship" : "a championship running");
        prefs().champOver = c.champOver;
        MenuHead* menu = showMenu();
        EXPECT_EQ(column(menu), c.column);
        EXPECT_EQ(menu->getEntry(MenuItem::kMenuItemContinue) != nullptr, !c.champOver);
        // The column stands on the bottom left corner, the entries edge to edge.
        const MenuItem* about = menu->getEntry(MenuItem::kMenuItemAbout);
        EXPECT_NEAR(about->getBoundingBox().getMinX(), 0, 0.01f);
        EXPECT_NEAR(about->getBoundingBox().getMinY(), 0, 0.01f);
        EXPECT_NEAR(menu->getEntry(MenuItem::kMenuItemSettings)->getBoundingBox().getMinY(),
                    about->getBoundingBox().getMaxY(), 0.01f);
    }
}

TEST_F(MenuHeadTest, TwoPressesOpenTheScreenOnceAtTheEndOfTheLastSpring)
{
    MenuHead* menu = showMenu();
    MenuItem* howto = menu->getEntry(MenuItem::kMenuItemHowto);
    audioJournal();
    tapOn(howto);
    runFrames(4);
    tapOn(howto);
    EXPECT_EQ(audioJournal(), "playEffect tp.mp3\nplayEffect tp.mp3\n");
    // The spring of the second press runs 0.2 s; the screen changes at its end.
    runFrames(framesFor(0.2f) - 3);
    // From the first release 16 frames have passed here: 1, 4 and 1 up to the second release, then
    // 1 and 9. That is more than the 12 of a spring, so the menu still standing shows that the
    // second press replaced the first spring. From the second release it is frame 10, and the next
    // wait goes on to frame 13.
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
    runFrames(3);
    EXPECT_EQ(runningSceneTag(), kSceneIdHowToPlay);
}

TEST_F(MenuHeadTest, EachEntryLeadsToItsScreen)
{
    // Set once for all cases: with no championship running there is no Continue entry, and tapOn
    // fails on null.
    prefs().champOver = false;
    struct Case {
        MenuItem::MenuItemType entry;
        int scene;
        bool music;
    };
    const Case cases[] = {
        {MenuItem::kMenuItemSettings, kSceneIdOptions, true},
        {MenuItem::kMenuItemHowto, kSceneIdHowToPlay, true},
        {MenuItem::kMenuItemTournament, kSceneIdChampionship, true},
        // A record that says a championship runs resumes its match on the before-match screen,
        // where the menu's music stops.
        {MenuItem::kMenuItemContinue, kSceneIdBeforeMatch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        MenuHead* menu = showMenu();
        tapOn(menu->getEntry(c.entry));
        runFrames(framesFor(0.2f) + 1);
        EXPECT_EQ(runningSceneTag(), c.scene);
        EXPECT_EQ(Soundmanager::sharedSoundmanager()->isMusicStarted(), c.music);
    }
}

TEST_F(MenuHeadTest, TheMusicButtonFlipsTheSettingAndTheMusic)
{
    MenuHead* menu = showMenu();
    EXPECT_TRUE(menu->getMusicButton()->getState());
    EXPECT_TRUE(Soundmanager::sharedSoundmanager()->isBackgroundMusicPlaying());
    tapOn(menu->getMusicButton());
    EXPECT_FALSE(prefs().music);
    EXPECT_FALSE(menu->getMusicButton()->getState());
    EXPECT_FALSE(Soundmanager::sharedSoundmanager()->isBackgroundMusicPlaying());
    tapOn(menu->getMusicButton());
    EXPECT_TRUE(prefs().music);
    EXPECT_TRUE(Soundmanager::sharedSoundmanager()->isBackgroundMusicPlaying());

    // Built with the music off, the menu keeps it off.
    prefs().music = false;
    // The setting was changed without the button, so a new menu has to be built to show that
    // construction follows it.
    menu = showMenu();
    EXPECT_FALSE(menu->getMusicButton()->getState());
    EXPECT_FALSE(Soundmanager::sharedSoundmanager()->isBackgroundMusicPlaying());
}

TEST_F(MenuHeadTest, TheAttentionMarkShowsUntilALeaderboardNameIsSet)
{
    prefs().flagusername = 1;
    EXPECT_EQ(showMenu()->getAttentionIcon(), nullptr);
    prefs().flagusername = 0;
    MenuHead* menu = showMenu();
    ASSERT_NE(menu->getAttentionIcon(), nullptr);
    // Its top right corner on the button's.
    const Rect mark = menu->getAttentionIcon()->getBoundingBox();
    const Rect button = menu->getLeaderboardsButton()->getBoundingBox();
    EXPECT_NEAR(mark.getMaxX(), button.getMaxX(), 0.01f);
    EXPECT_NEAR(mark.getMaxY(), button.getMaxY(), 0.01f);

    // The overlay closing without a name keeps the mark; with one it goes.
    menu->onLeadeboardClosed();
    EXPECT_NE(menu->getAttentionIcon(), nullptr);
    // The name is the one thing changed between the two calls, so the mark goes because the
    // overlay's closing looks at it again.
    prefs().username = "Ice Wolf";
    menu->onLeadeboardClosed();
    EXPECT_EQ(menu->getAttentionIcon(), nullptr);
}

TEST_F(MenuHeadTest, TheTopRowStandsRightToLeftFromTheCorner)
{
    MenuHead* menu = showMenu();
    const Rect music = menu->getMusicButton()->getBoundingBox();
    const Rect cup = menu->getAchievementsButton()->getBoundingBox();
    const Rect board = menu->getLeaderboardsButton()->getBoundingBox();
    // The screen is 720 by 480 units: 720 - 2.5 = 717.5 for the right edge, 480 - 5 = 475 for the
    // top.
    EXPECT_NEAR(music.getMaxX(), 717.5f, 0.01f);
    EXPECT_NEAR(music.getMaxY(), 475, 0.01f);
    EXPECT_NEAR(music.getMinX() - cup.getMaxX(), 2.5f, 0.01f);
    EXPECT_NEAR(cup.getMinX() - board.getMaxX(), 2.5f, 0.01f);
    EXPECT_FLOAT_EQ(board.getMidY(), music.getMidY());
}

TEST_F(MenuHeadTest, EachIndicatorOpensTheShopAtItsPageOverTheDisabledMenu)
{
    struct Case {
        // The lambdas capture nothing, so they convert to this plain pointer; they spell out
        // Indicator* as their result so that all four match its signature.
        Indicator* (*indicator)(const MenuHead*);
        int page;
    };
    const Case cases[] = {
        {[](const MenuHead* m) -> Indicator* { return m->getCoinsIndicator(); }, 0},
        {[](const MenuHead* m) -> Indicator* { return m->getVideoIndicator(); }, 1},
        {[](const MenuHead* m) -> Indicator* { return m->getStickIndicator(); }, 2},
        {[](const MenuHead* m) -> Indicator* { return m->getPadsIndicator(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        MenuHead* menu = showMenu();
        audioJournal();
        tapOn(c.indicator(menu));
        // Time for the shop to grow to its open scale of 0.8; read right after the tap, the scale
        // would still be on its way.
        runFrames(12);
        EXPECT_EQ(audioJournal(), "playEffect tp.mp3\n");
        EXPECT_EQ(menu->getShop()->getPage(), c.page);
        EXPECT_FLOAT_EQ(menu->getShop()->getScale(), 0.8f);
        EXPECT_TRUE(menu->getOverlay()->isVisible());
        // The entries take no tap; the indicators still switch the page.
        tapOn(menu->getEntry(MenuItem::kMenuItemSettings));
        // An entry that had taken the tap would have opened the settings by now, as its spring
        // lasts just these 12 frames.
        runFrames(framesFor(0.2f));
        EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
        tapOn(menu->getCoinsIndicator());
        // The page is right at once, without waiting for an animation. In the first case it is 0
        // already, and pressing the indicator of the open page has to leave it there.
        EXPECT_EQ(menu->getShop()->getPage(), 0);
        runFrames(12);

        tapOn(menu->getShop()->getCloseButton());
        runFrames(12);
        EXPECT_FLOAT_EQ(menu->getShop()->getScale(), 0);
        EXPECT_FALSE(menu->getOverlay()->isVisible());
        EXPECT_TRUE(menu->getEntry(MenuItem::kMenuItemSettings)->isEnabled());
    }
}

TEST_F(MenuHeadTest, TheSmallButtonsCallTheHost)
{
    MenuHead* menu = showMenu();
    hostjournal::take();
    tapOn(menu->getSocialButton(1));
    tapOn(menu->getSocialButton(2));
    EXPECT_EQ(hostjournal::take(), "Brimfrost.openURL(https://twitter.com/vantorgames)\n"
                                   "Brimfrost.openURL(https://www.facebook.com/vantorgames)\n");
    // The more-games button is there but hidden: it takes no tap.
    EXPECT_FALSE(menu->getMoreGamesButton()->isVisible());
    tapOn(menu->getMoreGamesButton());
    EXPECT_EQ(hostjournal::take(), "");
}

TEST_F(MenuHeadTest, TheTrophyButtonOpensTheAchievementsListOverTheDisabledMenu)
{
    prefs().achievementUnlocked[Gamecenter::kAchievementSilver] = true;
    MenuHead* menu = showMenu();
    hostjournal::take();
    tapOn(menu->getAchievementsButton());
    EXPECT_EQ(hostjournal::take(), "GameCenter.showsOwnAchievements()\n");
    AchievementList* list = menu->getAchievementList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), menu);
    EXPECT_NE(list->getCard(Gamecenter::kAchievementSilver)->getChildByTag(AchievementList::kTagUnlockedMark), nullptr);
    EXPECT_FALSE(menu->getEntry(MenuItem::kMenuItemTournament)->isEnabled());
    EXPECT_FALSE(menu->getCoinsIndicator()->isEnabled());
    // A second press reaches no button: the list is open.
    tapOn(menu->getAchievementsButton());
    EXPECT_EQ(menu->getAchievementList(), list);

    // Escape closes the list, not the game; the close button does the same.
    backKey();
    EXPECT_EQ(menu->getAchievementList(), nullptr);
    // The open list uses up the back key. Had the key gone on to the menu as well, the question
    // about quitting would be open here.
    EXPECT_EQ(menu->getQuitDialog(), nullptr);
    EXPECT_TRUE(menu->getEntry(MenuItem::kMenuItemTournament)->isEnabled());
    EXPECT_TRUE(menu->getCoinsIndicator()->isEnabled());
    tapOn(menu->getAchievementsButton());
    ASSERT_NE(menu->getAchievementList(), nullptr);
    tapOn(menu->getAchievementList()->getCloseButton());
    EXPECT_EQ(menu->getAchievementList(), nullptr);
    EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
}

TEST_F(MenuHeadTest, GameServicesWithTheirOwnListShowItInstead)
{
    hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {true});
    MenuHead* menu = showMenu();
    hostjournal::take();
    tapOn(menu->getAchievementsButton());
    // The answer is kept by the host and not by the menu, so it is put back for whatever runs
    // next. The setter leaves no line in the journal, which is why just the two calls of the press
    // are expected.
    hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {false});
    EXPECT_EQ(hostjournal::take(), "GameCenter.showsOwnAchievements()\n"
                                   "GameCenter.showAchievements()\n");
    EXPECT_EQ(menu->getAchievementList(), nullptr);
    EXPECT_TRUE(menu->getEntry(MenuItem::kMenuItemTournament)->isEnabled());
}

} // namespace

TEST_F(MenuHeadTest, EscapeAsksBeforeTheGameCloses)
{
    struct Case {
        const char* what;
        bool secondEscape; // else the dialog's buttons
        bool quit;
    };
    const Case cases[] = {
        {"Escape twice", true, true},
        {"Escape, then quit", false, true},
        {"Escape, then stay", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first two cases end the director, and hasEnded() has to start false again for the
        // next one. The window size is set after the reset and before the new scene is laid out in
        // it.
        stage::Director::getInstance()->reset();
        setWindowSize(720, 480);
        MenuHead* menu = showMenu(30);
        ASSERT_NE(menu, nullptr);
        backKey();
        runFrames(20);
        QuitDialog* dialog = menu->getQuitDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(stage::Director::getInstance()->hasEnded());
        // The menu under the question takes no taps.
        tapOn(menu->getEntry(MenuItem::kMenuItemAbout));
        runFrames(30);
        EXPECT_EQ(runningSceneTag(), kSceneIdMainMenu);
        if (c.secondEscape) {
            backKey();
        } else {
            tapOn(c.quit ? dialog->getQuitButton() : dialog->getStayButton());
        }
        runFrames(2);
        EXPECT_EQ(stage::Director::getInstance()->hasEnded(), c.quit);
        // After a stay the dialog is taken down and the getter gives null; after a quit it is
        // still there, so the pointer tells the two outcomes apart.
        EXPECT_EQ(menu->getQuitDialog() == nullptr, !c.quit);
        if (!c.quit) {
            // Back on the menu, its entries answer again.
            tapOn(menu->getEntry(MenuItem::kMenuItemAbout));
            runFrames(30);
            EXPECT_EQ(runningSceneTag(), kSceneIdAbout);
        }
    }
}
