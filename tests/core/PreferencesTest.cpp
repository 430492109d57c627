/*
 * Checks how the record of settings and progress in Preferences travels to and from the
 * stage::UserDefault store. The tests change the shared record through prefs(), or put raw values
 * under the store's keys, then call Preferences::read() or Preferences::write() and compare. The
 * record stays in memory between calls, so a test that wants proof from the store first overwrites
 * or resets the record, and often reopens the store too. fillDistinct() supplies telltale values
 * for the whole-record comparisons.
 */
#include "core/Preferences.h"

#include "tests/support/GameTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Sets every persisted field to a value the game can produce that differs from its initial
/// one, counts also from every other count, starting at `seed`; two seeds of different
/// thousands give records that differ in every field.
void fillDistinct(Preferences& p, int seed)
{
    int next = seed;
    // Counts handed out in sequence never coincide, so two fields swapped or stored under one key
    // show up in a comparison. With seed 1000 sceneID gets 1000 and coins 1001.
    auto number = [&] { return next++; };
    for (int* field : {&p.sceneID, &p.coins, &p.stick, &p.pads, &p.team1Shots, &p.team2Shots, &p.team1Goals,
                       &p.team2Goals, &p.team1Saves, &p.team2Saves, &p.team1Attempts, &p.team2Attempts,
                       &p.team1ShotsOnGoal, &p.team2ShotsOnGoal, &p.userTotalGoals, &p.userShutoutGames,
                       &p.userTotalScoreBeginner, &p.mainmenu, &p.iaphint, &p.gold, &p.silver, &p.bronze,
                       &p.flagusername, &p.flagratemedl, &p.gdpr}) {
        *field = number();
    }
    // Fields of a small range take its values in turn, never the initial 0.
    const int turn = seed / 1000 + 1;
    // Gives 1 to highest. Seeds 1000 and 2000 make turn 2 and 3, so champRound becomes 1 + 2 % 5 =
    // 3 and then 4. With a highest of 1 both turns would give the same value.
    auto inRange = [&](int& field, int highest, int offset = 0) { field = 1 + (turn + offset) % highest; };
    inRange(p.champRound, 5);
    inRange(p.matchRound, 5, 1);
    inRange(p.duration, 2);
    inRange(p.team1, 15);
    inRange(p.team2, 15, 1);
    inRange(p.periodNum, 4);
    inRange(p.championshipTeam1, 15, 2);
    inRange(p.lang, 3);
    // Team numbers run from 0 to 15 and wrap: with turn 2 the entries are 2, 3, 4 and so on, and
    // index 14 gets 0.
    auto fillTeams = [&](auto& array) {
        int offset = 0;
        for (int& team : array) {
            team = (turn + offset++) % 16;
        }
    };
    auto fill = [&](auto& array) {
        for (int& value : array) {
            value = number();
        }
    };
    fill(p.team1GoalsInPeriod);
    fill(p.team2GoalsInPeriod);
    fillTeams(p.roundRobinTeam);
    fill(p.roundRobinTeamScore);
    fillTeams(p.quarterTeam);
    fill(p.quarterTeamScore);
    fillTeams(p.semiTeam);
    fill(p.semiTeamScore);
    fillTeams(p.finalTeam);
    fill(p.finalTeamScore);
    fillTeams(p.bronzeTeam);
    fill(p.bronzeTeamScore);
    p.champOver = false;
    p.vibra = false;
    p.sound = false;
    p.music = false;
    p.ctrls = false;
    // A half is exact in binary, so the float can be compared for equality after the round trip.
    p.periodTimer = 0.5f + static_cast<float>(turn + seed % 1000);
    p.userid = "user-" + std::to_string(number());
    p.username = "Ä name \"" + std::to_string(number());
    p.cachesync = 6'000'000'000LL + number();
    p.ratemetime = 5'000'000'000LL + number();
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

    // The stored fields are first moved off their initial values, so one that read() forgets keeps
    // its filled value and fails the comparison below.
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
    // The reset emptied the country and read() does not bring it back, so FI must be gone.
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
    EXPECT_EQ(store->getIntegerForKey("vibra", 7), 0);
    EXPECT_EQ(store->getIntegerForKey("sound", 7), 1);
    EXPECT_FALSE(store->getBoolForKey("champOver", true));
    EXPECT_FLOAT_EQ(store->getFloatForKey("periodTimer"), 612.25f);
    // Team arrays use the index as it stands, with the number ahead of Score, while goals by
    // period count from 1: index 0 is team1Goals1 and index 3 is team2Goals4.
    EXPECT_EQ(store->getIntegerForKey("roundRobinTeam15"), 9);
    EXPECT_EQ(store->getIntegerForKey("roundRobinTeam3Score"), 17);
    EXPECT_EQ(store->getIntegerForKey("team1Goals1"), 2);
    EXPECT_EQ(store->getIntegerForKey("team2Goals4"), 1);
    EXPECT_EQ(store->getIntegerForKey("bronzeTeam1Score"), 4);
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
    EXPECT_TRUE(prefs().vibra);
}

TEST_F(PreferencesTest, TimeStampsReadLikeStrtol)
{
    struct Case {
        const char* stored;
        int64_t expected;
    };
    // Leading spaces are skipped and digits count up to the first other character; text without
    // digits gives 0. 8589934592 is 2^33, which fits no 32-bit type.
    const Case cases[] = {
        {"0", 0},
        {"", 0},
        {"abc", 0},
        {"  42abc", 42},
        // A time before 1970 is none the game wrote: it reads as the earliest, 0.
        {"-17", 0},
        {"+8", 8},
        {"8589934592", 8'589'934'592LL},
        {"-8589934592", 0},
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
    // A value other than the initial 30 shows that read() without a store does not fall back to
    // the defaults.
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
    fillDistinct(prefs(), 2000);
    const Preferences second = prefs();
    prefs() = first;
    Preferences::write();
    reopenStore();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this block by itself, so it cannot run the parent's checks or the
    // tests that follow.
    if (child == 0) {
        close(ready[0]);
        Preferences::read();
        bool announced = false;
        // Write the two states in turn until killed, somewhere between or inside writes.
        for (int round = 0;; ++round) {
            *Preferences::sharedPreferences() = round % 2 == 0 ? second : first;
            Preferences::write();
            if (!announced) {
                // The byte goes out after one whole Preferences::write(), so the kill falls into
                // the stream of rewrites and not into the child's start.
                announced = write(ready[1], "x", 1) == 1;
            }
        }
    }
    // With the parent's own copy of the write end closed, read() returns 0 if the child dies
    // early, instead of waiting forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(20'000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    prefs().resetToInitialValues();
    Preferences::read();
    Preferences expectFirst = first;
    Preferences expectSecond = second;
    expectFirst.country = expectSecond.country = "";
    // A half-written record would match neither: coins 1001 belongs with team2 4 and coins 2001
    // with team2 5, so the message shows a mixture at once.
    EXPECT_TRUE(prefs() == expectFirst || prefs() == expectSecond)
        << "coins " << prefs().coins << ", team2 " << prefs().team2 << ", userid " << prefs().userid;
}
