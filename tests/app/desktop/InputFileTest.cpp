/*
 * Checks that readInputFile() returns the text of a regular file up to a size limit, and that it
 * refuses anything else with a fixed reason.
 */
#include "app/desktop/runner/InputFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace desktop {
namespace {

TEST(InputFileTest, ReadsARegularFileWithinTheLimit)
{
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "script.txt") << "1 back\n";
    std::string text, reason;
    // The limit is inclusive: the script is exactly 7 bytes long.
    ASSERT_TRUE(readInputFile(dir.path() + "script.txt", 7, text, reason)) << reason;
    EXPECT_EQ(text, "1 back\n");
}

TEST(InputFileTest, RefusesWhatIsNotASmallRegularFile)
{
    stage::test::TempDir dir;
    std::ofstream(dir.path() + "big.txt") << std::string(100, 'x');
    // Opening a pipe for reading normally waits for a writer, so a reader that did so would hang
    // here.
    ASSERT_EQ(mkfifo((dir.path() + "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.path() + "missing.txt", "does not exist or cannot be reached"},
        {dir.path(), "is a folder, not a file"},
        {"/dev/zero", "is not a regular file"},
        {dir.path() + "pipe", "is not a regular file"},
        {dir.path() + "big.txt", "is larger than 99 bytes"},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a refusal leaves the caller's text alone.
        std::string text = "untouched", reason;
        EXPECT_FALSE(readInputFile(c.path, 99, text, reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
        EXPECT_EQ(text, "untouched");
    }
}

} // namespace
} // namespace desktop
