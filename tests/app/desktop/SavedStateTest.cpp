/*
 * Checks that saved state written as KEY = VALUE lines is parsed into typed entries, and that
 * those entries survive a trip through UserDefault's storage. The first two tests call only
 * parseSavedState, once with good text and then with one fault per case. The last test parses,
 * applies the entries to the store, drops the store and reads it again. It works in a temporary
 * directory, so the writable path has to be set before the store is created.
 */
#include "app/desktop/runner/SavedState.h"

#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Value = std::variant<int, float, bool, std::string>;

TEST(SavedStateTest, ReadsIntegersFloatsBooleansAndQuotedTexts)
{
    std::vector<StateEntry> entries;
    std::string error;
    // One text mixes a comment line, an empty line, a CRLF ending, leading spaces and a trailing
    // comment, none of which may add an entry or leak into a value.
    ASSERT_TRUE(parseSavedState("# a championship in its final\n"
                                "\n"
                                "champRound = 4\r\n"
                                "  coins=-12   # a comment\n"
                                "periodTimer = 600.5\n"
                                "bigTimer = 1e3\n"
                                "music = false\n"
                                "username = \"Ice \\\"Wolf\\\" \\\\ # not a comment\"\n"
                                "userid = \"\"\n",
                                entries, error))
        << error;
    const std::vector<std::pair<std::string, Value>> expected = {
        {"champRound", 4},
        {"coins", -12},
        {"periodTimer", 600.5f},
        {"bigTimer", 1000.0f},
        {"music", false},
        {"username", std::string("Ice \"Wolf\" \\ # not a comment")},
        {"userid", std::string()},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].first);
        // Variants are equal only when they hold the same type, so 1e3 has to arrive as a float
        // and 4 as an int.
        EXPECT_EQ(entries[i].value, expected[i].second) << entries[i].key;
    }
}

TEST(SavedStateTest, MalformedLinesAreRefusedWithTheirNumber)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"coins 12\n", "line 1: use KEY = VALUE"},
        {"# ok\n= 12\n", "line 2: use KEY = VALUE"},
        {"co-ins = 1\n", "line 1: use KEY = VALUE"},
        {"coins =\n", "line 1: the key coins has no value"},
        {"coins = twelve\n", "line 1: 'twelve' is not a number, true, false or a text"},
        {"coins = 12 13\n", "line 1: more after the value of coins"},
        {"coins = 99999999999\n", "line 1: '99999999999' does not fit an integer"},
        {"periodTimer = 1e999\n", "line 1: '1e999' is not a finite float"},
        {"periodTimer = nan\n", "line 1: 'nan' is not a number"},
        {"username = \"Ice\n", "line 1: the text has no closing quote"},
        {"username = \"a\\nb\"\n", "line 1: inside a text only"},
        {"username = \"a\" b\n", "line 1: more after the value of username"},
    };
    for (const Case& c : cases) {
        std::vector<StateEntry> entries;
        std::string error;
        EXPECT_FALSE(parseSavedState(c.text, entries, error)) << c.text;
        // rfind from position 0 tests for a prefix, so a message may go on after the part given in
        // the table.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
        EXPECT_TRUE(entries.empty());
    }
}

TEST(SavedStateTest, AppliedEntriesAreStoredValuesAndTheLastOfAKeyWins)
{
    stage::test::TempDir dir;
    stage::FileUtils::getInstance()->setWritablePath(dir.path());
    // Drops a store left by an earlier test, so that the next getInstance starts under the new
    // path.
    stage::UserDefault::destroyInstance();
    std::vector<StateEntry> entries;
    std::string error;
    ASSERT_TRUE(parseSavedState("coins = 5\nperiodTimer = 0.5\nmusic = false\nusername = \"Ice\"\ncoins = 7\n",
                                entries, error));
    applySavedState(entries, *stage::UserDefault::getInstance());
    // Read back from the file, not from memory.
    stage::UserDefault::destroyInstance();
    stage::UserDefault* store = stage::UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coins"), 7);
    EXPECT_FLOAT_EQ(store->getFloatForKey("periodTimer"), 0.5f);
    // The default is true, so false can come only from the stored value and not from a missing
    // key.
    EXPECT_FALSE(store->getBoolForKey("music", true));
    EXPECT_EQ(store->getStringForKey("username"), "Ice");
    stage::UserDefault::destroyInstance();
    stage::FileUtils::getInstance()->setWritablePath("");
}

} // namespace
} // namespace desktop
