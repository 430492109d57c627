// The game's own record of unlocked achievements: filled by the match reports, announced only
// the first time (and not where the host's game services announce themselves), kept in the
// store, and taken from the totals of a record stored before it existed.

#include "core/Achievements.h"

#include "core/ScoreController.h"
#include "core/text/UiLanguage.h"
#include "online/Gamecenter.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Each test starts with a host that shows no achievements of its own, a recording announcer and an
// empty host journal. The list of announced categories is not cleared during a test, so
// expectations name everything announced since the set-up.
class AchievementsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        setHostShowsOwn(false);
        setAchievementAnnouncer([this](int category) { mAnnounced.push_back(category); });
        // Taking the journal empties it, which keeps calls made during the set-up out of the
        // comparisons.
        hostjournal::take();
    }
    void TearDown() override
    {
        // The flag is kept on the host's side and would otherwise stay set for the tests that
        // follow.
        setHostShowsOwn(false);
        GameTest::TearDown();
    }

    static void setHostShowsOwn(bool shows)
    {
        // "(Z)V" is the JNI signature of a method that takes one boolean and returns nothing.
        hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {shows});
    }

    /// A match of the qualification decided `user`–`opponent` and processed as the engine does.
    static void finish(int user, int opponent, int round = 1)
    {
        prefs().champRound = round;
        prefs().team1Goals = user;
        prefs().team2Goals = opponent;
        // The score goes first; the journal compared below shows the two reports in this order.
        ScoreController::reportScore();
        ScoreController::reportAchievements();
    }

    // Lists categories in ascending order whatever the order of unlocking, so expected lists have
    // to be written or sorted the same way.
    static std::vector<int> unlocked()
    {
        std::vector<int> categories;
        for (int category = 0; category < Gamecenter::kAchievementCount; ++category) {
            if (isAchievementUnlocked(category)) {
                categories.push_back(category);
            }
        }
        return categories;
    }

    std::vector<int> mAnnounced;
};

} // namespace

TEST_F(AchievementsTest, EveryMatchReportsAgainButOnlyTheFirstUnlockIsAnnounced)
{
    // 120 is past the 100 goals and short of 500, and a 3–0 result concedes nothing, so exactly
    // two achievements are due.
    prefs().userTotalGoals = 120;
    finish(3, 0);
    const std::vector<int> first = {Gamecenter::kAchievementGoals100, Gamecenter::kAchievementShutouts1};
    EXPECT_EQ(mAnnounced, first);
    EXPECT_EQ(unlocked(), (std::vector<int>{Gamecenter::kAchievementGoals100, Gamecenter::kAchievementShutouts1}));
    hostjournal::take();

    // The same again, and a final won: the host hears all three, the window only of the title.
    finish(2, 0, 4);
    // The host is asked about its own views once, after the third report: the goals and the
    // shutout were unlocked already, so the question arises only for the title.
    EXPECT_EQ(hostjournal::take(), std::string("GameCenter.reportScore(50, ") + COM_VANTOR_BRIMFROST_BEGINNER + ")\n" +
                                       "GameCenter.reportAchievement(" + COM_VANTOR_BRIMFROST_GOALS_100 + ")\n" +
                                       "GameCenter.reportAchievement(" + COM_VANTOR_BRIMFROST_SHUTOUTS_1 + ")\n" +
                                       "GameCenter.reportAchievement(" + COM_VANTOR_BRIMFROST_WORLD_CUP + ")\n" +
                                       "GameCenter.showsOwnAchievements()\n");
    EXPECT_EQ(mAnnounced, (std::vector<int>{Gamecenter::kAchievementGoals100, Gamecenter::kAchievementShutouts1,
                                            Gamecenter::kAchievementWorldCup}));
    // False means that nothing was newly unlocked. An achievement already held and ids on either
    // side of the valid range, 0 to kAchievementCount - 1, get the same answer, and none of them
    // is announced.
    EXPECT_FALSE(unlockAchievement(Gamecenter::kAchievementWorldCup));
    EXPECT_FALSE(unlockAchievement(Gamecenter::kAchievementCount));
    EXPECT_FALSE(unlockAchievement(-1));
    EXPECT_EQ(mAnnounced.size(), 3u);
}

TEST_F(AchievementsTest, GameServicesWithTheirOwnViewsAnnounceForThemselves)
{
    setHostShowsOwn(true);
    finish(1, 0);
    EXPECT_TRUE(mAnnounced.empty());
    // Only the announcement is left to the host; the game's own record is still filled.
    EXPECT_EQ(unlocked(), std::vector<int>{Gamecenter::kAchievementShutouts1});
}

