/*
 * Tests the key-value store UserDefault against a real UserDefault.sqlite in a temporary folder.
 * Setters change values in memory, flush writes them, and destroying the instance so that the next
 * getInstance opens the file again stands for a restart. Forked children and raw SQLite
 * connections play the crash, the other writer and the damage. A file that cannot be used is
 * expected to be renamed and replaced, while a locked file or a folder in its place is left alone.
 */
#include "stage/io/UserDefault.h"

#include "stage/io/FileUtils.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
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
        // Destroyed before the path changes, so that the next getInstance opens a store in mDir
        // instead of returning one that belongs to an earlier folder.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(mDir.path());
    }
    void TearDown() override
    {
        // mDir is destroyed after TearDown, so the store is let go while its folder is still
        // there.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath("");
    }
    // Drops the instance without a flush, so pending changes are lost. Pointers to the old store
    // are dead afterwards; fetch it again with getInstance, which reads the file anew.
    void reopen() { UserDefault::destroyInstance(); }
    // The unreadable files moved out of the way so far.
    int keptAside() const
    {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(mDir.path())) {
            // The comparison is a prefix test, and its bool adds 0 or 1 to the count.
            kept += entry.path().filename().string().rfind("UserDefault.sqlite.unreadable-", 0) == 0;
        }
        return kept;
    }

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
    // The quote and the SQL after it must come back as plain text, as must the letters outside
    // ASCII.
    store->setStringForKey("username", "Мяч'; DROP TABLE data; --");
    store->setStringForKey("cachesync", "4294967296");
    ASSERT_TRUE(store->flush());
    reopen();

    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coins"), 2030);
    // The default is the opposite of the stored value, so a lost entry would show.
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
    // This 2 stays in memory and goes with the instance, which must not flush when it is
    // destroyed; the file keeps the 1.
    UserDefault::getInstance()->setIntegerForKey("coins", 2);
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 1);
}

TEST_F(UserDefaultTest, AProcessKilledBeforeItsNextFlushLeavesTheEarlierState)
{
    // SetUp destroyed the instance, so the parent has no open store here and the child opens its
    // own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("coins", 100);
        store->setIntegerForKey("stick", 5);
        store->flush();
        store->setIntegerForKey("coins", 999);
        store->setIntegerForKey("stick", 0);
        // SIGKILL runs no destructors or exit handlers, so only what flush wrote can remain. The
        // parent must then see 100 and 5, not one old and one new value.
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
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(path) << "this is not an SQLite database, just some bytes of a broken save........";
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->isAvailable());
    EXPECT_FALSE(store->hasKey("coins"));
    store->setIntegerForKey("coins", 7);
    EXPECT_TRUE(store->flush());

    EXPECT_EQ(keptAside(), 1);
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
        // The child inherits a copy of the parent's instance and replaces it with one it opens
        // itself, so its write comes as from a separate program.
        UserDefault::destroyInstance();
        UserDefault::getInstance()->setIntegerForKey("gdpr", 2);
        _exit(UserDefault::getInstance()->flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("coins", 55);
    // The file already holds 2, but reads are answered from memory until reload.
    EXPECT_EQ(store->getIntegerForKey("gdpr"), 0);
    // Reload takes gdpr from the file, yet coins, set but not flushed, must keep its 55.
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("gdpr"), 2);
    EXPECT_EQ(store->getIntegerForKey("coins"), 55);
}

