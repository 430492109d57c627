/*
 * Checks how the shared preferences record travels to and from the key-value store: which keys and
 * types it uses, what reading yields for missing or odd values, and what survives an abrupt end.
 * The tests change the record in memory through prefs(), move it with Preferences::write() and
 * Preferences::read(), and mostly compare whole records with ==. reopenStore() plays the part of a
 * restart, so only written values come back. The country field sits outside this round trip and
 * has to be aligned by hand before a comparison.
 */
#include "core/Preferences.h"

#include "tests/support/GameTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Sets every persisted field to a value that differs from its initial one and from every
/// other field, starting at `seed`.
void fillDistinct(Preferences& p, int seed)
{
    // One counter feeds the numeric and text fields, so a value read back under a neighbour's key
    // shows up as a mismatch. With seed 1, champRound gets 1, matchRound 2, sceneID 3 and coins 4.
    // A new persisted field needs a place here, or the round-trip tests cannot notice its loss.
    int next = seed;
    auto number = [&] { return next++; };
    for (int* field : {&p.champRound, &p.matchRound, &p.sceneID, &p.coins, &p.stick, &p.pads, &p.duration,
                       &p.team1, &p.team2, &p.team1Shots, &p.team2Shots, &p.team1Goals, &p.team2Goals,
                       &p.team1Saves, &p.team2Saves, &p.team1Attempts, &p.team2Attempts, &p.team1ShotsOnGoal,
                       &p.team2ShotsOnGoal, &p.periodNum, &p.userTotalGoals, &p.userShutoutGames,
                       &p.userTotalScoreBeginner, &p.championshipTeam1, &p.lang, &p.mainmenu, &p.iaphint, &p.gold,
                       &p.silver, &p.bronze, &p.flagusername, &p.flagratemedl, &p.gdpr}) {
        *field = number();
    }
    auto fill = [&](auto& array) {
        for (int& value : array) {
            value = number();
        }
    };
    fill(p.team1GoalsInPeriod);
    fill(p.team2GoalsInPeriod);
    fill(p.roundRobinTeam);
    fill(p.roundRobinTeamScore);
    fill(p.quarterTeam);
    fill(p.quarterTeamScore);
    fill(p.semiTeam);
    fill(p.semiTeamScore);
    fill(p.finalTeam);
    fill(p.finalTeamScore);
    fill(p.bronzeTeam);
    fill(p.bronzeTeamScore);
    // A fresh install holds true in these flags, so one that is not stored would come back as true
    // and fail the comparison.
    p.champOver = false;
    p.vibra = false;
    p.sound = false;
    p.music = false;
    p.ctrls = false;
    p.periodTimer = 0.5f + static_cast<float>(number());
    p.userid = "user-" + std::to_string(number());
    p.username = "Ä name \"" + std::to_string(number());
    // Both stamps lie outside the 32-bit range, one on each side, so a narrowing conversion would
    // change them.
    p.cachesync = 6'000'000'000LL + number();
    p.ratemetime = -5'000'000'000LL - number();
}

} // namespace

using PreferencesTest = GameTest;

TEST_F(PreferencesTest, FreshInstallReadsTheInitialValues)
{
    const Preferences initial = prefs();
    EXPECT_EQ(initial.coins, 30);
    EXPECT_TRUE(initial.vibra && initial.sound && initial.music && initial.ctrls);
    EXPECT_TRUE(initial.champOver);
    EXPECT_EQ(initial.champRound, 0);

    // Spoils the record first, so the initial values seen afterwards must come from read() on an
    // empty store.
    fillDistinct(prefs(), 100);
    Preferences::read();
    Preferences expected = initial;
    // The country is never stored, so reading leaves it alone.
    expected.country = prefs().country;
    EXPECT_TRUE(prefs() == expected);
}

TEST_F(PreferencesTest, WholeRecordSurvivesAWriteAndARead)
{
    fillDistinct(prefs(), 1);
    prefs().country = "FI";
    Preferences written = prefs();
    Preferences::write();

    reopenStore();
    prefs().resetToInitialValues();
    Preferences::read();
    // The reset cleared the country and read() has nothing to put there, so "FI" must not be
    // expected back.
    written.country = "";
    EXPECT_TRUE(prefs() == written);
    EXPECT_EQ(prefs().cachesync, written.cachesync);
    EXPECT_EQ(prefs().username, written.username);
}

TEST_F(PreferencesTest, KeysAndStoreTypes)
{
    prefs().vibra = false;
    prefs().champOver = false;
    prefs().periodTimer = 612.25f;
    prefs().roundRobinTeam[15] = 9;
    prefs().roundRobinTeamScore[3] = 17;
    prefs().team1GoalsInPeriod[0] = 2;
    prefs().team2GoalsInPeriod[3] = 1;
    prefs().bronzeTeamScore[1] = 4;
    prefs().cachesync = 4'294'967'296LL + 5;
    prefs().ratemetime = -12;
    Preferences::write();

    stage::UserDefault* store = stage::UserDefault::getInstance();
    // The default 7 tells a missing key from a stored 0 or 1. This flag is stored as an integer,
    // while champOver is stored as a bool.
    EXPECT_EQ(store->getIntegerForKey("vibra", 7), 0);
    EXPECT_EQ(store->getIntegerForKey("sound", 7), 1);
    EXPECT_FALSE(store->getBoolForKey("champOver", true));
    EXPECT_FLOAT_EQ(store->getFloatForKey("periodTimer"), 612.25f);
    // Round-robin and bronze keys use the array index as it is, with the index placed before
    // "Score".
    EXPECT_EQ(store->getIntegerForKey("roundRobinTeam15"), 9);
    EXPECT_EQ(store->getIntegerForKey("roundRobinTeam3Score"), 17);
    // Period keys count from one: index 0 is stored as team1Goals1 and index 3 as team2Goals4.
    EXPECT_EQ(store->getIntegerForKey("team1Goals1"), 2);
    EXPECT_EQ(store->getIntegerForKey("team2Goals4"), 1);
    EXPECT_EQ(store->getIntegerForKey("bronzeTeam1Score"), 4);
    // 64-bit stamps are stored as decimal text; 4294967296 + 5 no longer fits an integer key of 32
    // bits.
    EXPECT_EQ(store->getStringForKey("cachesync"), "4294967301");
    EXPECT_EQ(store->getStringForKey("ratemetime"), "-12");
    EXPECT_FALSE(store->hasKey("country"));
}

