/*
 * Drives a running service over HTTP as the game would and compares its answers with the database
 * behind it. A test usually registers players, posts results for them and reads the board back,
 * both parsed by the game's code and as raw text. Time limits of the service's own rules are
 * crossed by moving its clock with advance, while connection and database time-outs pass in real
 * time. A board may be served for a second after it was read, so a test that posts after a read
 * moves the clock 1000 ms before it expects new totals. Tests that need special limits change a
 * copy of the loose settings and start the service again before they register players.
 */
#include "online/NetworkData.h"
#include "server/src/Secrets.h"
#include "server/tests/support/TestHttpClient.h"
#include "server/tests/support/TestServer.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

namespace {

// The names of one table of the raw answer, in the server's order (the game's parsers sort
// without keeping the order of equal rows, so ties are read from the text).
std::vector<std::string> namesInOrder(const std::string& raw, const char* table)
{
    // The table must be present in the answer, as the member lookup does not cope with a missing
    // one; a refused read has no tables to pass in here.
    rapidjson::Document document;
    document.Parse(raw.c_str());
    std::vector<std::string> names;
    for (const auto& row : document[table].GetArray()) {
        names.emplace_back(row["name"].GetString());
    }
    return names;
}

// Gives the player a name of its own, as the game does once the player chose one.
LeadeboardLoginData named(LeadeboardLoginData player, const std::string& name)
{
    // Works on a copy and sends nothing: the server learns the name from the next result posted
    // with this login.
    player.name = name;
    return player;
}

} // namespace

TEST_F(ServerTest, RoundTripReadsBackWithTheGamesParsers)
{
    // The region goes in as lower case and comes back as the upper case code that the rows then
    // carry.
    LeadeboardLoginData login = registerPlayer("fi");
    EXPECT_TRUE(leaderboard::isSecretIdShape(login.id));
    EXPECT_EQ(login.country, "FI");
    // The given name is Player followed by four more characters.
    ASSERT_EQ(login.name.size(), 10u);
    EXPECT_EQ(login.name.substr(0, 6), "Player");

    // The numbers after the login are score, gold, silver and bronze. The two posts add up to 50
    // points and one gold in a single row.
    ASSERT_EQ(post(login, 30, 1, 0, 0), 200);
    ASSERT_EQ(post(login, 20), 200);
    ReadBoard board = readBoard(login.id);
    ASSERT_EQ(board.status, 200);
    ASSERT_EQ(board.scores.size(), 1u);
    EXPECT_EQ(board.scores[0].score, 50);
    EXPECT_EQ(board.scores[0].name, login.name);
    EXPECT_EQ(board.scores[0].userid, login.id);
    EXPECT_EQ(board.scores[0].country, "FI");
    ASSERT_EQ(board.medals.size(), 1u);
    EXPECT_EQ(board.medals[0].gold, 1);
    EXPECT_EQ(board.medals[0].userid, login.id);
    EXPECT_EQ(board.me.score, 50);
    EXPECT_EQ(board.me.gold, 1);
    EXPECT_EQ(board.me.country, "FI");
    // The clock of the tests starts at noon UTC, and the period starts at the midnight before it:
    // 12 hours are 43200 seconds. The period is given in seconds, the clock in milliseconds.
    EXPECT_EQ(board.period.started, kNoonMs / 1000 - 43200);
    EXPECT_EQ(board.period.durationh, 24);
}

TEST_F(ServerTest, AnUnknownRegionGivesNoCountry)
{
    // Registration takes an unknown region and leaves the country empty, whereas a posted result
    // with the same code is refused with 400.
    EXPECT_EQ(registerPlayer("XX").country, "");
    EXPECT_EQ(registerPlayer("").country, "");
    TestHttpAnswer answer = httpRequest(port(), "POST", "/v1/register");
    EXPECT_EQ(answer.status, 200) << answer.body;
}

