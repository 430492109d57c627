#include "core/GameEngine.h"

#include "core/RandomSeed.h"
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
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::take();
    }

    void TearDown() override
    {
        engine().seedChallengeDraws(false);
        GameTest::TearDown();
    }

    // The first draws of a period, as the puck takes them after its re-seed.
    static std::vector<int> drawsOfAPeriod()
    {
        RandomSeed::reseed();
        std::vector<int> draws;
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
    EXPECT_EQ(hostjournal::take(),
              "Network.postChallenge(u1, " + NetworkData::createPostChallenge("u1", "Bob", "", 20811, 4, 2) + ")\n");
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
    engine().onPostChallenge(0, R"({"status":"ok"})");
    EXPECT_EQ(engine().getChallengeStanding(), nullptr);
}

TEST_F(GameEngineChallengeTest, WithoutANameOrADrawNothingIsPosted)
{
    prefs().userid = "u1";
    prefs().username = "Bob";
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
    std::vector<int> first = drawsOfAPeriod();
    std::vector<int> again = drawsOfAPeriod();
    EXPECT_EQ(first, again);
    engine().onGetChallenge(0, R"({"day":20812,"team":1,"opponent":2,"duration":0,"seed":987654321})");
    engine().seedChallengeDraws(true);
    EXPECT_NE(drawsOfAPeriod(), first);
    engine().seedChallengeDraws(false);
}