TEST_F(AchievementsTest, TheUnlockedOnesAreKeptInTheStore)
{
    unlockAchievement(Gamecenter::kAchievementSilver);
    unlockAchievement(Gamecenter::kAchievementGoals500);
    Preferences::write();
    // Clears the record in memory, so whatever is unlocked after the read can only have come from
    // the store.
    prefs().resetToInitialValues();
    reopenStore();
    Preferences::read();
    EXPECT_EQ(unlocked(), (std::vector<int>{Gamecenter::kAchievementGoals500, Gamecenter::kAchievementSilver}));
    stage::UserDefault* store = stage::UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("achievementSilver"));
    EXPECT_TRUE(store->getBoolForKey("achievementGoals500"));
    EXPECT_TRUE(store->hasKey("achievementShutouts30"));
    // The default of true would show through if the key had no value, so a false here proves that
    // locked achievements are written too.
    EXPECT_FALSE(store->getBoolForKey("achievementShutouts30", true));
}

TEST_F(AchievementsTest, ARecordFromBeforeTheUnlocksWereKeptTakesThemFromItsTotals)
{
    struct Case {
        int goals, shutouts, gold, silver, bronze;
        std::vector<int> expected;
    };
    // The rows stand at and next to the limits: 99 goals give nothing and 100 the first goal
    // achievement, 9 shutouts still count as one and 30 reach all three steps. Several medals of a
    // kind unlock their achievement once.
    const Case cases[] = {
        {0, 0, 0, 0, 0, {}},
        {99, 0, 0, 0, 0, {}},
        {100, 1, 0, 0, 0, {Gamecenter::kAchievementGoals100, Gamecenter::kAchievementShutouts1}},
        {1000, 9, 0, 2, 0,
         {Gamecenter::kAchievementGoals100, Gamecenter::kAchievementGoals500, Gamecenter::kAchievementGoals1000,
          Gamecenter::kAchievementShutouts1, Gamecenter::kAchievementSilver}},
        {0, 30, 1, 0, 3,
         {Gamecenter::kAchievementWorldCup, Gamecenter::kAchievementShutouts1, Gamecenter::kAchievementShutouts10,
          Gamecenter::kAchievementShutouts30, Gamecenter::kAchievementBronze}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goals << " goals, " << c.shutouts << " shutouts");
        // Each case needs a store without achievement keys, because a stored one outranks the
        // totals, as the last part of this test shows.
        restartGame();
        stage::UserDefault* store = stage::UserDefault::getInstance();
        store->setIntegerForKey("userTotalGoals", c.goals);
        store->setIntegerForKey("userShutoutGames", c.shutouts);
        store->setIntegerForKey("gold", c.gold);
        store->setIntegerForKey("silver", c.silver);
        store->setIntegerForKey("bronze", c.bronze);
        ASSERT_TRUE(store->flush());
        Preferences::read();
        std::vector<int> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(unlocked(), expected);
    }
    // Once the record keeps them, its word stands, whatever the totals say.
    restartGame();
    stage::UserDefault* store = stage::UserDefault::getInstance();
    store->setIntegerForKey("userTotalGoals", 700);
    // 700 goals would unlock both the 100 and the 500. The stored false keeps the 500 locked,
    // while the 100, which has no key, is still taken from the total: the choice is made for each
    // achievement by itself.
    store->setBoolForKey("achievementGoals500", false);
    ASSERT_TRUE(store->flush());
    Preferences::read();
    EXPECT_EQ(unlocked(), std::vector<int>{Gamecenter::kAchievementGoals100});
    // Nothing taken over from the totals, here or in the cases above, may be announced as new.
    EXPECT_TRUE(mAnnounced.empty());
}

TEST_F(AchievementsTest, EachAchievementHasAPictureAndBothTextsInEveryLanguage)
{
    std::set<int> categories;
    for (const AchievementInfo& info : achievementCatalogue()) {
        SCOPED_TRACE(info.titleKey);
        categories.insert(info.category);
        // Compares addresses: the lookup has to return the catalogue's own entry and not an equal
        // one.
        EXPECT_EQ(findAchievement(info.category), &info);
        EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(
            stage::FileUtils::getInstance()->fullPathForFilename(info.icon)))
            << info.icon;
        std::set<std::string> names;
        for (int language : {kUiLanguageEnglish, kUiLanguageRussian, kUiLanguageFinnish}) {
            useLanguage(language);
            const std::string title = Localizer::instance()->get(info.titleKey);
            const std::string line = Localizer::instance()->get(info.textKey);
            // A text that comes back equal to its key was not found in that language.
            EXPECT_NE(title, info.titleKey);
            EXPECT_NE(line, info.textKey);
            names.insert(title);
        }
        EXPECT_EQ(names.size(), 3u) << "each language names it in its own words";
    }
    // The set drops duplicates, so its size counts distinct categories.
    EXPECT_EQ(categories.size(), std::size_t(Gamecenter::kAchievementCount));
    EXPECT_EQ(*categories.begin(), 0);
    EXPECT_EQ(findAchievement(Gamecenter::kAchievementCount), nullptr);
}