TEST_F(ServerTest, ScoreTableIsTheBest100BestFirstTiesToWhoGotThereFirst)
{
    std::vector<LeadeboardLoginData> players;
    // Player i is called P(100 + i) and scores 10 * (i + 1), so players[0] is P100 with 10 points
    // and players[104] is P204 with 1050. The index and the number in the name differ by 100.
    for (int i = 0; i < 105; ++i) {
        players.push_back(named(registerPlayer(), "P" + std::to_string(100 + i)));
        ASSERT_EQ(post(players.back(), 10 * (i + 1)), 200);
    }
    // P104 and P103 both reach 1060, P104 first; P102 is then passed by nobody.
    ASSERT_EQ(post(players[104], 10), 200);
    // 1040 + 20 catches up with the 1050 + 10 of players[104]. Equal totals leave the order to the
    // time at which each was reached.
    ASSERT_EQ(post(players[103], 20), 200);
    advance(1000);
    ReadBoard board = readBoard(players[0].id);
    ASSERT_EQ(board.scores.size(), 100u);
    // The game's parser puts the worst row first, so front is the last place. Of 105 players the
    // five with 10 to 50 points fall off, which leaves P105 with 60 as the lowest.
    EXPECT_EQ(board.scores.front().score, 60);
    EXPECT_EQ(board.scores.back().score, 1060);
    std::vector<std::string> order = namesInOrder(board.raw, "scoredaily");
    EXPECT_EQ(order[0], "P204");
    EXPECT_EQ(order[1], "P203");
    EXPECT_EQ(order[2], "P202");
    EXPECT_EQ(order[99], "P105");
    // A player outside the table still gets its own totals.
    EXPECT_EQ(board.me.score, 10);
}

TEST_F(ServerTest, MedalTableOrdersByGoldSilverBronzeTiesToWhoGotThereFirst)
{
    LeadeboardLoginData a = named(registerPlayer(), "Anna");
    LeadeboardLoginData b = named(registerPlayer(), "Bert");
    LeadeboardLoginData c = named(registerPlayer(), "Cleo");
    LeadeboardLoginData d = named(registerPlayer(), "Dave");
    // The medals end as Cleo 1-0-1, Anna 1-0-0, Dave 1-0-0 and Bert 0-2-0. Cleo's bronze puts her
    // first although her gold came last, Anna precedes Dave by time, and Bert's two silvers do not
    // outweigh one gold.
    ASSERT_EQ(post(a, 30, 1, 0, 0), 200);
    ASSERT_EQ(post(b, 0, 0, 1, 0), 200);
    ASSERT_EQ(post(b, 0, 0, 1, 0), 200);
    ASSERT_EQ(post(c, 20, 0, 0, 1), 200);
    ASSERT_EQ(post(d, 10, 1, 0, 0), 200);
    ASSERT_EQ(post(c, 10, 1, 0, 0), 200);
    // A post without a medal does not move Anna behind Dave.
    ASSERT_EQ(post(a, 10), 200);
    ReadBoard board = readBoard(a.id);
    EXPECT_EQ(namesInOrder(board.raw, "medalsdaily"), (std::vector<std::string>{"Cleo", "Anna", "Dave", "Bert"}));
    // The game's own order agrees, worst first.
    ASSERT_EQ(board.medals.size(), 4u);
    EXPECT_EQ(board.medals[0].name, "Bert");
    EXPECT_EQ(board.medals[3].name, "Cleo");
    // Bert has no score and is not on the score table.
    EXPECT_EQ(board.scores.size(), 3u);
}

TEST_F(ServerTest, ANewUtcDayStartsEmptyTables)
{
    LeadeboardLoginData player = registerPlayer();
    ASSERT_EQ(post(player, 40, 0, 0, 1), 200);
    // From noon this stops one millisecond short of midnight, where the day's totals must still
    // stand.
    advance(kDayMs / 2 - 1);
    EXPECT_EQ(readBoard(player.id).me.score, 40);
    // The board read a moment ago is one millisecond old, well within its second, yet it must not
    // be served again because the day has changed.
    advance(1);
    ReadBoard tomorrow = readBoard(player.id);
    EXPECT_TRUE(tomorrow.scores.empty());
    EXPECT_TRUE(tomorrow.medals.empty());
    EXPECT_EQ(tomorrow.me.score, 0);
    EXPECT_EQ(tomorrow.me.bronze, 0);
    // The country belongs to the player and not to the day, so it outlives the totals.
    EXPECT_EQ(tomorrow.me.country, "FI");
    EXPECT_EQ(tomorrow.period.started, kNoonMs / 1000 + 43200);
    ASSERT_EQ(post(player, 10), 200);
    advance(1000);
    // 10 and not 50: yesterday's 40 points are not carried over. The second that passed first lets
    // the empty board read above expire.
    EXPECT_EQ(readBoard(player.id).me.score, 10);
}

