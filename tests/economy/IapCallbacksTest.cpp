/*
 * Follows store reports from the Java host to the purchase delegate and on to the coin balance. A
 * report waits for the next frame and is then delivered on the main thread to whichever delegate
 * is set at that moment, or dropped if there is none. The first tests listen with a recording
 * delegate; the others make the game engine the delegate and check loading state, product state,
 * coins and journal. SetUp binds the native methods and resets the host's products and answers,
 * which live outside the C++ objects under test.
 */
#include "economy/Iap.h"

#include "economy/IapProduct.h"
#include "stage/core/Director.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// Signature of the host's addProduct with five strings, in the order price, title, currency, id,
// description.
const char* kAddProduct =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* kCoinPack = "com.vantor.brimfrost.coins2";

// Records what it hears and on which thread.
class RecordingDelegate : public Iap::IapDelegate {
public:
    void productsDownloaded() override { note("productsDownloaded()"); }
    void purchaseStateUpdated(const char* productId, int state) override
    {
        note(std::string("purchaseStateUpdated(") + productId + ", " + std::to_string(state) + ")");
    }

    std::string mLog;

private:
    // Each entry ends with the thread it was heard on, judged against the thread that constructed
    // the delegate.
    void note(const std::string& call)
    {
        bool onMain = std::this_thread::get_id() == mMainThread;
        mLog += call + (onMain ? " on main\n" : " on another thread\n");
    }

    std::thread::id mMainThread = std::this_thread::get_id();
};

class IapCallbacks : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // The names and signatures have to match the Java declarations, and the count given to
        // registerNatives the number of entries.
        static const JNINativeMethod natives[] = {
            {const_cast<char*>("nativeProductsDownloaded"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativeProductsDownloaded)},
            {const_cast<char*>("nativePurchaseStateUpdated"), const_cast<char*>("(Ljava/lang/String;I)V"),
             reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativePurchaseStateUpdated)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kIap, natives, 2));
        hostjournal::call(kIap, "clearProducts", "()V");
        // With both answers true the host accepts payments and purchases, which the end-to-end
        // test needs for makePurchase to succeed.
        hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, true});
        hostjournal::take();
    }

    static void reportState(const char* id, int state)
    {
        hostjournal::call(kIap, "reportPurchaseState", "(Ljava/lang/String;I)V", {id, state});
    }
};

} // namespace

TEST_F(IapCallbacks, ReportsFromAHostThreadReachTheDelegateOnTheMainThreadAtTheNextFrame)
{
    RecordingDelegate delegate;
    Iap::setDelegate(&delegate);
    hostjournal::call(kIap, "reportProductsDownloaded", "()V");
    reportState("pack \xC3\xA4", 3);
    reportState(nullptr, 2);
    // Nothing may be delivered inside the host's call; the log fills only when the frame runs, in
    // the order of the reports.
    EXPECT_EQ(delegate.mLog, "");
    runFrames(1);
    EXPECT_EQ(delegate.mLog, "productsDownloaded() on main\n"
                             "purchaseStateUpdated(pack \xC3\xA4, 3) on main\n"
                             "purchaseStateUpdated(, 2) on main\n");
}

TEST_F(IapCallbacks, WithoutADelegateReportsAreDropped)
{
    hostjournal::call(kIap, "reportProductsDownloaded", "()V");
    reportState(kCoinPack, 2);
    runFrames(1);
    // The completed state 2 would have paid 2000 coins had the engine been the delegate. The
    // dropped report is not kept for a later one either: the log below holds only state 4.
    EXPECT_EQ(prefs().coins, 30);
    // The delegate set after the report but before the frame is the one that hears it.
    RecordingDelegate delegate;
    reportState(kCoinPack, 4);
    Iap::setDelegate(&delegate);
    runFrames(1);
    EXPECT_EQ(delegate.mLog, "purchaseStateUpdated(com.vantor.brimfrost.coins2, 4) on main\n");
}

