/*
 * Checks that each platform service reaches the right host method with the right argument, and
 * what happens when there is no host. The calls are compared as one journal text, so their order
 * counts too.
 */
#include "platform/BrimPlatform.h"

#include "tests/host-doubles/HostJournal.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

#include <string>

TEST(BrimPlatform, EachServiceCallsItsHostMethod)
{
    ASSERT_NE(stage::test::jvmEnv(), nullptr);
    hostjournal::take();
    std::string logged;
    {
        // The log is captured only inside this block, and its text is copied out before the
        // capture ends.
        stage::test::LogLines log;
        BrimPlatform::openUrl("https://example.org/brimfrost?a=1&b=ä");
        BrimPlatform::openUrl(nullptr);
        // Has no host method of its own: it goes through openURL with a fixed store search.
        BrimPlatform::openMoreGames();
        BrimPlatform::openRateme();
        BrimPlatform::vibrate();
        logged = log.text();
    }
    EXPECT_EQ(hostjournal::take(), "Brimfrost.openURL(https://example.org/brimfrost?a=1&b=ä)\n"
                                   "Brimfrost.openURL()\n"
                                   "Brimfrost.openURL(market://search?q=pub:Vantor)\n"
                                   "Brimfrost.openRateme()\n"
                                   "Vibration.vibrate(0.2)\n");
    // Of the five calls only openRateme() writes a log line.
    EXPECT_EQ(logged, "BrimPlatform C++: openRateme() - IN\n");
}

TEST(BrimPlatform, HasVibratorIsTheHostsAnswer)
{
    ASSERT_NE(stage::test::jvmEnv(), nullptr);
    hostjournal::call("com/vantor/Brimfrost/Vibration", "setHasVibrator", "(Z)V", {false});
    EXPECT_FALSE(BrimPlatform::hasVibrator());
    // The host's answer changes between the two questions, and the journal shows two calls, so the
    // first answer must not be cached. Setting the answer is not journaled.
    hostjournal::call("com/vantor/Brimfrost/Vibration", "setHasVibrator", "(Z)V", {true});
    EXPECT_TRUE(BrimPlatform::hasVibrator());
    EXPECT_EQ(hostjournal::take(), "Vibration.hasVibrator()\nVibration.hasVibrator()\n");
}

TEST(BrimPlatformWithoutHost, EveryCallIsSkippedAndThereIsNoVibrator)
{
    hostjournal::expectSkippedWithoutHost([] {
        BrimPlatform::openUrl("https://example.org");
        BrimPlatform::openMoreGames();
        BrimPlatform::openRateme();
        BrimPlatform::vibrate();
        // With nobody to ask, the answer has to be false, so the game treats the device as having
        // no vibrator.
        return !BrimPlatform::hasVibrator();
    });
}