TEST_F(ServerTest, OwnRowsCarryTheCallersIdAndNoRowCarriesASecret)
{
    LeadeboardLoginData me = named(registerPlayer(), "Mina");
    LeadeboardLoginData other = named(registerPlayer("SE"), "Otto");
    ASSERT_EQ(post(me, 20, 1, 0, 0), 200);
    ASSERT_EQ(post(other, 30, 0, 1, 0), 200);
    ReadBoard board = readBoard(me.id);
    ASSERT_EQ(board.scores.size(), 2u);
    ASSERT_EQ(board.medals.size(), 2u);
    for (const auto& row : board.scores) {
        // Compares two truths: a row carries the caller's id exactly when it is Mina's. This
        // catches both her id on another row and her own row without it.
        EXPECT_EQ(row.userid == me.id, row.name == "Mina");
        // The keyed id is as long as a real one, so the game can treat both alike.
        EXPECT_EQ(row.userid.size(), 32u);
    }
    for (const auto& row : board.medals) {
        EXPECT_EQ(row.userid == me.id, row.name == "Mina");
    }
    EXPECT_EQ(board.raw.find(other.id), std::string::npos);
    // Otto's keyed id is the same in both tables and for every other reader.
    std::string otherPublic = board.scores[1].userid;
    // The parsed tables run from worst to best. Otto has more points, so he is last among the
    // scores, but his silver ranks below Mina's gold, so he is first among the medals.
    EXPECT_EQ(board.medals[0].userid, otherPublic);
    EXPECT_EQ(readBoard(registerPlayer().id).scores[1].userid, otherPublic);
    // Otto sees his own id and Mina's keyed one.
    ReadBoard theirs = readBoard(other.id);
    EXPECT_EQ(theirs.scores[1].userid, other.id);
    // For Otto the places are the mirror image: Mina is first in the scores and last in the
    // medals, and both rows must show the same keyed id.
    EXPECT_EQ(theirs.scores[0].userid, theirs.medals[1].userid);
    EXPECT_EQ(theirs.raw.find(me.id), std::string::npos);
    EXPECT_EQ(theirs.raw.find(otherPublic), std::string::npos);
    // The database keeps only hashes.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players WHERE secret_sha256 = '" + leaderboard::sha256Hex(me.id) + "'"),
              1);
    // Casting a whole row to text searches all of its columns at once, so an id stored in a column
    // added later would be found too.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players p, daily_totals d WHERE position('" + me.id +
                          "' IN p::text || d::text) > 0"),
              0);
}

struct BadRequest {
    const char* what;
    const char* method;
    const char* path;
    // "me", "none", "unknown" or "other": whose id goes in the bearer header.
    const char* bearer;
    // $ID stands for the caller's id in the body.
    std::string body;
    int status;
};

