#include "stage/io/FileUtils.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace stage;

TEST(FileUtils, WritesReadsAndRemovesWholeFiles)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string path = dir.path() + "leaderboard_cache.txt";
    std::string text("{\"a\":1}\0tail", 12);

    ASSERT_TRUE(files->writeStringToFile(text, path));
    EXPECT_EQ(files->getStringFromFile(path), text);
    EXPECT_EQ(files->getFileSize(path), 12);
    EXPECT_TRUE(files->removeFile(path));
    EXPECT_EQ(files->getStringFromFile(path), "");
    EXPECT_EQ(files->getFileSize(path), -1);
    EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "no/such/folder/file"));
}

TEST(FileUtils, LooksNamesUpInTheResourceFolder)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string previous = files->getResourceDirectory();
    files->setResourceDirectory(dir.path().substr(0, dir.path().size() - 1));
    files->writeStringToFile("png", dir.path() + "puck.png");

    EXPECT_EQ(files->fullPathForFilename("puck.png"), dir.path() + "puck.png");
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_EQ(files->getStringFromFile("puck.png"), "png");
    files->setResourceDirectory(previous);
}

TEST(FileUtils, TheWritablePathEndsWithASeparatorAndExists)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(dir.path() + "nested/data");
    std::string path = files->getWritablePath();
    EXPECT_EQ(path, dir.path() + "nested/data/");
    EXPECT_TRUE(files->writeStringToFile("1", path + "probe"));
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath().back(), '/');
}
