#include "online/Gamecenter.h"

#include "tests/host-doubles/HostJournal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(Gamecenter, EveryIdentifierIsEighteenCharactersAndDistinct)
{
    // A set drops duplicates, so 3 leaderboards and 9 achievements add up to 12 entries only if
    // every identifier differs.
    std::set<std::string> seen;
    for (int category = 0; category < 3; ++category) {
        const char* id = Gamecenter::getLeaderboardId(category);
        EXPECT_EQ(std::strlen(id), 18u);
        seen.insert(id);
    }
    for (int category = 0; category < 9; ++category) {
        const char* id = Gamecenter::getAchievementByCategory(category);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(std::strlen(id), 18u);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 12u);
    // Out of range, the two lookups answer differently: a leaderboard gives a placeholder text, an
    // achievement gives null, which a caller has to check for.
    EXPECT_STREQ(Gamecenter::getLeaderboardId(3), "TODO");
    EXPECT_STREQ(Gamecenter::getLeaderboardId(-1), "TODO");
    EXPECT_EQ(Gamecenter::getAchievementByCategory(9), nullptr);
    EXPECT_EQ(Gamecenter::getAchievementByCategory(-1), nullptr);
    EXPECT_TRUE(Gamecenter::hasGameCenter());
    EXPECT_FALSE(Gamecenter::isAchievementComplete(Gamecenter::kAchievementGoals100));
}

TEST(Gamecenter, EachOperationCallsItsHostMethodWithItsArguments)
{
    ASSERT_NE(stage::test::jvmEnv(), nullptr);
    hostjournal::take();
    Gamecenter::authenticatePlayer();
    Gamecenter::showGamecenter();
    Gamecenter::showAchievements();
    Gamecenter::showLeaderboard(2);
    // 5000000000 does not fit in 32 bits, so it arrives unchanged only if the score is passed as a
    // 64-bit value the whole way.
    Gamecenter::reportScore(5000000000LL, Gamecenter::kLeaderboardLegend);
    // Category 9 has no leaderboard, yet the score is still sent, under the placeholder. An
    // achievement with no identifier, such as 42 below, makes no call, so the journal has no line
    // for it.
    Gamecenter::reportScore(7, 9);
    Gamecenter::reportAchievement(Gamecenter::kAchievementBronze, 50.0);
    Gamecenter::reportAchievement(42, 100.0);
    EXPECT_FALSE(Gamecenter::showsOwnAchievements());
    // The host's answer is switched through its own setter and put back afterwards, so that later
    // tests find it off. Each question asked shows up as a line in the journal.
    hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {true});
    EXPECT_TRUE(Gamecenter::showsOwnAchievements());
    hostjournal::call("com/vantor/gamecenter/GameCenter", "setShowsOwnAchievements", "(Z)V", {false});
    EXPECT_EQ(hostjournal::take(), std::string("GameCenter.authenticatePlayer()\n"
                                               "GameCenter.showGamecenter()\n"
                                               "GameCenter.showAchievements()\n"
                                               "GameCenter.showLeaderboard(2)\n"
                                               "GameCenter.reportScore(5000000000, ") +
                                       COM_VANTOR_BRIMFROST_LEGEND + ")\n" +
                                       "GameCenter.reportScore(7, TODO)\n"
                                       "GameCenter.reportAchievement(" +
                                       COM_VANTOR_BRIMFROST_BRONZE + ")\n" +
                                       "GameCenter.showsOwnAchievements()\n"
                                       "GameCenter.showsOwnAchievements()\n");
}

TEST(GamecenterWithoutHost, EveryCallIsSkipped)
{
    hostjournal::expectSkippedWithoutHost([] {
        Gamecenter::authenticatePlayer();
        Gamecenter::showGamecenter();
        Gamecenter::showAchievements();
        Gamecenter::showLeaderboard(0);
        Gamecenter::reportScore(10, 0);
        Gamecenter::reportAchievement(0, 100.0);
        // Without a host the game shows the achievements itself.
        return !Gamecenter::showsOwnAchievements();
    });
}