// Sends each flawed request and expects its status and an error member in the body, then checks
// the tables for traces. The body names the caller me in the result cases, so a case goes wrong
// just where its description says.
TEST_F(ServerTest, BadInputIsRefusedAndStoresNothing)
{
    // A result body with the members given as raw JSON.
    auto result = [](const std::string& name, const std::string& country, const std::string& score,
                     const std::string& gold = "0", const std::string& silver = "0", const std::string& bronze = "0") {
        // Name, country and numbers are pasted in as they are, so a text has to bring its own
        // quotes. That lets a case pass 7 as a name or 3e1 as a score.
        return "{\"id\":\"$ID\",\"name\":" + name + ",\"country\":" + country + ",\"score\":" + score +
               ",\"gold\":" + gold + ",\"silver\":" + silver + ",\"bronze\":" + bronze + "}";
    };
    auto withName = [&](const std::string& name) { return result("\"" + name + "\"", "\"FI\"", "30"); };
    const std::string good = withName("Puck");
    // The rest of a sound body, for the cases that write the start by hand to repeat a member or
    // add an unknown one.
    const std::string tail = ",\"country\":\"FI\",\"score\":30,\"gold\":0,\"silver\":0,\"bronze\":0}";
    // Some literals are split before ck because a hex escape takes in every hex digit that
    // follows, and c is one. The score 3e1 equals 30 but is refused for its form, as scores must
    // be written as whole numbers.
    const BadRequest cases[] = {
        {"body over 1 KiB", "POST", "/v1/results", "me", withName(std::string(1100, 'a')), 413},
        {"malformed JSON", "POST", "/v1/results", "me", "{\"id\":", 400},
        {"not an object", "POST", "/v1/results", "me", "[1,2]", 400},
        {"trailing text", "POST", "/v1/results", "me", good + "x", 400},
        {"score as text", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "\"30\""), 400},
        {"score as fraction", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "3e1"), 400},
        {"name as number", "POST", "/v1/results", "me", result("7", "\"FI\"", "30"), 400},
        {"unknown member", "POST", "/v1/results", "me", "{\"id\":\"$ID\",\"name\":\"Puck\",\"coins\":5" + tail, 400},
        {"missing member", "POST", "/v1/results", "me",
         "{\"id\":\"$ID\",\"name\":\"Puck\",\"country\":\"FI\",\"score\":30,\"gold\":0,\"silver\":0}", 400},
        {"member twice", "POST", "/v1/results", "me", "{\"id\":\"$ID\",\"name\":\"Puck\",\"name\":\"Ab\"" + tail, 400},
        {"name of 2 characters", "POST", "/v1/results", "me", withName("Ab"), 400},
        {"name of 14 characters", "POST", "/v1/results", "me", withName("Abcdefghijklmn"), 400},
        {"name with a newline", "POST", "/v1/results", "me", withName("Pu\\nck"), 400},
        {"name with a NUL", "POST", "/v1/results", "me", withName("Pu\\u0000ck"), 400},
        {"name with a C1 control", "POST", "/v1/results", "me", withName("Pu\xc2\x85" "ck"), 400},
        {"name of invalid UTF-8", "POST", "/v1/results", "me", withName("Pu\xff\xfe" "ck"), 400},
        {"name with a lone surrogate", "POST", "/v1/results", "me", withName("Pu\\ud800ck"), 400},
        {"country not a code", "POST", "/v1/results", "me", result("\"Puck\"", "\"XX\"", "30"), 400},
        {"country of three letters", "POST", "/v1/results", "me", result("\"Puck\"", "\"FIN\"", "30"), 400},
        {"negative score", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "-10"), 400},
        {"score not a multiple of 10", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "25"), 400},
        {"score above one match", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "1360"), 400},
        {"two medals", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "30", "1", "0", "1"), 400},
        {"a medal of 2", "POST", "/v1/results", "me", result("\"Puck\"", "\"FI\"", "30", "2"), 400},
        {"no bearer", "POST", "/v1/results", "none", good, 401},
        {"unknown id", "POST", "/v1/results", "unknown", good, 401},
        {"someone else's id in the body", "POST", "/v1/results", "other", good, 403},
        {"board for an unknown id", "GET", "/v1/leaderboard", "unknown", "", 401},
        {"id in the query string", "GET", "/v1/leaderboard?id=$ID", "none", "", 401},
        {"register with malformed JSON", "POST", "/v1/register", "none", "{country", 400},
        {"register with an unknown member", "POST", "/v1/register", "none", "{\"country\":\"FI\",\"x\":1}", 400},
        {"register with a number", "POST", "/v1/register", "none", "{\"country\":7}", 400},
        {"wrong method", "GET", "/v1/results", "me", "", 405},
        {"unknown path", "POST", "/v1/scores", "me", good, 404},
    };
    LeadeboardLoginData me = registerPlayer();
    LeadeboardLoginData other = registerPlayer();
    auto substituted = [&](std::string text) {
        // The search begins anew after each replacement and ends when no placeholder is left; a
        // text without one comes back unchanged.
        for (auto at = text.find("$ID"); at != std::string::npos; at = text.find("$ID")) {
            text.replace(at, 3, me.id);
        }
        return text;
    };
    for (const BadRequest& bad : cases) {
        // The bearer is a plain char pointer, so it is compared with a std::string to match the
        // text and not the address. An unknown id is freshly made in the proper shape, so it fails
        // for having no player and not for its form.
        std::string bearer = bad.bearer == std::string("me")        ? me.id
                             : bad.bearer == std::string("other")   ? other.id
                             : bad.bearer == std::string("unknown") ? leaderboard::newSecretId()
                                                                    : std::string();
        TestHttpAnswer answer = httpRequest(port(), bad.method, substituted(bad.path), bearer, substituted(bad.body));
        EXPECT_EQ(answer.status, bad.status) << bad.what << ": " << answer.body;
        EXPECT_NE(answer.body.find("\"error\""), std::string::npos) << bad.what;
    }
    EXPECT_EQ(queryNumber("SELECT count(*) FROM daily_totals"), 0);
    // The two players registered above; the refused registrations must not have added a third.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 2);
    // The same body with the caller's id is taken, so the cases above failed for their flaw.
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/results", me.id, substituted(good)).status, 200);
    // This name has 13 characters but 23 bytes in UTF-8, so it passes only if the length limit
    // counts characters.
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/results", me.id, substituted(withName("Ёжик-на-льду1"))).status, 200);
}

