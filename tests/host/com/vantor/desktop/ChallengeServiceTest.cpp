// The daily challenge through the game's own engine and the real desktop host, against the real
// service: the day's draw, two players' posts and the standing the after-match screen reads.

#include "tests/host/com/vantor/desktop/HostFixture.h"
#include "tests/host/com/vantor/desktop/TestServices.h"

#include "core/GameEngine.h"

#include <string>

namespace {

class ChallengeServiceTest : public hosttest::LeaderboardHostTest {
protected:
    // A new player registered by the game's code, with a name of its own.
    void newPlayer(const std::string& name)
    {
        prefs().userid = "";
        engine().leaderboardLogin();
        ASSERT_TRUE(frameUntil([] { return !engine().isLoginPending(); }));
        ASSERT_FALSE(prefs().userid.empty());
        prefs().username = name;
    }

    const ChallengeStandingData* played(int goals, int against)
    {
        engine().postChallenge(goals, against);
        EXPECT_TRUE(frameUntil([] { return !engine().isChallengeStandingPending(); }));
        return engine().getChallengeStanding();
    }
};

} // namespace

TEST_F(ChallengeServiceTest, TheDaysDrawAndThePlayersStandingComeThroughTheHost)
{
    hosttest::ServiceProcess service;
    ASSERT_FALSE(service.url().empty());
    useService(service.url());

    engine().loadChallenge();
    ASSERT_TRUE(frameUntil([] { return !engine().isChallengePending(); }));
    const ChallengeData first = engine().getChallenge();
    ASSERT_GE(first.day, 0);
    EXPECT_NE(first.team, first.opponent);
    engine().loadChallenge();
    ASSERT_TRUE(frameUntil([] { return !engine().isChallengePending(); }));
    EXPECT_EQ(engine().getChallenge().seed, first.seed);

    newPlayer("Leader");
    const ChallengeStandingData* leader = played(6, 1);
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->counted);
    newPlayer("Follower");
    const ChallengeStandingData* follower = played(2, 2);
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->counted);
    EXPECT_EQ(follower->players, 2);
    EXPECT_EQ(follower->better, 0);
    EXPECT_EQ(follower->bestName, "Leader");
    EXPECT_EQ(follower->bestGoals, 6);
    // A second attempt is answered with the first, counted result.
    const ChallengeStandingData* again = played(9, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->counted);
    EXPECT_EQ(again->goals, 2);
    EXPECT_EQ(again->better, 0);
}