TEST_F(PreferencesTest, SettingsCountAsOnWhenStoredNonZero)
{
    stage::UserDefault* store = stage::UserDefault::getInstance();
    store->setIntegerForKey("music", 5);
    store->setIntegerForKey("ctrls", 0);
    ASSERT_TRUE(store->flush());
    Preferences::read();
    EXPECT_TRUE(prefs().music);
    EXPECT_FALSE(prefs().ctrls);
    // No value was stored for this key, so it falls back to on.
    EXPECT_TRUE(prefs().vibra);
}

TEST_F(PreferencesTest, TimeStampsReadLikeStrtol)
{
    struct Case {
        const char* stored;
        int64_t expected;
    };
    // Leading blanks and a sign are accepted, text after the digits is ignored, and text without
    // digits gives 0.
    const Case cases[] = {
        {"0", 0},
        {"", 0},
        {"abc", 0},
        {"  42abc", 42},
        {"-17", -17},
        {"+8", 8},
        {"8589934592", 8'589'934'592LL},
        {"-8589934592", -8'589'934'592LL},
    };
    for (const Case& c : cases) {
        stage::UserDefault::getInstance()->setStringForKey("cachesync", c.stored);
        Preferences::read();
        EXPECT_EQ(prefs().cachesync, c.expected) << "stored \"" << c.stored << "\"";
    }
}

TEST_F(PreferencesTest, RefreshRereadsOnlyTheConsent)
{
    stage::UserDefault* store = stage::UserDefault::getInstance();
    store->setIntegerForKey("gdpr", 2);
    store->setIntegerForKey("coins", 999);
    ASSERT_TRUE(store->flush());
    Preferences::refresh();
    EXPECT_EQ(prefs().gdpr, 2);
    // The stored 999 stays in the store; the record in memory keeps its initial 30.
    EXPECT_EQ(prefs().coins, 30);
}

TEST_F(PreferencesTest, UnsavedChangesAreLostWithTheProcess)
{
    prefs().coins = 77;
    Preferences::write();
    prefs().sound = false;
    reopenStore();
    Preferences::read();
    EXPECT_EQ(prefs().coins, 77);
    EXPECT_TRUE(prefs().sound);
}

TEST_F(PreferencesTest, UnavailableStoreLeavesTheRecordAlone)
{
    // A writable folder below a plain file cannot hold a database.
    const std::string blocker = folder() + "file";
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeStringToFile("x", blocker));
    stage::FileUtils::getInstance()->setWritablePath(blocker + "/inside/");
    reopenStore();
    if (stage::UserDefault::getInstance()->isAvailable()) {
        GTEST_SKIP() << "the store opened below a file";
    }
    // Differs from the initial 30, so a read() that fell back to initial values would be noticed.
    prefs().coins = 5;
    Preferences::read();
    EXPECT_EQ(prefs().coins, 5);
    Preferences::write();
    EXPECT_EQ(prefs().coins, 5);
}

TEST_F(PreferencesTest, AKilledWriterLeavesOneCompleteState)
{
    // Two complete records; every field of each differs from the other's.
    fillDistinct(prefs(), 1000);
    const Preferences first = prefs();
    fillDistinct(prefs(), 5000);
    const Preferences second = prefs();
    prefs() = first;
    // Puts a complete state into the store before the fork, so the child starts from a known
    // record.
    Preferences::write();
    reopenStore();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child stays in the endless loop below and so never returns into the test runner.
    if (child == 0) {
        close(ready[0]);
        Preferences::read();
        bool announced = false;
        // Write the two states in turn until killed, somewhere between or inside writes.
        for (int round = 0;; ++round) {
            *Preferences::sharedPreferences() = round % 2 == 0 ? second : first;
            Preferences::write();
            if (!announced) {
                announced = write(ready[1], "x", 1) == 1;
            }
        }
    }
    // With the parent's write end closed, a child that dies early makes read() return 0 instead of
    // blocking forever.
    close(ready[1]);
    char byte = 0;
    // Waits for the byte sent after the first finished write, so the kill cannot come before the
    // child has written.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(20'000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The parent's memory still holds the first state; without this reset, a read() that did
    // nothing would pass.
    prefs().resetToInitialValues();
    Preferences::read();
    Preferences expectFirst = first;
    Preferences expectSecond = second;
    expectFirst.country = expectSecond.country = "";
    // A mixture fails both comparisons: coins 1003 belongs with team2 1008, and coins 5003 with
    // team2 5008.
    EXPECT_TRUE(prefs() == expectFirst || prefs() == expectSecond)
        << "coins " << prefs().coins << ", team2 " << prefs().team2 << ", userid " << prefs().userid;
}
