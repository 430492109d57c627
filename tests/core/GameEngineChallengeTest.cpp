/*
 * Drives the engine's challenge from its draw to the standing that answers a posted result.
 * Answers are fed in by hand through onGetChallenge and onPostChallenge, while outgoing calls are
 * read back as text from the host journal, which is emptied when taken. A match runs in one order:
 * a draw arrives, startChallengeMatch puts it into the shared preferences, the periods are
 * finished, and endChallengeMatch brings the championship's record back. The tests therefore look
 * at three places together: the engine's state, the record in memory and the record in the store.
 */
#include "core/GameEngine.h"

#include "core/RandomSeed.h"
#include "stage/io/UserDefault.h"
#include "online/NetworkData.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"

#include <cstdlib>
#include <vector>

namespace {

const char* kChallenge = R"({"day":20811,"team":3,"opponent":11,"duration":2,"seed":123456789})";

class GameEngineChallengeTest : public GameTest {
protected:
    void SetUp() override
    {
        // The assertion below is fatal, so without a JVM environment the test body is skipped
        // instead of running into the calls that need it.
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // Drops whatever the set-up logged. The tests compare the whole journal text, so a
        // leftover line would fail them.
        hostjournal::take();
    }

    void TearDown() override
    {
        // Turned off here too, because a test that stops at a failed assertion doesn't reach its
        // own last lines and would leave fixed draws on for the tests after it.
        engine().seedChallengeDraws(false);
        GameTest::TearDown();
    }

    // The first draws of a period, as the puck takes them after its re-seed.
    static std::vector<int> drawsOfAPeriod()
    {
        RandomSeed::reseed();
        std::vector<int> draws;
        // Eight draws are compared as a sequence, since a single equal value could be chance.
        for (int i = 0; i < 8; ++i) {
            draws.push_back(std::rand());
        }
        return draws;
    }
};

} // namespace

TEST_F(GameEngineChallengeTest, TheDayIsReadPostedWithTheNameAndItsStandingKept)
{
    engine().loadChallenge();
    // The second call comes while the first request is still pending and must send nothing: the
    // journal holds one request line, not two.
    engine().loadChallenge();
    EXPECT_TRUE(engine().isChallengePending());
    EXPECT_EQ(hostjournal::take(), "Network.requestChallenge()\n");
    engine().onGetChallenge(0, kChallenge);
    EXPECT_FALSE(engine().isChallengePending());
    const ChallengeData& challenge = engine().getChallenge();
    EXPECT_EQ(challenge.day, 20811);
    EXPECT_EQ(challenge.team, 3);
    EXPECT_EQ(challenge.opponent, 11);
    EXPECT_EQ(challenge.duration, 2);
    EXPECT_EQ(challenge.seed, 123456789u);

    prefs().userid = "u1";
    prefs().username = "Bob";
    engine().postChallenge(4, 2);
    EXPECT_TRUE(engine().isChallengeStandingPending());
    // The expected body is built by the same function that the game uses, so this checks which
    // values are passed (the drawn day 20811 and the score 4 to 2), not the format of the body.
    EXPECT_EQ(hostjournal::take(),
              "Network.postChallenge(u1, " + NetworkData::createPostChallenge("u1", "Bob", "", 20811, 4, 2) + ")\n");
    // A result that is on its way gives no standing yet; the pointer stays null until a readable
    // answer arrives.
    EXPECT_EQ(engine().getChallengeStanding(), nullptr);
    engine().onPostChallenge(0, R"({"status":"ok","counted":true,"goals":4,"against":2,"players":12,"better":73,)"
                                R"("best":{"name":"Ann","country":"SE","goals":9,"against":1}})");
    ASSERT_NE(engine().getChallengeStanding(), nullptr);
    EXPECT_EQ(engine().getChallengeStanding()->better, 73);
    EXPECT_EQ(engine().getChallengeStanding()->bestName, "Ann");
    EXPECT_EQ(engine().getChallengeStanding()->bestGoals, 9);
    EXPECT_FALSE(engine().isChallengeStandingPending());
}

