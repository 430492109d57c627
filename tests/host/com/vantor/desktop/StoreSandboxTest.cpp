// The store's sandbox through the game's own store operations: the coin pack, a purchase, and a
// process killed at each step of it. Each "life" of the game is a process of its own (a death
// test's child, with a VM of its own) that ends without any clean-up, as a kill would; the
// lives share one writable folder.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "economy/Iap.h"
#include "economy/IapProduct.h"
#include "stage/io/FileUtils.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

const char* kCoinPack = "com.vantor.brimfrost.coins2";
const char* kLivesFolder = "BRIMFROST_TEST_LIVES_FOLDER";
constexpr int kStartCoins = 30;
constexpr int kPack = 2000;

class StoreSandboxTest : public hosttest::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // A life's child process finds the folder its parent made.
        if (const char* lives = std::getenv(kLivesFolder)) {
            mLives = lives;
        } else {
            char folder[] = "/tmp/brimfrost-lives-XXXXXX";
            ASSERT_NE(mkdtemp(folder), nullptr);
            mLives = std::string(folder) + "/";
            setenv(kLivesFolder, mLives.c_str(), 1);
            mOwnsLives = true;
        }
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void TearDown() override
    {
        if (mOwnsLives) {
            unsetenv(kLivesFolder);
            std::error_code error;
            std::filesystem::remove_all(mLives, error);
        }
        HostTest::TearDown();
    }

    /// The game starting as at launch on the lives' folder, with the sandbox on, its products loaded.
    bool startLife(bool sandbox = true)
    {
        stage::FileUtils::getInstance()->setWritablePath(mLives);
        reopenStore();
        Preferences::read();
        hosttest::setting("BRIMFROST_STORE_SANDBOX", sandbox ? "1" : nullptr);
        Iap::init();
        Iap::setDelegate(&engine());
        engine().downloadProducts();
        return frameUntil([] { return !engine().isLoadingProducts(); });
    }

    /// Open orders in the sandbox's journal.
    int openOrders() const
    {
        std::ifstream in(mLives + "store_sandbox.json");
        std::stringstream text;
        text << in.rdbuf();
        int count = 0;
        for (std::size_t at = text.str().find("\"order\""); at != std::string::npos;
             at = text.str().find("\"order\"", at + 1)) {
            ++count;
        }
        return count;
    }

    /// Waits in real time, without running frames (so nothing reaches the game).
    bool waitFor(const std::function<bool()>& done, double seconds = 10) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    /// Frames for a while: time for anything more to arrive.
    void idle(double seconds)
    {
        frameUntil([] { return false; }, seconds);
    }

    bool creditedOnceAndConsumed() const { return prefs().coins == kStartCoins + kPack && openOrders() == 0; }

    /// The saved state after the lives, read as the next start would.
    void readSavedState()
    {
        stage::FileUtils::getInstance()->setWritablePath(mLives);
        reopenStore();
        Preferences::read();
    }

    std::string mLives;
    bool mOwnsLives = false;
};

} // namespace

TEST_F(StoreSandboxTest, WithoutTheSandboxTheDesktopHasNoStore)
{
    ASSERT_TRUE(startLife(false));
    EXPECT_FALSE(Iap::canMakePayments());
    EXPECT_EQ(engine().getProduct(kCoinPack), nullptr);
    EXPECT_FALSE(engine().makePurchase(kCoinPack));
}

TEST_F(StoreSandboxTest, ThePackIsBoughtCreditedOnceAndConsumedSoItCanBeBoughtAgain)
{
    ASSERT_TRUE(startLife());
    EXPECT_TRUE(Iap::canMakePayments());
    IapProduct* pack = engine().getProduct(kCoinPack);
    ASSERT_NE(pack, nullptr);
    EXPECT_FLOAT_EQ(pack->getPrice(), 1.99f);

    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 1);
    ASSERT_TRUE(frameUntil([&] { return creditedOnceAndConsumed(); }));
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 2);
    EXPECT_EQ(prefs().iapcredited, 1);

    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    ASSERT_TRUE(frameUntil([&] { return prefs().coins == kStartCoins + 2 * kPack && openOrders() == 0; }));
    idle(0.3);
    EXPECT_EQ(prefs().coins, kStartCoins + 2 * kPack);
}

TEST_F(StoreSandboxTest, KilledAfterThePaymentBeforeTheCreditTheCoinsArriveOnceAtTheNextStart)
{
    EXPECT_EXIT(
        {
            bool ok = startLife() && engine().makePurchase(kCoinPack);
            // Paid and reported, but no frame runs: the credit never happens.
            ok = ok && waitFor([&] { return openOrders() == 1; });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::_Exit(ok && prefs().coins == kStartCoins ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            bool ok = startLife() && frameUntil([&] { return creditedOnceAndConsumed(); });
            idle(0.3);
            std::_Exit(ok && creditedOnceAndConsumed() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            bool ok = startLife();
            idle(0.5);
            std::_Exit(ok && creditedOnceAndConsumed() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    readSavedState();
    EXPECT_EQ(prefs().coins, kStartCoins + kPack);
    EXPECT_EQ(prefs().iapcredited, 1);
}

TEST_F(StoreSandboxTest, KilledAfterTheCreditBeforeTheConsumptionTheCoinsAreNotPaidAgain)
{
    EXPECT_EXIT(
        {
            bool ok = startLife() && engine().makePurchase(kCoinPack);
            // Killed the moment the credit is written.
            ok = ok && frameUntil([] { return prefs().coins == kStartCoins + kPack; });
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            bool ok = startLife();
            idle(0.5);
            std::_Exit(ok && creditedOnceAndConsumed() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    readSavedState();
    EXPECT_EQ(prefs().coins, kStartCoins + kPack);
    EXPECT_EQ(openOrders(), 0);
}

TEST_F(StoreSandboxTest, AnUnreadableJournalLosesNoCreditedCoinsAndBuysAfresh)
{
    {
        std::ofstream journal(mLives + "store_sandbox.json");
        journal << "{\"orders\":[{\"order\":";
    }
    ASSERT_TRUE(startLife());
    idle(0.3);
    EXPECT_EQ(prefs().coins, kStartCoins);
    EXPECT_TRUE(std::filesystem::exists(mLives + "store_sandbox.json.corrupt"));
    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    ASSERT_TRUE(frameUntil([&] { return creditedOnceAndConsumed(); }));
}
