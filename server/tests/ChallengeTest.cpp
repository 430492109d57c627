/*
 * Drives the daily challenge over HTTP, building posts and parsing answers with the game's own
 * NetworkData, so that the service and the game are checked against one format. A test registers a
 * player, posts a result and reads the standing that comes back; row counts in the database then
 * confirm what the answers cannot show. Time moves only through the fixture's clock. The helpers
 * post for the starting day by default, so a test that crosses midnight has to pass the new day
 * itself.
 */
#include "online/NetworkData.h"
#include "server/src/Challenge.h"
#include "server/tests/support/TestHttpClient.h"
#include "server/tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <set>

class ChallengeTest : public ServerTest {
protected:
    // The current day of the fixture's clock.
    static constexpr int kDay = static_cast<int>(kNoonMs / kDayMs);

    // The day's challenge as the game reads it.
    ChallengeData readChallenge()
    {
        TestHttpAnswer answer = httpRequest(port(), "GET", "/v1/challenge");
        ChallengeData challenge;
        EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_TRUE(NetworkData::parseChallenge(answer.body.c_str(), challenge)) << answer.body;
        return challenge;
    }

    TestHttpAnswer postChallenge(const LeadeboardLoginData& player, int goals, int against, int day = kDay)
    {
        return httpRequest(port(), "POST", "/v1/challenge/results", player.id,
                           NetworkData::createPostChallenge(player.id, player.name, player.country, day, goals, against));
    }

    // Posts and reads the answer with the game's parser.
    ChallengeStandingData standingAfter(const LeadeboardLoginData& player, int goals, int against)
    {
        TestHttpAnswer answer = postChallenge(player, goals, against);
        ChallengeStandingData standing;
        EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_TRUE(NetworkData::parseChallengeStanding(answer.body.c_str(), standing)) << answer.body;
        return standing;
    }

    // The name is set on the local copy only; the service first sees it in the body of a posted
    // result.
    LeadeboardLoginData namedPlayer(const std::string& name)
    {
        LeadeboardLoginData player = registerPlayer("FI");
        player.name = name;
        return player;
    }
};

TEST_F(ChallengeTest, TheDrawIsTheSameAllDayAndChangesWithTheDay)
{
    ChallengeData morning = readChallenge();
    EXPECT_EQ(morning.day, kDay);
    // From noon, 43,199 seconds lead to 23:59:59, the last second of the same day. The whole-day
    // steps below keep that time of day, so the first of them already lands on the next date.
    advance(kDayMs / 2 - 1000);
    ChallengeData evening = readChallenge();
    EXPECT_EQ(evening.day, morning.day);
    EXPECT_EQ(evening.team, morning.team);
    EXPECT_EQ(evening.opponent, morning.opponent);
    EXPECT_EQ(evening.duration, morning.duration);
    EXPECT_EQ(evening.seed, morning.seed);

    // Every day two distinct teams; over a month the draws cover teams, lengths and seeds.
    std::set<unsigned> seeds;
    std::set<int> teams;
    std::set<int> durations;
    for (int day = 0; day < 30; ++day) {
        advance(kDayMs);
        ChallengeData next = readChallenge();
        EXPECT_EQ(next.day, kDay + 1 + day);
        EXPECT_NE(next.team, next.opponent);
        seeds.insert(next.seed);
        teams.insert(next.team);
        durations.insert(next.duration);
    }
    // No seed may repeat within the 30 days, while teams may, so only a spread of 8 is asked of
    // them. Exactly 3 durations means that each length turns up and no fourth one does.
    EXPECT_EQ(seeds.size(), 30u);
    EXPECT_GE(teams.size(), 8u);
    EXPECT_EQ(durations.size(), 3u);
}

TEST_F(ChallengeTest, TheDrawFollowsTheKeySoOnlyTheServiceKnowsTomorrows)
{
    leaderboard::ChallengeDraw mine = leaderboard::drawChallenge(mKey, kDay);
    leaderboard::ChallengeDraw again = leaderboard::drawChallenge(mKey, kDay);
    leaderboard::ChallengeDraw other = leaderboard::drawChallenge(std::string(32, 'x'), kDay);
    EXPECT_EQ(mine.seed, again.seed);
    EXPECT_EQ(mine.team, again.team);
    EXPECT_NE(mine.seed, other.seed);
    // Ties the function to the service: what is served must be the draw made from the same key and
    // day.
    EXPECT_EQ(readChallenge().seed, static_cast<unsigned>(mine.seed));
}

TEST_F(ChallengeTest, ThePercentileAndTheBestOfAKnownSetOfResults)
{
    // Margins 3, 4, 0, -2 beside the player's 2: better than two of the four others.
    ASSERT_EQ(standingAfter(namedPlayer("Alder"), 3, 0).players, 1);
    ChallengeStandingData second = standingAfter(namedPlayer("Birch"), 5, 1);
    // Birch's margin of 4 beats the only other result, Alder's 3, so 1 of 1 gives 100.
    EXPECT_EQ(second.better, 100);
    standingAfter(namedPlayer("Cedar"), 1, 1);
    standingAfter(namedPlayer("Dogwood"), 0, 2);
    ChallengeStandingData mine = standingAfter(namedPlayer("Elm"), 2, 0);
    EXPECT_TRUE(mine.counted);
    EXPECT_EQ(mine.players, 5);
    EXPECT_EQ(mine.better, 50);
    EXPECT_EQ(mine.bestName, "Birch");
    EXPECT_EQ(mine.bestCountry, "FI");
    EXPECT_EQ(mine.bestGoals, 5);
    EXPECT_EQ(mine.bestAgainst, 1);
    // The same margin with more goals is better; the same result is not worse.
    EXPECT_EQ(standingAfter(namedPlayer("Fir"), 4, 2).better, 60);
    // Gum equals Elm, and a tie does not count as beaten. Only Cedar and Dogwood are behind, 2 of
    // 6 others, or 33 in whole percent.
    EXPECT_EQ(standingAfter(namedPlayer("Gum"), 2, 0).better, 33);
    // Another day's results are another set.
    advance(kDayMs);
    LeadeboardLoginData late = namedPlayer("Hazel");
    // standingAfter would post for the starting day, so the new day is passed here directly. Even
    // a 0:9 defeat is the best result when it is alone.
    TestHttpAnswer answer = postChallenge(late, 0, 9, kDay + 1);
    ChallengeStandingData alone;
    ASSERT_TRUE(NetworkData::parseChallengeStanding(answer.body.c_str(), alone)) << answer.body;
    EXPECT_EQ(alone.players, 1);
    EXPECT_EQ(alone.bestName, "Hazel");
}