TEST_F(IapCallbacks, ADownloadAndAPurchaseEndToEndWithTheGameEngine)
{
    Iap::setDelegate(&engine());
    engine().downloadProducts();
    EXPECT_TRUE(engine().isLoadingProducts());
    // The host gives the price in millionths of the currency unit, so 1990000 reads as 1.99.
    hostjournal::call(kIap, "addProduct", kAddProduct, {"1990000", "Coins", "€", kCoinPack, "2000 coins"});
    hostjournal::call(kIap, "reportProductsDownloaded", "()V");
    // The engine still counts as loading because the report is waiting for its frame; only then
    // does it fetch the products.
    EXPECT_TRUE(engine().isLoadingProducts());
    runFrames(1);
    EXPECT_FALSE(engine().isLoadingProducts());
    IapProduct* pack = engine().getProduct(kCoinPack);
    ASSERT_NE(pack, nullptr);
    EXPECT_FLOAT_EQ(pack->getPrice(), 1.99f);

    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    // Starting a purchase puts the product in state 1 at once, without waiting for the host. The
    // coins follow only when a completed state is delivered: 30 + 2000 = 2030.
    EXPECT_EQ(pack->getState(), 1);
    reportState(kCoinPack, 2);
    EXPECT_EQ(prefs().coins, 30);
    runFrames(1);
    EXPECT_EQ(pack->getState(), 2);
    EXPECT_EQ(prefs().coins, 2030);
    EXPECT_EQ(hostjournal::take(), "Iap.downloadProducts([com.vantor.brimfrost.coins2])\n"
                                   "Iap.getProducts()\n"
                                   "Iap.makePurchase(com.vantor.brimfrost.coins2)\n"
                                   "Analytics.logEvent(IAP_COINS, Coins total;2030;Scene;Unknown scene;)\n");
    // The credit was written at once: a new process reads it back.
    reopenStore();
    Preferences::read();
    EXPECT_EQ(prefs().coins, 2030);
}

TEST_F(IapCallbacks, OnlyCompletedStatesOfTheCoinPackCredit)
{
    struct Case {
        const char* id;
        int state;
        int coins;
    };
    // Only states 2 and 5 pay. The id has to match exactly: a trailing space, capitals or an empty
    // id earn nothing even with a paying state.
    const Case cases[] = {
        {kCoinPack, 0, 30}, {kCoinPack, 1, 30},    {kCoinPack, 2, 2030}, {kCoinPack, 3, 30},
        {kCoinPack, 4, 30}, {kCoinPack, 5, 2030},  {kCoinPack, 6, 30},   {kCoinPack, -2, 30},
        {"com.vantor.brimfrost.coins2 ", 2, 30},   {"COM.VANTOR.BRIMFROST.COINS2", 5, 30},
        {"", 2, 30},
    };
    Iap::setDelegate(&engine());
    hostjournal::call(kIap, "addProduct", kAddProduct, {"1990000", "Coins", "€", kCoinPack, ""});
    hostjournal::call(kIap, "reportProductsDownloaded", "()V");
    runFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.id << "' state " << c.state);
        // Set back for each case, as credits add up: the second paying case would otherwise end at
        // 4030.
        prefs().coins = 30;
        reportState(c.id, c.state);
        runFrames(1);
        EXPECT_EQ(prefs().coins, c.coins);
        // The product takes over whatever state was reported, even one that pays nothing, such as
        // -2.
        if (std::string(c.id) == kCoinPack) {
            EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), c.state);
        }
    }
}

TEST_F(IapCallbacks, ACompletedPurchaseBeforeAnyDownloadIsStillPaid)
{
    Iap::setDelegate(&engine());
    reportState(kCoinPack, 5);
    runFrames(1);
    // The credit depends on the reported id alone and not on a downloaded product, so a purchase
    // completed before the list has arrived is not lost.
    EXPECT_EQ(prefs().coins, 2030);
    EXPECT_TRUE(engine().getProducts().empty());
}
