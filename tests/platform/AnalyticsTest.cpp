/*
 * Checks the events handed to the host for analytics. Each event is a name and one flat string in
 * which every key and every value is followed by a semicolon. The typed log functions fill in the
 * keys and the host journal shows the string that results, so the expected texts follow key order
 * and not argument order. The fixture empties the journal first; the last test runs without a
 * host.
 */
#include "platform/Analytics.h"

#include "tests/host-doubles/HostJournal.h"
#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::take();
    }

    static std::string event(const std::string& name, const std::string& params)
    {
        return "Analytics.logEvent(" + name + ", " + params + ")\n";
    }
};

} // namespace

TEST_F(AnalyticsTest, ParametersFlattenInKeyOrderEachWithItsSeparators)
{
    EXPECT_EQ(Analytics::flatten({}), "");
    // The pairs are given with Scene first but come out with Coins total first. An empty value
    // still gets its separator, which is why the next case contains "a;;".
    EXPECT_EQ(Analytics::flatten({{"Scene", "Main scene"}, {"Coins total", "130"}}), "Coins total;130;Scene;Main scene;");
    // Byte order: upper case before lower case.
    EXPECT_EQ(Analytics::flatten({{"b", "1"}, {"B", "2"}, {"a", ""}}), "B;2;a;;b;1;");
}

TEST_F(AnalyticsTest, EconomyEventsCarryTheSceneAndTheirTotal)
{
    Analytics::logIapStick("Main scene", 17);
    Analytics::logIapPads("Unknown scene", 10);
    Analytics::logIapCoinsFree("Options scene", 45);
    Analytics::logIapCoins("Unknown scene", 2045);
    // Scene comes before Stick total but after Pads total and Coins total, so its place changes
    // from event to event.
    EXPECT_EQ(hostjournal::take(), event("IAP_STICK", "Scene;Main scene;Stick total;17;") +
                                       event("IAP_PADS", "Pads total;10;Scene;Unknown scene;") +
                                       event("IAP_FREE_COINS", "Coins total;45;Scene;Options scene;") +
                                       event("IAP_COINS", "Coins total;2045;Scene;Unknown scene;"));
}

TEST_F(AnalyticsTest, MatchEventsCarryTheNineMatchParameters)
{
    struct Case {
        int user, opponent;
        void (*log)(const Analytics::Match&);
        const char* name;
    };
    // A win needs more goals than the opponent: 3 to 2 is a win, while a 2 to 2 draw is logged as
    // a loss just like 0 to 1. Stopping a match gives MATCH_STOP whatever the score.
    const Case cases[] = {
        {3, 2, &Analytics::logMatchEnd, "MATCH_WIN"},
        {2, 2, &Analytics::logMatchEnd, "MATCH_LOSS"},
        {0, 1, &Analytics::logMatchEnd, "MATCH_LOSS"},
        {1, 0, &Analytics::logMatchStop, "MATCH_STOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After the two scores come coins 130, sticks 4 and pads 0; in the event they are spread
        // out by key, and a zero is written instead of being left out.
        c.log({"Final", 3, "CAN", "KAZ", c.user, c.opponent, 130, 4, 0});
        EXPECT_EQ(hostjournal::take(),
                  event(c.name, "Coins;130;Match;Final;Pads;0;Period;3;Stick;4;User score;" + std::to_string(c.user) +
                                    ";User team;CAN;VS score;" + std::to_string(c.opponent) + ";VS team;KAZ;"));
    }
}

TEST_F(AnalyticsTest, RateAndReplayEvents)
{
    Analytics::logRateme(2, 1, 12, 1);
    Analytics::logReplay("Semifinal");
    // The first argument arrives as Gold and the third as Bronze, though Bronze is written first
    // because of the key order.
    EXPECT_EQ(hostjournal::take(), event("RATE_ME", "Bronze;12;Gold;2;Rateme status;1;Silver;1;") +
                                       event("MATCH_REPLAY", "Match;Semifinal;"));
}

TEST_F(AnalyticsTest, OneEventIsDeliveredAsGiven)
{
    log_event_params("NAME ä", "k;v;");
    // Null for both arguments still delivers an event, with empty texts.
    log_event_params(nullptr, nullptr);
    EXPECT_EQ(hostjournal::take(), event("NAME ä", "k;v;") + event("", ""));
}

TEST(AnalyticsWithoutHost, EventsAreDroppedAndTheGameGoesOn)
{
    hostjournal::expectSkippedWithoutHost([] {
        Analytics::logRateme(0, 0, 0, 0);
        Analytics::logMatchStop({});
        log_event_params("E", "k;v;");
        // None of these calls reports a result, so returning at all is what is tested.
        return true;
    });
}
