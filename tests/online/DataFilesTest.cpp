/*
 * Checks the small text-file helpers against the test's own folder: a path is that folder plus the
 * name, a write replaces the whole file, and a missing file reads as an empty string while its
 * size is -1. Failure is reported through the log alone, so the second test captures log lines to
 * see it.
 */
#include "online/DataFiles.h"

#include "tests/support/GameTest.h"
#include "tests/support/LogLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DataFilesTest = GameTest;

} // namespace

TEST_F(DataFilesTest, AFileIsWrittenWholeReadBackAndRemoved)
{
    EXPECT_EQ(getFilePath("leaderboard_cache.txt"), folder() + "leaderboard_cache.txt");
    EXPECT_EQ(readData("leaderboard_cache.txt"), "");
    EXPECT_EQ(fileSize(getFilePath("leaderboard_cache.txt").c_str()), -1);

    // The length is passed because the text holds a zero byte, where the plain C-string
    // constructor would stop. It counts 7 bytes of JSON, a newline, the zero, "binary" and one
    // 0xFF: 16.
    std::string text = std::string("{\"a\":1}\n\0binary\xFF", 16);
    saveData("leaderboard_cache.txt", text);
    EXPECT_EQ(readData("leaderboard_cache.txt"), text);
    EXPECT_EQ(fileSize(getFilePath("leaderboard_cache.txt").c_str()), 16);

    // Writing truncates.
    saveData("leaderboard_cache.txt", "{}");
    EXPECT_EQ(readData("leaderboard_cache.txt"), "{}");

    removeFile("leaderboard_cache.txt");
    EXPECT_EQ(readData("leaderboard_cache.txt"), "");
    EXPECT_EQ(fileSize(nullptr), -1);
}

TEST_F(DataFilesTest, AFileThatCannotBeWrittenIsLoggedAndNothingElseHappens)
{
    std::string logged;
    {
        stage::test::LogLines log;
        // The log capture must be alive during the write.
        saveData("no/such/folder.txt", "text");
        logged = log.text();
    }
    EXPECT_NE(logged.find("DataFiles: could not write " + folder() + "no/such/folder.txt"), std::string::npos)
        << logged;
    EXPECT_EQ(readData("no/such/folder.txt"), "");
}