TEST_F(GameEngineChallengeTest, AnswersThatCannotBeReadChangeNothing)
{
    engine().onGetChallenge(0, kChallenge);
    struct Case {
        int errorCode;
        const char* data;
    };
    // The entries with day 20812 break one rule apiece: a team drawn against itself, team 16,
    // duration 3, a negative seed and a missing seed. Had one been accepted, the day would have
    // moved on from 20811.
    const Case cases[] = {
        {503, kChallenge},
        {0, "not json"},
        {0, nullptr},
        {0, R"({"day":20812,"team":3,"opponent":3,"duration":2,"seed":1})"},
        {0, R"({"day":20812,"team":16,"opponent":3,"duration":2,"seed":1})"},
        {0, R"({"day":20812,"team":1,"opponent":3,"duration":3,"seed":1})"},
        {0, R"({"day":20812,"team":1,"opponent":3,"duration":1,"seed":-1})"},
        {0, R"({"day":20812,"team":1,"opponent":3,"duration":1})"},
    };
    for (const Case& c : cases) {
        engine().onGetChallenge(c.errorCode, c.data);
        EXPECT_EQ(engine().getChallenge().day, 20811) << (c.data ? c.data : "null");
    }
    prefs().userid = "u1";
    prefs().username = "Bob";
    engine().postChallenge(1, 0);
    // A bare "ok" lacks the counts that a standing is made of, so it must not produce one.
    engine().onPostChallenge(0, R"({"status":"ok"})");
    EXPECT_EQ(engine().getChallengeStanding(), nullptr);
}

TEST_F(GameEngineChallengeTest, WithoutANameOrADrawNothingIsPosted)
{
    prefs().userid = "u1";
    prefs().username = "Bob";
    // Here the name is set but no draw has arrived; the second call below has the draw but no
    // name. The one journal check at the end covers both.
    engine().postChallenge(1, 0);
    engine().onGetChallenge(0, kChallenge);
    prefs().username = "";
    engine().postChallenge(1, 0);
    EXPECT_EQ(hostjournal::take(), "");
    EXPECT_FALSE(engine().isChallengeStandingPending());
}

TEST_F(GameEngineChallengeTest, TheSeedMakesEveryPeriodsDrawsTheSameOnEveryClient)
{
    engine().onGetChallenge(0, kChallenge);
    engine().seedChallengeDraws(true);
    // Both calls re-seed first, so equal sequences show that the re-seed restarts from the
    // challenge's seed and doesn't carry on from the previous draws.
    std::vector<int> first = drawsOfAPeriod();
    std::vector<int> again = drawsOfAPeriod();
    EXPECT_EQ(first, again);
    engine().onGetChallenge(0, R"({"day":20812,"team":1,"opponent":2,"duration":0,"seed":987654321})");
    engine().seedChallengeDraws(true);
    EXPECT_NE(drawsOfAPeriod(), first);
    engine().seedChallengeDraws(false);
}

namespace {

const char* kStanding = R"({"status":"ok","counted":true,"goals":4,"against":2,"players":12,"better":73,)"
                        R"("best":{"name":"Ann","country":"SE","goals":9,"against":1}})";

// A championship left in the second period of its quarter-final, with totals of its own.
void leaveAChampionshipInProgress(Preferences& p)
{
    // Teams, duration and period differ from what the challenge will set (5 and 9 against 3 and
    // 11, 1 against 2, period 2 against 1), so a value leaking from one record into the other
    // shows up.
    p.champRound = 2;
    p.matchRound = 0;
    p.champOver = false;
    p.sceneID = 128;
    p.duration = 1;
    p.team1 = 5;
    p.team2 = 9;
    p.periodNum = 2;
    p.periodTimer = 640;
    p.team1Goals = 1;
    p.team2Goals = 2;
    p.team1GoalsInPeriod[0] = 1;
    p.team2GoalsInPeriod[0] = 2;
    p.team1Shots = 7;
    for (int i = 0; i < 8; ++i) {
        // Gives 0, 3, 6, 9, 12, 15, 2, 5: eight different teams, with the pair 5 and 9 among them.
        p.quarterTeam[i] = (i * 3) % 16;
    }
    p.userTotalGoals = 17;
    p.userTotalScoreBeginner = 230;
    p.gold = 1;
    p.iaphint = 0;
    p.userid = "u1";
    p.username = "Bob";
    // The store must hold this record before the challenge starts, because the test later compares
    // the stored keys with it.
    Preferences::write();
}

// The challenge's match decided: `goals` to `against` after three periods.
void decide(Preferences& p, int goals, int against)
{
    p.periodNum = 3;
    p.periodTimer = 0;
    p.team1Goals = goals;
    p.team2Goals = against;
    // The running total has to move as well: 17 becomes 21 in memory after four goals, while the
    // stored total must remain 17.
    p.userTotalGoals += goals;
}

} // namespace

