#include "online/DataFiles.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string sLogged;
void keepLog(const char* tag, const char* message)
{
    sLogged += std::string(tag) + ": " + message + "\n";
}

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override { stage::FileUtils::getInstance()->setWritablePath(mFolder.path()); }
    void TearDown() override { stage::FileUtils::getInstance()->setWritablePath(""); }

    stage::test::TempDir mFolder;
};

} // namespace

TEST_F(DataFilesTest, AFileIsWrittenWholeReadBackAndRemoved)
{
    EXPECT_EQ(getFilePath("leaderboard_cache.txt"), mFolder.path() + "leaderboard_cache.txt");
    EXPECT_EQ(readData("leaderboard_cache.txt"), "");
    EXPECT_EQ(fileSize(getFilePath("leaderboard_cache.txt").c_str()), -1);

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
    sLogged.clear();
    stage::setLogSink(keepLog);
    saveData("no/such/folder.txt", "text");
    stage::setLogSink(nullptr);
    EXPECT_NE(sLogged.find("DataFiles: could not write " + mFolder.path() + "no/such/folder.txt"), std::string::npos)
        << sLogged;
    EXPECT_EQ(readData("no/such/folder.txt"), "");
}
