// The referee of autoplayed championships passes a championship played by the rules and
// catches each kind of broken record.

#include "app/desktop/rigs/ChampionshipReferee.h"
#include "core/GameEngine.h"
#include "core/PlayOffGrid.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayedChampionship.h"

#include <utility>

using namespace desktop;

namespace {

class ChampionshipRefereeTest : public GameTest {
protected:
    /// The championship begun and its groups drawn, as the qualification dialog leaves them.
    void begin()
    {
        prefs().team1 = playedchampionship::kUserTeam;
        ASSERT_TRUE(mReferee.observe());
        GameEngine::getInstance()->onChampStart();
        PlayOffGrid::createRoundRobinGrid();
        PlayOffGrid::findOpponentInPlayOffGrid();
        ASSERT_TRUE(mReferee.observe()) << mReferee.failure();
    }

    /// The match started, seen on screen, then ended and processed; true while the rules hold.
    bool play(int userGoals, int opponentGoals)
    {
        GameEngine::getInstance()->onMatchStarted();
        if (!mReferee.observe()) {
            return false;
        }
        playedchampionship::playMatch(userGoals, opponentGoals);
        return mReferee.observe();
    }

    /// Into the quarter-final after a won qualification match.
    void toQuarterfinal()
    {
        begin();
        ASSERT_TRUE(play(3, 1)) << mReferee.failure();
        PlayOffGrid::createPlayOffGrid();
        playedchampionship::enterNextRound();
        ASSERT_TRUE(mReferee.observe()) << mReferee.failure();
    }

    ChampionshipReferee mReferee;
};

TEST_F(ChampionshipRefereeTest, AChampionshipPlayedByTheRulesPasses)
{
    toQuarterfinal();
    for (auto [user, opponent] : {std::pair{4, 2}, std::pair{1, 3}, std::pair{2, 0}}) {
        ASSERT_TRUE(play(user, opponent)) << mReferee.failure();
        EXPECT_EQ(mReferee.finished(), prefs().champOver ? 1 : 0);
        playedchampionship::enterNextRound();
        ASSERT_TRUE(mReferee.observe()) << mReferee.failure();
    }
    // Lost the semi-final, so that was the bronze game: a medal and the end.
    EXPECT_EQ(prefs().bronze, 1);
    EXPECT_EQ(mReferee.finished(), 1);
}

TEST_F(ChampionshipRefereeTest, TotalsCountedOutsideTheProcessingAreCaught)
{
    toQuarterfinal();
    ASSERT_TRUE(play(4, 2)) << mReferee.failure();
    prefs().userTotalScoreBeginner += 20;
    EXPECT_FALSE(mReferee.observe());
    EXPECT_NE(mReferee.failure().find("outside the processing"), std::string::npos) << mReferee.failure();
}

TEST_F(ChampionshipRefereeTest, AMatchProcessedTwiceIsCaught)
{
    toQuarterfinal();
    ASSERT_TRUE(play(4, 2)) << mReferee.failure();
    playedchampionship::enterNextRound();
    // The semi-final's result processed without its match having started.
    prefs().matchRound = prefs().champRound;
    EXPECT_FALSE(mReferee.observe());
    EXPECT_FALSE(mReferee.failure().empty());
}

TEST_F(ChampionshipRefereeTest, ABracketOtherThanPlayedIsCaught)
{
    toQuarterfinal();
    ASSERT_TRUE(play(4, 2)) << mReferee.failure();
    prefs().quarterTeamScore[0] = 1;
    playedchampionship::enterNextRound();
    EXPECT_FALSE(mReferee.observe());
    EXPECT_NE(mReferee.failure().find("quarter-final reads 1 - 2 in the bracket, played 4 - 2"), std::string::npos)
        << mReferee.failure();
}

TEST_F(ChampionshipRefereeTest, ATeamTwiceInTheQuarterfinalsIsCaught)
{
    begin();
    ASSERT_TRUE(play(3, 1)) << mReferee.failure();
    PlayOffGrid::createPlayOffGrid();
    prefs().quarterTeam[7] = prefs().quarterTeam[5];
    playedchampionship::enterNextRound();
    EXPECT_FALSE(mReferee.observe());
    EXPECT_NE(mReferee.failure().find("quarter-final pairs"), std::string::npos) << mReferee.failure();
}

TEST_F(ChampionshipRefereeTest, CoinsBelowZeroAreCaught)
{
    begin();
    prefs().coins = -1;
    EXPECT_FALSE(mReferee.observe());
    EXPECT_NE(mReferee.failure().find("below zero"), std::string::npos) << mReferee.failure();
}

} // namespace
