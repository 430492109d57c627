/*
 * Exercises FileUtils on real files in temporary folders: whole-file reads and writes, name
 * look-up, fetching of missing assets, the writable path and a write that fails half way. The
 * tests share one FileUtils instance, so those that change its folders or fetcher reset them at
 * their end. Failures are reported by value, as an empty string, a size of -1 or false.
 */
#include "stage/io/FileUtils.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace stage;

TEST(FileUtils, WritesReadsAndRemovesWholeFiles)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string path = dir.path() + "leaderboard_cache.txt";
    // The explicit length keeps the zero byte inside the text: 7 characters, the zero and 4 more
    // make 12. Without it the string would end at the zero.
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
    // The folder is passed without its trailing separator, which the look-up has to add itself.
    files->setResourceDirectory(dir.path().substr(0, dir.path().size() - 1));
    files->writeStringToFile("png", dir.path() + "puck.png");

    EXPECT_EQ(files->fullPathForFilename("puck.png"), dir.path() + "puck.png");
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_EQ(files->getStringFromFile("puck.png"), "png");
    files->setResourceDirectory(previous);
}


// Assets that arrive while the game runs: a missing one is asked for once per look-up, found
// when the fetcher put it in place, missing when it could not; files outside the resource
// folder and files already there never reach the fetcher.
TEST(FileUtils, AskForMissingAssetsAtTheFetcher)
{
    test::TempDir dir, elsewhere;
    FileUtils* files = FileUtils::getInstance();
    std::string previous = files->getResourceDirectory();
    files->setResourceDirectory(dir.path());
    files->writeStringToFile("png", dir.path() + "menu.png");
    std::vector<std::string> asked;
    files->setAssetFetcher([&](const std::string& name) {
        asked.push_back(name);
        if (name == "fonts/late.fnt") {
            std::filesystem::create_directories(dir.path() + "fonts");
            return files->writeStringToFile("fnt", dir.path() + name);
        }
        // This claims success for a file it never wrote. The look-up must still answer no, so the
        // disk decides and not the fetcher's word.
        return name == "claims-but-writes-nothing.png";
    });

    EXPECT_EQ(files->getStringFromFile("menu.png"), "png");
    EXPECT_EQ(files->getStringFromFile("fonts/late.fnt"), "fnt");
    EXPECT_TRUE(files->isFileExist(dir.path() + "fonts/late.fnt"));
    EXPECT_EQ(files->fullPathForFilename("never.png"), "");
    EXPECT_FALSE(files->isFileExist(dir.path() + "claims-but-writes-nothing.png"));
    EXPECT_FALSE(files->isFileExist(elsewhere.path() + "outside.png"));
    // Names arrive relative to the resource folder even when the look-up used a full path. The
    // font is looked up twice but asked for once, as it is on disk by the second time.
    EXPECT_EQ(asked, (std::vector<std::string>{"fonts/late.fnt", "never.png", "claims-but-writes-nothing.png"}));

    files->setAssetFetcher(nullptr);
    files->setResourceDirectory(previous);
}
TEST(FileUtils, TheWritablePathEndsWithASeparatorAndExists)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    // Neither folder level exists yet, and a write into a missing folder fails, so the probe below
    // succeeds only if both were created.
    files->setWritablePath(dir.path() + "nested/data");
    std::string path = files->getWritablePath();
    EXPECT_EQ(path, dir.path() + "nested/data/");
    EXPECT_TRUE(files->writeStringToFile("1", path + "probe"));
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath().back(), '/');
}

TEST(FileUtils, AFailedWriteKeepsThePreviousFile)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string path = dir.path() + "leaderboard_cache.txt";
    ASSERT_TRUE(files->writeStringToFile("previous", path));

    // A child whose files may not grow past 16 bytes: the write runs out of room half way.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With the signal ignored, a write past the limit returns an error instead of killing the
        // child, so writeStringToFile gets to handle it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code is 0 when the write was refused. _exit skips the exit handlers and stream
        // buffers the child inherited from the test runner.
        _exit(files->writeStringToFile(std::string(4096, 'x'), path) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as done";
    EXPECT_EQ(files->getStringFromFile(path), "previous");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        entries += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(entries, 1) << "a half-written scratch file was left behind";
}