TEST_F(GameEngineChallengeTest, AChampionshipInProgressIsUntouchedByTheChallenge)
{
    leaveAChampionshipInProgress(prefs());
    // A full copy, not a reference, so that the record can be compared as a whole after the
    // challenge has overwritten the live one.
    const Preferences before = prefs();
    const GameEngine::ContinueScene continued = engine().chooseSceneToContinue();
    ASSERT_EQ(continued, GameEngine::kContinueMatch);

    engine().onGetChallenge(0, kChallenge);
    ASSERT_TRUE(engine().startChallengeMatch(engine().getChallenge()));
    EXPECT_TRUE(engine().isPlayingChallenge());
    EXPECT_EQ(prefs().team1, 3);
    EXPECT_EQ(prefs().team2, 11);
    EXPECT_EQ(prefs().duration, 2);
    EXPECT_EQ(prefs().periodNum, 1);
    EXPECT_EQ(prefs().team1Goals, 0);

    // Played to its end, sent to the background (written) and brought back (read) on the way.
    decide(prefs(), 4, 2);
    prefs().sceneID = 8192;
    // Writing and reading while the challenge is on must go to a place apart from the
    // championship's keys. Otherwise the write would overwrite them, or the read would bring the
    // championship into the running match.
    Preferences::write();
    reopenStore();
    Preferences::read();
    EXPECT_EQ(prefs().team1Goals, 4) << "the challenge goes on where it was";
    EXPECT_EQ(prefs().team1, 3);
    // Killed now, the next start would find the championship exactly as it was left.
    const struct {
        const char* key;
        int value;
    } stored[] = {{"champRound", 2},     {"sceneID", 128},   {"duration", 1},
                  {"team1", 5},          {"team2", 9},            {"periodNum", 2},   {"team1Goals", 1},
                  {"team2Goals", 2},     {"team1Goals1", 1},      {"team1Shots", 7},  {"userTotalGoals", 17},
                  {"userTotalScoreBeginner", 230}, {"gold", 1}};
    for (const auto& field : stored) {
        // The default of -1 differs from the expected values, so a missing key fails instead of
        // passing by accident. The same holds for the defaults of the two checks after the loop.
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey(field.key, -1), field.value) << field.key;
    }
    EXPECT_FLOAT_EQ(stage::UserDefault::getInstance()->getFloatForKey("periodTimer", -1), 640);
    EXPECT_FALSE(stage::UserDefault::getInstance()->getBoolForKey("champOver", true));
    engine().onPeriodFinished();
    EXPECT_EQ(hostjournal::take(),
              "Network.postChallenge(u1, " +
                  NetworkData::createPostChallenge("u1", "Bob", "", 20811, 4, 2) + ")\n");
    engine().onPostChallenge(0, kStanding);
    engine().endChallengeMatch();

    EXPECT_FALSE(engine().isPlayingChallenge());
    EXPECT_EQ(prefs(), before);
    EXPECT_EQ(engine().chooseSceneToContinue(), continued);
    // Equality in memory is not enough: the record is read again from a reopened store to show
    // that ending the challenge left nothing of it there.
    reopenStore();
    Preferences::read();
    EXPECT_EQ(prefs(), before);
}

