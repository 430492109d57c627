// The store's sandbox through the game's own store operations: the coin pack, a purchase, and a
// process killed at each step of it.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "economy/Iap.h"
#include "economy/IapProduct.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char* kCoinPack = "com.vantor.brimfrost.coins2";
// The tests expect exact sums from this start: 30 + 2000 = 2030 after one pack and 4030 after two.
constexpr int kStartCoins = 30;
constexpr int kPack = 2000;

class StoreSandboxTest : public hosttest::LivesTest {
protected:
    /// The game starting as at launch on the lives' folder, with the sandbox on, its products loaded.
    bool startLife(bool sandbox = true)
    {
        // Folder and setting come before Iap::init, so the store starts with both in place.
        useLivesFolder();
        hosttest::setting("BRIMFROST_STORE_SANDBOX", sandbox ? "1" : nullptr);
        Iap::init();
        Iap::setDelegate(&engine());
        engine().downloadProducts();
        return frameUntil([] { return !engine().isLoadingProducts(); });
    }

    /// Open orders in the sandbox's journal.
    int openOrders() const
    {
        // A journal that does not exist reads as empty text and counts as zero orders.
        std::ifstream in(mLives + "store_sandbox.json");
        std::stringstream text;
        text << in.rdbuf();
        int count = 0;
        // The closing quote is part of the search, so the enclosing "orders" key is not counted:
        // {"orders":[{"order":6}]} gives 1.
        for (std::size_t at = text.str().find("\"order\""); at != std::string::npos;
             at = text.str().find("\"order\"", at + 1)) {
            ++count;
        }
        return count;
    }

    // Both halves matter: the exact sum rules out a missing or double credit, and the empty
    // journal shows that the order was closed.
    bool creditedOnceAndConsumed() const { return prefs().coins == kStartCoins + kPack && openOrders() == 0; }

    /// A start after the pack was credited: nothing more arrives.
    bool nextStartPaysNothingMore()
    {
        bool ok = startLife();
        // A second credit could come some frames after the products, so time passes before the sum
        // is checked.
        idle(0.5);
        return ok && creditedOnceAndConsumed();
    }
};

} // namespace

TEST_F(StoreSandboxTest, WithoutTheSandboxTheDesktopHasNoStore)
{
    // Loading ends without the sandbox too; it just yields no product.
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
    // The state reads 1 while the purchase is under way and 2 once it is credited and consumed.
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 1);
    ASSERT_TRUE(frameUntil([&] { return creditedOnceAndConsumed(); }));
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 2);
    EXPECT_EQ(prefs().iapcredited, 1);

    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    ASSERT_TRUE(frameUntil([&] { return prefs().coins == kStartCoins + 2 * kPack && openOrders() == 0; }));
    // The sum was already right; the extra time would show a late third credit.
    idle(0.3);
    EXPECT_EQ(prefs().coins, kStartCoins + 2 * kPack);
}

TEST_F(StoreSandboxTest, KilledAfterThePaymentBeforeTheCreditTheCoinsArriveOnceAtTheNextStart)
{
    // Each life runs in a child process that leaves through _Exit, without destructors or an
    // orderly shutdown. What the next life knows comes from the lives' folder.
    EXPECT_EXIT(
        {
            bool ok = startLife() && engine().makePurchase(kCoinPack);
            // Paid and reported, but no frame runs: the credit never happens.
            ok = ok && waitFor([&] { return openOrders() == 1; });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::_Exit(ok && prefs().coins == kStartCoins ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // This life buys nothing: the order left open in the journal is enough to bring the coins.
    EXPECT_EXIT(
        {
            bool ok = startLife() && frameUntil([&] { return creditedOnceAndConsumed(); });
            idle(0.3);
            std::_Exit(ok && creditedOnceAndConsumed() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(nextStartPaysNothingMore() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    // The children's memory is gone with them, so the parent turns to the folder they wrote before
    // it reads the coins.
    useLivesFolder();
    EXPECT_EQ(prefs().coins, kStartCoins + kPack);
    EXPECT_EQ(prefs().iapcredited, 1);
}

TEST_F(StoreSandboxTest, KilledAfterTheCreditBeforeTheConsumptionTheCoinsAreNotPaidAgain)
{
    // The loop stops at the first frame that shows 2030 coins, and the process ends there without
    // running another.
    EXPECT_EXIT(
        {
            bool ok = startLife() && engine().makePurchase(kCoinPack);
            // Killed the moment the credit is written.
            ok = ok && frameUntil([] { return prefs().coins == kStartCoins + kPack; });
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The next start has to close what is left open without paying: 2030 coins, not 4030.
    EXPECT_EXIT(std::_Exit(nextStartPaysNothingMore() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    useLivesFolder();
    EXPECT_EQ(prefs().coins, kStartCoins + kPack);
    EXPECT_EQ(openOrders(), 0);
}

TEST_F(StoreSandboxTest, AnUnreadableJournalLosesNoCreditedCoinsAndBuysAfresh)
{
    {
        // The inner block closes the stream, so the truncated text is on disk before the game
        // starts.
        std::ofstream journal(mLives + "store_sandbox.json");
        journal << "{\"orders\":[{\"order\":";
    }
    ASSERT_TRUE(startLife());
    idle(0.3);
    EXPECT_EQ(prefs().coins, kStartCoins);
    // The unreadable journal is kept under another name instead of being overwritten.
    EXPECT_TRUE(std::filesystem::exists(mLives + "store_sandbox.json.corrupt"));
    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    ASSERT_TRUE(frameUntil([&] { return creditedOnceAndConsumed(); }));
}

TEST_F(StoreSandboxTest, AnOpenOrderBeyondTheGamesCountIsPaidOnceWhenTheStoreWasSetBack)
{
    // The journal's order 6 was never credited: the game's store holds no count at all.
    {
        std::ofstream journal(mLives + "store_sandbox.json");
        journal << "{\"orders\":[{\"order\":6,\"product\":\"" << kCoinPack << "\"}]}";
    }
    ASSERT_TRUE(startLife());
    ASSERT_TRUE(frameUntil([&] { return creditedOnceAndConsumed(); }));
    idle(0.3);
    EXPECT_EQ(prefs().coins, kStartCoins + kPack);
    // The count is 1 after this credit, not the order's number 6.
    EXPECT_EQ(prefs().iapcredited, 1);
}