// Adds to one row from many connections at once, which would lose points if the service read a
// total and wrote back the sum in separate unguarded steps.
TEST_F(ServerTest, SixtyFourThreadsPostingForOnePlayerLoseNothing)
{
    LeadeboardLoginData player = registerPlayer();
    constexpr int kThreads = 64;
    constexpr int kPostsEach = 4;
    std::vector<std::thread> threads;
    std::atomic<int> refused{0};
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing t while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPostsEach; ++i) {
                // Thread 0 posts 10 points and a gold each time, thread 1 posts 20 and a silver,
                // thread 8 posts 20 and no medal. Failures are counted in an atomic and checked
                // once the threads have joined.
                if (post(player, 10 * (t % 7 + 1), t % 3 == 0, t % 3 == 1, 0) != 200) {
                    ++refused;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(refused, 0);
    int score = 0;
    int gold = 0;
    int silver = 0;
    for (int t = 0; t < kThreads; ++t) {
        // Repeats the formula of the threads without concurrency. It comes to 10120 points, 88
        // golds and 84 silvers over 256 posts.
        score += kPostsEach * 10 * (t % 7 + 1);
        gold += kPostsEach * (t % 3 == 0);
        silver += kPostsEach * (t % 3 == 1);
    }
    ReadBoard board = readBoard(player.id);
    EXPECT_EQ(board.me.score, score);
    EXPECT_EQ(board.me.gold, gold);
    EXPECT_EQ(board.me.silver, silver);
    EXPECT_EQ(board.me.bronze, 0);
}

TEST_F(ServerTest, PostsAreLimitedPerPlayerAndRegistrationsPerAddress)
{
    leaderboard::Settings settings = looseSettings();
    // The pair is a number of requests that may come at once and the milliseconds until one more
    // is allowed: three posts, then one every 20 seconds. Registration allows two, then one a
    // minute.
    settings.postLimit = {3, 20000};
    settings.registerLimit = {2, 60000};
    startService(settings);
    LeadeboardLoginData first = registerPlayer();
    LeadeboardLoginData second = registerPlayer();
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 429);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(post(first, 10), 200);
    }
    EXPECT_EQ(post(first, 10), 429);
    // Another player has a bucket of its own.
    EXPECT_EQ(post(second, 10), 200);
    advance(19999);
    EXPECT_EQ(post(first, 10), 429);
    advance(1);
    // One post is let through exactly 20000 ms after the bucket was emptied, so the refused tries
    // in between did not push that moment back. The next post finds the bucket empty again.
    EXPECT_EQ(post(first, 10), 200);
    EXPECT_EQ(post(first, 10), 429);
    advance(1000);
    // Four of the posts were accepted, at 10 points each; the refused ones left nothing behind.
    EXPECT_EQ(readBoard(first.id).me.score, 40);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 2);
    // 60 s after the first two registrations, one more is let through.
    advance(39000);
    // The moves of the clock add up to the minute: 19999 + 1 + 1000 + 39000 = 60000 ms.
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 200);
}