TEST_F(UserDefaultTest, ADatabaseLockedByAnotherWriterIsNotTakenForAnUnreadableOne)
{
    UserDefault::getInstance()->setIntegerForKey("coins", 7);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    reopen();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((mDir.path() + "UserDefault.sqlite").c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once and not at the first write, so the store below meets it
    // while opening.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    UserDefault* store = UserDefault::getInstance();
    // Nothing may be written over the other writer's data while it was not read.
    EXPECT_FALSE(store->isAvailable());
    EXPECT_FALSE(store->flush());
    // Moving the file aside here would take away a sound database that is merely busy.
    EXPECT_EQ(keptAside(), 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // A store opened after the lock is gone reads the 7 again, so the failed attempt changed
    // nothing in the file.
    reopen();
    EXPECT_TRUE(UserDefault::getInstance()->isAvailable());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 7);
}

TEST_F(UserDefaultTest, StoredNumbersOutsideTheIntRangeSaturate)
{
    UserDefault* store = UserDefault::getInstance();
    // This is 2 to the power of 32: cutting it to 32 bits would give 0, where the limit INT_MAX is
    // expected.
    store->setStringForKey("cachesync", "4294967296");
    // Converting a float this large to int is undefined in C++, so the range has to be checked
    // before the conversion.
    store->setFloatForKey("huge", 1e30f);
    store->setFloatForKey("periodTimer", 612.5f);
    EXPECT_EQ(store->getIntegerForKey("cachesync"), INT_MAX);
    EXPECT_EQ(store->getIntegerForKey("huge"), INT_MAX);
    // Reading a key as another type converts it, and a float gives its short text without trailing
    // zeros.
    EXPECT_EQ(store->getStringForKey("periodTimer"), "612.5");
}

TEST_F(UserDefaultTest, ATruncatedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    UserDefault* store = UserDefault::getInstance();
    // 400 values of 100 characters come to over 40,000 bytes, spread over many database pages, so
    // halving the file cuts away whole pages.
    for (int i = 0; i < 400; ++i) {
        store->setStringForKey(("level" + std::to_string(i)).c_str(), std::string(100, 'a' + i % 26));
    }
    ASSERT_TRUE(store->flush());
    reopen();
    std::string path = mDir.path() + "UserDefault.sqlite";
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

    store = UserDefault::getInstance();
    EXPECT_TRUE(store->isAvailable());
    EXPECT_FALSE(store->hasKey("level0"));
    EXPECT_EQ(keptAside(), 1);
}

TEST_F(UserDefaultTest, TwoUnreadableStoresInOneSecondKeepBothOriginals)
{
    std::string path = mDir.path() + "UserDefault.sqlite";
    for (const char* bytes : {"first broken save .........................................",
                              "second broken save ........................................"}) {
        // In the second round this truncates whatever store the first round left at the path, so
        // unreadable bytes are found there again. The two renames follow so closely that a name
        // made from the second alone could clash, and one original would be lost.
        std::ofstream(path) << bytes;
        EXPECT_TRUE(UserDefault::getInstance()->isAvailable());
        reopen();
    }
    ASSERT_EQ(keptAside(), 2);
    std::string kept;
    for (const auto& entry : std::filesystem::directory_iterator(mDir.path())) {
        if (entry.path().filename().string().rfind("UserDefault.sqlite.unreadable-", 0) == 0) {
            std::ifstream in(entry.path());
            // Six characters are enough to tell the files apart. The directory order is
            // unspecified, so both pieces are searched for below and not compared in sequence.
            kept += std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 6) + ";";
        }
    }
    EXPECT_NE(kept.find("first "), std::string::npos) << kept;
    EXPECT_NE(kept.find("second"), std::string::npos) << kept;
}

TEST_F(UserDefaultTest, ADatabaseOfAnotherShapeIsKeptAsideAndTheStoreStartsEmpty)
{
    // A valid SQLite file that is no store of ours must not leave the settings in memory at
    // every start.
    for (const char* schema : {"CREATE TABLE data(k TEXT, v TEXT); INSERT INTO data VALUES('coins', '5');",
                               "CREATE TABLE other(x); CREATE VIEW data AS SELECT x FROM other;"}) {
        // Each schema gets a folder of its own. The old instance goes first, so that the store is
        // opened in the new folder.
        UserDefault::destroyInstance();
        stage::test::TempDir dir;
        FileUtils::getInstance()->setWritablePath(dir.path());
        std::string path = dir.path() + "UserDefault.sqlite";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // The first schema has a data table with other column names; in the second, data is a
        // view, which cannot take inserts. Both are valid databases, so opening them alone does
        // not show that they are unusable.
        ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK) << schema;
        sqlite3_close(db);

        UserDefault* store = UserDefault::getInstance();
        EXPECT_TRUE(store->isAvailable()) << schema;
        store->setIntegerForKey("coins", 9);
        EXPECT_TRUE(store->flush()) << schema;
        reopen();
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 9) << schema;
        // keptAside() looks in mDir, while this round's files are in dir, so the count is made
        // here.
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            kept += entry.path().filename().string().rfind("UserDefault.sqlite.unreadable-", 0) == 0;
        }
        EXPECT_EQ(kept, 1) << schema;
    }
}

TEST_F(UserDefaultTest, AFolderInTheStoresPlaceIsLoggedWithTheReason)
{
    std::filesystem::create_directory(mDir.path() + "UserDefault.sqlite");
    // The log has to be captured before getInstance, because the reason is logged while the store
    // opens.
    stage::test::LogLines log;
    EXPECT_FALSE(UserDefault::getInstance()->isAvailable());
    EXPECT_NE(log.text().find("a folder stands in its place"), std::string::npos) << log.text();
    EXPECT_TRUE(std::filesystem::is_directory(mDir.path() + "UserDefault.sqlite")) << "nothing is moved";
}