TEST_F(GameEngineChallengeTest, TheDaysResultIsPostedOnceAndAnotherAttemptIsPlayedNotCounted)
{
    prefs().userid = "u1";
    prefs().username = "Bob";
    engine().onGetChallenge(0, kChallenge);
    auto play = [&](int goals, int against) {
        EXPECT_TRUE(engine().startChallengeMatch(engine().getChallenge()));
        decide(prefs(), goals, against);
        engine().onPeriodFinished();
        // The end is reported twice on purpose; the journal must still show a single post.
        engine().onPeriodFinished();
    };
    play(4, 2);
    EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kPosted);
    EXPECT_EQ(hostjournal::take(),
              "Network.postChallenge(u1, " + NetworkData::createPostChallenge("u1", "Bob", "", 20811, 4, 2) + ")\n");
    engine().onPostChallenge(0, kStanding);
    engine().endChallengeMatch();

    // Played again the same day: not posted; the day's standing stays the first one's.
    play(9, 0);
    EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kRepeat);
    EXPECT_EQ(hostjournal::take(), "");
    ASSERT_NE(engine().getChallengeStanding(), nullptr);
    // Still the 4 goals of the first attempt, not the 9 of the repeat.
    EXPECT_EQ(engine().getChallengeStanding()->goals, 4);
    engine().endChallengeMatch();

    // The posted day is remembered through a restart.
    GameEngine::release();
    // With the engine released and the store reopened, the posted day can only come from what was
    // saved. The standing itself is not kept, hence the null pointer below.
    reopenStore();
    engine().onGetChallenge(0, kChallenge);
    play(2, 1);
    EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kRepeat);
    EXPECT_EQ(hostjournal::take(), "");
    EXPECT_EQ(engine().getChallengeStanding(), nullptr);
    engine().endChallengeMatch();

    // The next day's challenge is posted again.
    engine().onGetChallenge(0, R"({"day":20812,"team":1,"opponent":2,"duration":0,"seed":987654321})");
    play(1, 0);
    EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kPosted);
    EXPECT_EQ(hostjournal::take(),
              "Network.postChallenge(u1, " + NetworkData::createPostChallenge("u1", "Bob", "", 20812, 1, 0) + ")\n");
}

TEST_F(GameEngineChallengeTest, AResultThatIsNotPostedSaysWhyAndAFailedPostLetsTheNextAttemptPost)
{
    engine().onGetChallenge(0, kChallenge);
    struct Case {
        const char* name;
        bool assist;
        GameEngine::ChallengePost post;
    };
    // Neither result is sent, and neither uses up the day: the attempts after this loop still get
    // to post.
    const Case cases[] = {
        {"", false, GameEngine::ChallengePost::kNoName},
        {"Bob", true, GameEngine::ChallengePost::kAssisted},
    };
    prefs().userid = "u1";
    for (const Case& c : cases) {
        prefs().username = c.name;
        prefs().assist = c.assist;
        ASSERT_TRUE(engine().startChallengeMatch(engine().getChallenge()));
        decide(prefs(), 3, 1);
        engine().onPeriodFinished();
        EXPECT_EQ(engine().getChallengePost(), c.post) << c.name;
        EXPECT_EQ(hostjournal::take(), "");
        engine().endChallengeMatch();
    }
    prefs().username = "Bob";
    prefs().assist = false;
    // The second round is the point: it reaches kPosted again only if the failed answer of the
    // first did not mark the day as posted.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(engine().startChallengeMatch(engine().getChallenge()));
        decide(prefs(), 3, 1);
        engine().onPeriodFinished();
        EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kPosted) << attempt;
        EXPECT_NE(hostjournal::take(), "");
        engine().onPostChallenge(503, nullptr);
        EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kFailed);
        engine().endChallengeMatch();
    }
}

TEST_F(GameEngineChallengeTest, AnUndecidedOrUndrawnChallengeIsNeitherPlayedNorPosted)
{
    prefs().userid = "u1";
    prefs().username = "Bob";
    // No draw has arrived, so the start is refused and the preferences must not be switched to a
    // separate match.
    EXPECT_FALSE(engine().startChallengeMatch(engine().getChallenge()));
    EXPECT_FALSE(Preferences::isMatchApart());
    engine().onGetChallenge(0, kChallenge);
    ASSERT_TRUE(engine().startChallengeMatch(engine().getChallenge()));
    prefs().periodNum = 3;
    // Level at 2 to 2 in the third period, the match has no winner, so finishing the period leaves
    // the post state at kNone.
    prefs().team1Goals = prefs().team2Goals = 2;
    engine().onPeriodFinished();
    EXPECT_EQ(engine().getChallengePost(), GameEngine::ChallengePost::kNone);
    EXPECT_EQ(hostjournal::take(), "");
    // Left from the pause menu: over, and the championship's record back.
    engine().onMatchEndPressed();
    EXPECT_FALSE(engine().isPlayingChallenge());
    EXPECT_FALSE(Preferences::isMatchApart());
    // The fresh record had no goals, so 0 here means that the challenge's 2 went away with it.
    EXPECT_EQ(prefs().team1Goals, 0);
}