TEST_F(ServerTest, ABoardReadIsAtMostOneSecondOld)
{
    LeadeboardLoginData player = named(registerPlayer(), "Lumi");
    ASSERT_EQ(post(player, 10), 200);
    // This read is what starts the board's second. The next post must stay unseen at 999 ms and
    // appear at 1000 ms.
    EXPECT_EQ(readBoard(player.id).scores.size(), 1u);
    ASSERT_EQ(post(player, 10), 200);
    advance(999);
    EXPECT_EQ(readBoard(player.id).scores.at(0).score, 10);
    advance(1);
    EXPECT_EQ(readBoard(player.id).scores.at(0).score, 20);
}

TEST_F(ServerTest, ARestartLosesNothing)
{
    LeadeboardLoginData mine = named(registerPlayer(), "Mikko");
    LeadeboardLoginData theirs = named(registerPlayer("SE"), "Sven");
    ASSERT_EQ(post(mine, 30, 0, 0, 1), 200);
    ASSERT_EQ(post(theirs, 50, 1, 0, 0), 200);
    ReadBoard before = readBoard(mine.id);
    startService(looseSettings());
    ReadBoard after = readBoard(mine.id);
    // The raw text is compared, so the order of the rows and the keyed id shown for Sven must
    // survive the restart as well as the totals.
    EXPECT_EQ(after.raw, before.raw);
    ASSERT_EQ(post(theirs, 10), 200);
    advance(1000);
    EXPECT_EQ(readBoard(theirs.id).me.score, 60);
}

TEST_F(ServerTest, WhileTheDatabaseIsAwayTheServiceAnswers503AndThenRecovers)
{
    LeadeboardLoginData player = registerPlayer();
    ASSERT_EQ(post(player, 10), 200);
    cluster("stop");
    advance(1000);
    EXPECT_EQ(post(player, 10), 503);
    // No board was read before the database stopped, so there is no earlier one that could be
    // served instead.
    EXPECT_EQ(readBoard(player.id).status, 503);
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 503);
    cluster("start");
    EXPECT_EQ(post(player, 10), 200);
    advance(1000);
    ReadBoard board = readBoard(player.id);
    EXPECT_EQ(board.status, 200);
    // The 10 points from before the stop and the 10 from after it; the post answered 503 in
    // between must not count.
    EXPECT_EQ(board.me.score, 20);
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 200);
}

TEST_F(ServerTest, SlowAndSilentConnectionsAreClosedAfterTheTimeOut)
{
    leaderboard::Settings settings = looseSettings();
    settings.ioTimeoutMs = 200;
    settings.headerTimeoutMs = 200;
    startService(settings);
    int silent = connectTo(port());
    int slow = connectTo(port());
    ASSERT_GE(silent, 0);
    ASSERT_GE(slow, 0);
    // The headers are complete, but just 5 of the 50 announced body bytes follow, so the server is
    // left waiting inside a body. The other connection sends nothing at all.
    ASSERT_TRUE(sendAll(slow, "POST /v1/results HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 50\r\n\r\n{\"id\""));
    std::string received;
    EXPECT_TRUE(waitForClose(silent, 5000, received));
    EXPECT_TRUE(waitForClose(slow, 5000, received));
    close(silent);
    close(slow);
    // The service still answers.
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 200);
}

TEST_F(ServerTest, OneConnectionCarriesSeveralRequests)
{
    LeadeboardLoginData player = registerPlayer();
    int fd = connectTo(port());
    ASSERT_GE(fd, 0);
    std::string read = "GET /v1/leaderboard HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + player.id + "\r\n";
    // Both requests go out in one piece before an answer is read. The second asks for the close,
    // so reading until the connection ends collects both answers.
    ASSERT_TRUE(sendAll(fd, read + "\r\n" + read + "Connection: close\r\n\r\n"));
    std::string received;
    EXPECT_TRUE(waitForClose(fd, 5000, received));
    close(fd);
    std::size_t answers = 0;
    for (auto at = received.find("HTTP/1.1 200"); at != std::string::npos; at = received.find("HTTP/1.1 200", at + 1)) {
        ++answers;
    }
    EXPECT_EQ(answers, 2u) << received;
}