TEST_F(ChallengeTest, ASecondAttemptIsAnsweredButNotCounted)
{
    LeadeboardLoginData rival = namedPlayer("Rival");
    standingAfter(rival, 2, 0);
    LeadeboardLoginData player = namedPlayer("Player");
    ChallengeStandingData first = standingAfter(player, 1, 0);
    EXPECT_TRUE(first.counted);
    EXPECT_EQ(first.better, 0);
    // Had 9:0 been counted, it would have beaten Rival's 2:0 and given 100. The answer repeats the
    // first result instead, with its 1 goal and its 0 percent.
    ChallengeStandingData second = standingAfter(player, 9, 0);
    EXPECT_FALSE(second.counted);
    EXPECT_EQ(second.goals, 1);
    EXPECT_EQ(second.players, 2);
    EXPECT_EQ(second.better, 0);
    EXPECT_EQ(second.bestName, "Rival");
    // One attempt by Rival and two by Player: the repeat raises the attempt count although its
    // result is not kept.
    EXPECT_EQ(queryNumber("SELECT sum(attempts) FROM challenge_results"), 3);
    // The daily tables know nothing of the challenge.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM daily_totals"), 0);
}

TEST_F(ChallengeTest, RefusedPostsStoreNothing)
{
    LeadeboardLoginData player = namedPlayer("Player");
    LeadeboardLoginData other = namedPlayer("Other");
    struct Case {
        const char* what;
        std::string bearer;
        std::string body;
        int status;
    };
    auto body = [&](const std::string& name, int day, int goals, int against) {
        return NetworkData::createPostChallenge(player.id, name, "FI", day, goals, against);
    };
    // Most cases change one thing in an otherwise acceptable post. In the second, the bearer is a
    // registered id that differs from the one in the body, hence 403 and not 401. The extra member
    // is inserted right after the opening brace, so the JSON stays well formed. The last body is
    // written by hand because createPostChallenge takes goals as an int and cannot quote them.
    const Case cases[] = {
        {"no id", "", body("Player", kDay, 1, 0), 401},
        {"someone else's id", other.id, body("Player", kDay, 1, 0), 403},
        {"yesterday's challenge", player.id, body("Player", kDay - 1, 1, 0), 409},
        {"too many goals", player.id, body("Player", kDay, 136, 0), 400},
        {"negative goals", player.id, body("Player", kDay, 0, -1), 400},
        {"a short name", player.id, body("Pl", kDay, 1, 0), 400},
        {"an extra member", player.id, body("Player", kDay, 1, 0).insert(1, "\"score\":10,"), 400},
        {"a text for a number", player.id,
         "{\"id\":\"" + player.id + "\",\"name\":\"Player\",\"country\":\"\",\"day\":" + std::to_string(kDay) +
             ",\"goals\":\"1\",\"against\":0}",
         400},
    };
    for (const Case& c : cases) {
        TestHttpAnswer answer = httpRequest(port(), "POST", "/v1/challenge/results", c.bearer, c.body);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
    }
    EXPECT_EQ(queryNumber("SELECT count(*) FROM challenge_results"), 0);
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/challenge").status, 405);
}

TEST_F(ChallengeTest, PostsShareTheResultsRateLimit)
{
    leaderboard::Settings settings = looseSettings();
    // The clock stands still in this test, so nothing is refilled: the daily result takes one of
    // the two requests, the first challenge post the other, and the third post is refused.
    settings.postLimit = {2, 60000};
    startService(settings);
    LeadeboardLoginData player = namedPlayer("Player");
    EXPECT_EQ(post(player, 10), 200);
    EXPECT_EQ(postChallenge(player, 1, 0).status, 200);
    EXPECT_EQ(postChallenge(player, 1, 0).status, 429);
}

TEST_F(ChallengeTest, APlayerWhoPostedOnlyAChallengeIsKeptByTheSweepOfIdsThatNeverPosted)
{
    leaderboard::Settings settings = looseSettings();
    settings.unpostedIdMs = 1000;
    startService(settings);
    LeadeboardLoginData challenger = namedPlayer("Player");
    // This id never posts, which makes it the one the sweep has to remove.
    registerPlayer();
    EXPECT_EQ(postChallenge(challenger, 2, 1).status, 200);
    // A minute on, the next request sweeps: the id that never posted goes, the challenger stays.
    advance(120000);
    registerPlayer();
    // The challenger and the id registered just above. Without the sweep there would be 3, and 1
    // if the challenger had been swept too.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 2);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM challenge_results"), 1);
    // The kept id is still accepted, and its second post on the same day does not make it a second
    // player.
    EXPECT_EQ(standingAfter(challenger, 3, 0).players, 1);
}
