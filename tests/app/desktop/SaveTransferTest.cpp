/*
 * Moves saved progress between two data folders with the built program's --export-save and
 * --import-save, and checks what the stores hold afterwards. The test and the program meet only in
 * files: a store is filled here, flushed and destroyed before the program starts, then opened
 * again through storeOf() to see what the program left.
 */
#include "app/desktop/runner/Runner.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "tests/app/desktop/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace desktop {
namespace {

// The store of the data folder `folder`, as the program there would find it.
stage::UserDefault* storeOf(const std::string& folder)
{
    // The order matters: the old instance goes first, then the path changes, so that the next
    // getInstance() opens the store in `folder`. Pointers from earlier calls are dead afterwards.
    stage::UserDefault::destroyInstance();
    stage::FileUtils::getInstance()->setWritablePath(folder);
    return stage::UserDefault::getInstance();
}

// The two folders play the two machines. TearDown() drops the store and resets the path, so that
// later tests do not work on these folders.
class SaveTransferTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        stage::UserDefault::destroyInstance();
        stage::FileUtils::getInstance()->setWritablePath("");
    }
    stage::test::TempDir mFrom;
    stage::test::TempDir mTo;
};

TEST_F(SaveTransferTest, ProgressMovesToAnotherMachineAndReplacingItAsksFirst)
{
    stage::UserDefault* store = storeOf(mFrom.path());
    store->setIntegerForKey("coins", 2031);
    store->setIntegerForKey("gold", 2);
    store->setStringForKey("username", "Puck");
    ASSERT_TRUE(store->flush());
    stage::UserDefault::destroyInstance();

    const std::string file = mFrom.path() + "progress.json";
    std::string output;
    ASSERT_EQ(test::runProgram(mFrom.path(), "--export-save '" + file + "'", output), kExitOk) << output;
    // /dev/null as input means there is no terminal to ask on; an empty folder has nothing to
    // replace, so the import goes through without --yes.
    ASSERT_EQ(test::runProgram(mTo.path(), "--import-save '" + file + "' </dev/null", output), kExitOk) << output;
    store = storeOf(mTo.path());
    EXPECT_EQ(store->getIntegerForKey("coins"), 2031);
    EXPECT_EQ(store->getIntegerForKey("gold"), 2);
    EXPECT_EQ(store->getStringForKey("username"), "Puck");

    // Now there is progress here: without a terminal to ask on, only --yes replaces it.
    store->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store->flush());
    stage::UserDefault::destroyInstance();
    EXPECT_EQ(test::runProgram(mTo.path(), "--import-save '" + file + "' </dev/null", output), kExitFailed) << output;
    EXPECT_EQ(storeOf(mTo.path())->getIntegerForKey("coins"), 5) << "nothing changed";
    stage::UserDefault::destroyInstance();
    EXPECT_EQ(test::runProgram(mTo.path(), "--import-save '" + file + "' --yes </dev/null", output), kExitOk) << output;
    EXPECT_EQ(storeOf(mTo.path())->getIntegerForKey("coins"), 2031);
}

TEST_F(SaveTransferTest, ADamagedFileIsRefusedWithItsReason)
{
    const std::string file = mFrom.path() + "damaged.json";
    // Well-formed JSON, so the refusal has to come from what it holds.
    std::ofstream(file) << "{\"format\": \"brimfrost-save\", \"version\": 1, \"record\": {}, \"checksum\": \"x\"}";
    stage::UserDefault* store = storeOf(mTo.path());
    store->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store->flush());
    stage::UserDefault::destroyInstance();
    std::string output;
    // With --yes given, missing consent cannot be the reason; that would be kExitFailed, as in the
    // test above.
    EXPECT_EQ(test::runProgram(mTo.path(), "--import-save '" + file + "' --yes </dev/null", output), kExitBadInput);
    EXPECT_EQ(storeOf(mTo.path())->getIntegerForKey("coins"), 5);
}

} // namespace
} // namespace desktop