TEST_F(ServerTest, AFrozenDatabaseLeavesHealthAndCachedBoardsAnsweringAndTheRest503ThenRecovers)
{
    leaderboard::Settings settings = looseSettings();
    // The real-time limits are short to keep the test quick, while the 30 s for a stale board are
    // crossed by moving the clock.
    settings.requestDeadlineMs = 1000;
    settings.dbTimeoutMs = 1000;
    settings.dbProbeMs = 100;
    settings.boardWaitMs = 50;
    settings.boardStaleMs = 30000;
    startService(settings);
    LeadeboardLoginData onBoard = registerPlayer();
    LeadeboardLoginData offBoard = registerPlayer();
    ASSERT_EQ(post(onBoard, 30), 200);
    // Both reads happen before the freeze because they fill what is served during it: the board
    // itself, and the totals of a player who has no row on it.
    ASSERT_EQ(readBoard(onBoard.id).status, 200);
    ASSERT_EQ(readBoard(offBoard.id).status, 200);
    // Past the board's second, well within the time it may be served stale.
    advance(2000);
    using SteadyClock = std::chrono::steady_clock;
    {
        // The database stays frozen until the end of this block, where the object is destroyed.
        FrozenDatabase frozen;
        // The probe notices; /healthz says so without asking the frozen database.
        TestHttpAnswer health;
        // The probe runs every 100 ms in real time, so the test asks again every 20 ms, up to 100
        // times, until the state has changed.
        for (int i = 0; i < 100 && health.status != 503; ++i) {
            health = httpRequest(port(), "GET", "/healthz");
            usleep(20000);
        }
        EXPECT_EQ(health.status, 503);
        EXPECT_NE(health.body.find("\"away\""), std::string::npos) << health.body;

        ReadBoard stale = readBoard(onBoard.id);
        ASSERT_EQ(stale.status, 200);
        EXPECT_EQ(stale.me.score, 30);
        ASSERT_EQ(stale.scores.size(), 1u);
        // A caller off the board gets its totals as last read.
        EXPECT_EQ(readBoard(offBoard.id).status, 200);

        // Whatever must reach the database gets its 503 by the request's deadline.
        auto started = SteadyClock::now();
        EXPECT_EQ(post(onBoard, 10), 503);
        EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 503);
        // A freshly made id has not been looked up before, so it cannot be answered from memory
        // and must wait for the database.
        EXPECT_EQ(readBoard(leaderboard::newSecretId()).status, 503);
        // Three requests of at most one second each, with threefold room for a busy machine.
        EXPECT_LT(SteadyClock::now() - started, std::chrono::seconds(3 * 3));
        EXPECT_NE(httpRequest(port(), "GET", "/metrics").body.find("leaderboard_db_up 0"), std::string::npos);

        // Once the previous board is too old it is no longer served.
        advance(settings.boardStaleMs);
        // With the 2000 ms from before, the board is now 32 s old and past the 30 s for which it
        // may be served stale.
        EXPECT_EQ(readBoard(onBoard.id).status, 503);
        usleep(1500000);
    }
    // Thawed: everything comes back without a restart.
    int status = 0;
    // Stops at the first post that is accepted, since each further one would add 10 points and
    // spoil the sums below.
    for (int i = 0; i < 100 && status != 200; ++i) {
        status = post(onBoard, 10);
        if (status != 200) {
            usleep(100000);
        }
    }
    EXPECT_EQ(status, 200);
    // The post answered 503 may still have been stored: it reached the database before the
    // freeze held it, and the database went on with it when it woke. A reader waits only
    // briefly for a board read under way and meanwhile gets the previous board, so on a busy
    // machine the new totals may take a few reads to show.
    int64_t score = 0;
    // 30 + 10 gives 40 when the post refused during the freeze was not stored, and 50 when it was.
    for (int i = 0; i < 50 && score != 40 && score != 50; ++i) {
        // Moves past the board's second on each try, so that a new read is asked for and not the
        // same board again.
        advance(2000);
        score = readBoard(onBoard.id).me.score;
        if (score != 40 && score != 50) {
            usleep(100000);
        }
    }
    EXPECT_TRUE(score == 40 || score == 50) << score;
    EXPECT_EQ(httpRequest(port(), "GET", "/healthz").status, 200);
    EXPECT_EQ(httpRequest(port(), "POST", "/v1/register").status, 200);
}

