#include "stage/io/UserDefault.h"

#include "stage/io/FileUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace stage;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(mDir.path());
    }
    void TearDown() override
    {
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath("");
    }
    void reopen() { UserDefault::destroyInstance(); }

    test::TempDir mDir;
};

} // namespace

TEST_F(UserDefaultTest, ValuesSurviveAReopenAfterAFlush)
{
    UserDefault* store = UserDefault::getInstance();
    ASSERT_TRUE(store->isAvailable());
    store->setIntegerForKey("coins", 2030);
    store->setBoolForKey("champOver", false);
    store->setFloatForKey("periodTimer", 612.5f);
    store->setStringForKey("username", "Мяч'; DROP TABLE data; --");
    store->setStringForKey("cachesync", "4294967296");
    ASSERT_TRUE(store->flush());
    reopen();

    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coins"), 2030);
    EXPECT_FALSE(store->getBoolForKey("champOver", true));
    EXPECT_FLOAT_EQ(store->getFloatForKey("periodTimer"), 612.5f);
    EXPECT_EQ(store->getStringForKey("username"), "Мяч'; DROP TABLE data; --");
    EXPECT_EQ(store->getStringForKey("cachesync"), "4294967296");
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults)
{
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coins", 30), 30);
    EXPECT_TRUE(store->getBoolForKey("champOver", true));
    EXPECT_EQ(store->getStringForKey("userid", "none"), "none");
    EXPECT_FALSE(store->hasKey("coins"));
}

TEST_F(UserDefaultTest, ChangesWithoutAFlushAreNotWritten)
{
    UserDefault::getInstance()->setIntegerForKey("coins", 1);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    UserDefault::getInstance()->setIntegerForKey("coins", 2);
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 1);
}

TEST_F(UserDefaultTest, AProcessKilledBeforeItsNextFlushLeavesTheEarlierState)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("coins", 100);
        store->setIntegerForKey("stick", 5);
        store->flush();
        store->setIntegerForKey("coins", 999);
        store->setIntegerForKey("stick", 0);
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    EXPECT_EQ(store->getIntegerForKey("stick"), 5);
}

TEST_F(UserDefaultTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    std::string path = mDir.path() + "UserDefault.sqlite";
    std::ofstream(path) << "this is not an SQLite database, just some bytes of a broken save........";
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->isAvailable());
    EXPECT_FALSE(store->hasKey("coins"));
    store->setIntegerForKey("coins", 7);
    EXPECT_TRUE(store->flush());

    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mDir.path())) {
        kept += entry.path().filename().string().rfind("UserDefault.sqlite.unreadable-", 0) == 0;
    }
    EXPECT_EQ(kept, 1);
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 7);
}

TEST_F(UserDefaultTest, ReloadSeesAnotherWriterAndKeepsPendingChanges)
{
    UserDefault::getInstance()->setIntegerForKey("gdpr", 0);
    UserDefault::getInstance()->flush();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefault::destroyInstance();
        UserDefault::getInstance()->setIntegerForKey("gdpr", 2);
        _exit(UserDefault::getInstance()->flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("coins", 55);
    EXPECT_EQ(store->getIntegerForKey("gdpr"), 0);
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("gdpr"), 2);
    EXPECT_EQ(store->getIntegerForKey("coins"), 55);
}