TEST_F(UserDefaultTest, AStoreWithoutItsPrimaryKeyKeepsOneRowPerKey)
{
    const std::string path = mDir.path() + "UserDefault.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Without a primary key SQLite accepts coins twice, first 5 and then 6.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE data(key TEXT, value); INSERT INTO data VALUES('coins', 5);"
                           "INSERT INTO data VALUES('coins', 6); INSERT INTO data VALUES('stick', 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coins"), 6) << "the latest row of a key is its value";
    // Two flushes, because a write that only adds a row when no unique key stops it would leave
    // one more row each time. The count at the end would then be above 1.
    for (int coins : {7, 8}) {
        store->setIntegerForKey("coins", coins);
        ASSERT_TRUE(store->flush());
    }
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 8);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("stick"), 2);
    // The rows are counted in the file itself, since the getters return one value per key and
    // would hide duplicates.
    UserDefault::destroyInstance();

    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM data WHERE key = 'coins'", -1, &rows, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), 1);
    // An unfinalized statement would make sqlite3_close fail with SQLITE_BUSY and leave the
    // connection open.
    sqlite3_finalize(rows);
    sqlite3_close(db);
}

TEST_F(UserDefaultTest, AStoreWhoseWritesFailOnADamagedIndexIsSetAsideAndTheNextSaveLands)
{
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("coins", 100);
    store->setIntegerForKey("stick", 5);
    ASSERT_TRUE(store->flush());
    reopen();

    // Overwrite the key index's page: the table still reads, every write that looks a key up fails.
    const std::string path = mDir.path() + "UserDefault.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // Asks SQLite where the index that backs the key of data starts, and for the page size in the
    // same row, since both are needed to find its bytes in the file.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size()) FROM sqlite_master "
                                 "WHERE type = 'index' AND tbl_name = 'data'",
                                 -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const long page = sqlite3_column_int(query, 0);
    const long pageSize = sqlite3_column_int(query, 1);
    sqlite3_finalize(query);
    sqlite3_close(db);
    {
        // Opening with both in and out keeps the existing content. The block closes the stream, so
        // the garbage has reached the file before the store opens it.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers pages from 1, so page 3 with 4096-byte pages starts at byte 8192.
        file.seekp((page - 1) * pageSize);
        const std::string garbage(pageSize, '\xA5');
        file.write(garbage.data(), pageSize);
    }

    store = UserDefault::getInstance();
    // Opening reads the table and not the index, so the damage goes unnoticed until the first
    // write.
    ASSERT_TRUE(store->isAvailable());
    EXPECT_EQ(store->getIntegerForKey("coins"), 100) << "the damaged file still reads";
    store->setIntegerForKey("coins", 101);
    stage::test::LogLines log;
    // The flush meets the damaged index, and must still succeed by moving the file aside and
    // saving into a new one. That file needs all values, not just the changed coins, which is why
    // stick is checked after the reopen.
    EXPECT_TRUE(store->flush()) << log.text();
    int damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mDir.path())) {
        damaged += entry.path().filename().string().rfind("UserDefault.sqlite.damaged-", 0) == 0;
    }
    EXPECT_EQ(damaged, 1) << "the damaged file is kept aside";
    reopen();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins"), 101);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("stick"), 5) << "values not changed since are kept";
    // One more save shows that the replacement store takes ordinary writes.
    UserDefault::getInstance()->setIntegerForKey("coins", 102);
    EXPECT_TRUE(UserDefault::getInstance()->flush());
}

TEST_F(UserDefaultTest, TheFlushListenerHearsOnlyFlushesThatWrote)
{
    int heard = 0;
    // The listener is set on the class and not on an instance, so it outlives reopening. It refers
    // to the local counter and must be cleared at the end.
    UserDefault::setFlushListener([&] { ++heard; });
    UserDefault* store = UserDefault::getInstance();
    // With nothing pending, flush reports success but does not call the listener.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(heard, 0) << "nothing pending, nothing written";
    store->setIntegerForKey("coins", 3);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(heard, 1);

    // A flush that fails (another writer holds the file) leaves the stored copy as it was.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((mDir.path() + "UserDefault.sqlite").c_str(), &other), SQLITE_OK);
    // Here the store is already open when the lock is taken, so the flush is what fails and not
    // the opening.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->setIntegerForKey("coins", 4);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(heard, 1);
    for (const auto& entry : std::filesystem::directory_iterator(mDir.path())) {
        // A result of 0 would mean that the name begins with the damaged prefix.
        EXPECT_NE(entry.path().filename().string().rfind("UserDefault.sqlite.damaged-", 0), 0u)
            << "a locked file is not a damaged one";
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The value 4 is not set again: the failed flush must keep it pending, so that this retry has
    // something to write and the listener hears it.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(heard, 2);
    UserDefault::setFlushListener(nullptr);
}