TEST_F(ServerTest, AnUnknownIdCostsOneQueryAndAnAddressOnlyAFewFailures)
{
    leaderboard::Settings settings = looseSettings();
    // Three failed ids per address, then one more each minute.
    settings.authFailureLimit = {3, 60000};
    settings.refusalDelayMs = 50;
    startService(settings);
    LeadeboardLoginData known = registerPlayer();
    ASSERT_EQ(post(known, 10), 200);
    std::string unknown = leaderboard::newSecretId();
    EXPECT_EQ(readBoard(unknown).status, 401);
    // Together with the read above this makes the three failures the limit allows.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(readBoard(leaderboard::newSecretId()).status, 401);
    }
    // Three failures spent: the next unknown id is refused before the database is asked (so
    // also with the database gone), the same one found unknown too; a known player is not held up.
    EXPECT_EQ(post(known, 10), 200);
    cluster("stop");
    EXPECT_EQ(readBoard(leaderboard::newSecretId()).status, 429);
    EXPECT_EQ(readBoard(unknown).status, 429);
    // The database has to be back before the next check, because a new id can be found unknown
    // only by looking it up.
    cluster("start");
    advance(60000);
    EXPECT_EQ(readBoard(leaderboard::newSecretId()).status, 401);
    // The id found unknown is answered from memory: even with the database gone it stays a 401.
    advance(60000);
    cluster("stop");
    EXPECT_EQ(readBoard(unknown).status, 401);
    // Shows that the database is really away, so the 401 just above cannot have come from it.
    EXPECT_EQ(post(known, 10), 503);
    cluster("start");
}

TEST_F(ServerTest, HealthAndMetricsSayWhatHappened)
{
    leaderboard::Settings settings = looseSettings();
    // A single post is allowed, so the second one below is sure to be refused and counted.
    settings.postLimit = {1, 20000};
    startService(settings);
    TestHttpAnswer health = httpRequest(port(), "GET", "/healthz");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "{\"status\":\"ok\",\"database\":\"up\"}");
    LeadeboardLoginData player = registerPlayer();
    EXPECT_EQ(post(player, 10), 200);
    EXPECT_EQ(post(player, 10), 429);
    // A path the service does not know is counted under the route named other, so made-up paths do
    // not each create a new series.
    EXPECT_EQ(httpRequest(port(), "GET", "/nowhere").status, 404);
    TestHttpAnswer metrics = httpRequest(port(), "GET", "/metrics");
    ASSERT_EQ(metrics.status, 200);
    EXPECT_NE(metrics.headers.find("Content-Type: text/plain; version=0.0.4"), std::string::npos) << metrics.headers;
    // Each expected line includes its line break, so a value of 1 does not match 10. The duration
    // count is 2 because the refused post is timed like the accepted one, and the +Inf bucket
    // holds every request of the route.
    for (const char* line : {
             "leaderboard_http_requests_total{route=\"/v1/register\",status=\"200\"} 1\n",
             "leaderboard_http_requests_total{route=\"/v1/results\",status=\"200\"} 1\n",
             "leaderboard_http_requests_total{route=\"/v1/results\",status=\"429\"} 1\n",
             "leaderboard_http_requests_total{route=\"other\",status=\"404\"} 1\n",
             "leaderboard_http_request_duration_seconds_count{route=\"/v1/results\"} 2\n",
             "leaderboard_http_request_duration_seconds_bucket{route=\"/v1/results\",le=\"+Inf\"} 2\n",
             "leaderboard_limit_refusals_total{limit=\"post\"} 1\n",
             "leaderboard_db_up 1\n",
         }) {
        EXPECT_NE(metrics.body.find(line), std::string::npos) << line << metrics.body;
    }
    EXPECT_NE(metrics.body.find("leaderboard_db_pool_threads " + std::to_string(settings.dbConnections) + "\n"),
              std::string::npos);
}
