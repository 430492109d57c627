/*
 * Exercises the engine's shop: fetching the product list from the host, looking products up,
 * asking for a purchase and crediting coins when the host reports a state. The host's side is a
 * Java double, filled and configured through hostjournal::call(). A download takes two steps:
 * downloadProducts() asks, and productsDownloaded(), called here in the host's place, fetches the
 * list. Purchases likewise split into makePurchase(), which moves the product's state, and
 * purchaseStateUpdated(), which pays.
 */
#include "core/GameEngine.h"

#include "economy/IapProduct.h"
#include "stage/jni/JniHelper.h"
#include "tests/core/UnreachableHost.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"

namespace {

// The identifier the engine asks the host for in a download, and the one whose purchase pays 2000
// coins.
const char* kCoinPack = "com.vantor.brimfrost.coins2";

class GameEngineStoreTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::call(kIap, "clearProducts", "()V");
        // The second flag is the host's answer to makePurchase(): false here, so a test that needs
        // an accepted purchase sets it to true first.
        hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, false});
        hostjournal::take();
    }

    static void hostLists(const char* price, const char* id)
    {
        // The host takes price, title, currency, identifier and description in that order, so the
        // identifier goes fourth although it is this helper's second parameter.
        hostjournal::call(kIap, "addProduct",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                          {price, "2000 coins", "EUR", id, "A pack of coins"});
    }

    /// The coin pack listed by the host and downloaded by the engine.
    void downloadCoinPack()
    {
        hostLists("1990000", kCoinPack);
        engine().downloadProducts();
        engine().productsDownloaded();
        // A fatal assertion leaves just this helper; the calling test would go on.
        ASSERT_NE(engine().getProduct(kCoinPack), nullptr);
        hostjournal::take();
    }

    static int savedCoins()
    {
        // Closing the store makes the next access open it again, so the value read is the saved
        // one. The default of -1 keeps a missing key from passing for zero coins.
        stage::UserDefault::destroyInstance();
        return stage::UserDefault::getInstance()->getIntegerForKey("coins", -1);
    }
};

} // namespace

TEST_F(GameEngineStoreTest, DownloadListsTheHostsProductsInOrder)
{
    hostLists("1990000", kCoinPack);
    // A price that is not a number: the product is still listed, at 0.
    hostLists("abc", "other");
    engine().downloadProducts();
    EXPECT_TRUE(engine().isLoadingProducts());
    EXPECT_TRUE(engine().getProducts().empty());
    engine().productsDownloaded();
    EXPECT_FALSE(engine().isLoadingProducts());
    EXPECT_EQ(hostjournal::take(), "Iap.downloadProducts([com.vantor.brimfrost.coins2])\nIap.getProducts()\n");

    const std::vector<IapProduct*> products = engine().getProducts();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->getId(), kCoinPack);
    // The host gives prices in millionths: 1990000 / 1000000 = 1.99.
    EXPECT_FLOAT_EQ(products[0]->getPrice(), 1.99f);
    EXPECT_EQ(products[1]->getId(), "other");
    EXPECT_EQ(products[1]->getPrice(), 0.0f);
    EXPECT_EQ(engine().getProduct("other"), products[1]);
}

TEST_F(GameEngineStoreTest, LookupIsExact)
{
    downloadCoinPack();
    // Neither a difference in case nor a trailing space is forgiven.
    EXPECT_EQ(engine().getProduct("COM.VANTOR.BRIMFROST.COINS2"), nullptr);
    EXPECT_EQ(engine().getProduct(std::string(kCoinPack) + " "), nullptr);
    EXPECT_EQ(engine().getProduct(""), nullptr);
}

TEST_F(GameEngineStoreTest, ASecondDownloadReplacesTheList)
{
    downloadCoinPack();
    hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, true});
    ASSERT_TRUE(engine().makePurchase(kCoinPack));
    // State 1 marks the record, so that the next download can be seen to start afresh.
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 1);

    engine().downloadProducts();
    engine().productsDownloaded();
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 0);

    // With nothing listed by the host the engine's list becomes empty too, so old products are not
    // kept alongside new ones.
    hostjournal::call(kIap, "clearProducts", "()V");
    engine().downloadProducts();
    engine().productsDownloaded();
    EXPECT_TRUE(engine().getProducts().empty());
}

TEST_F(GameEngineStoreTest, PurchaseRequests)
{
    downloadCoinPack();
    // SetUp() left the host refusing purchases, and a refusal leaves the state at 0.
    EXPECT_FALSE(engine().makePurchase(kCoinPack));
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 0);

    hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, true});
    // The engine does not check the identifier against its list: the host is asked and its answer
    // returned, while the listed product keeps its state.
    EXPECT_TRUE(engine().makePurchase("not.listed"));
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 0);
    EXPECT_TRUE(engine().makePurchase(kCoinPack));
    EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), 1);
    EXPECT_EQ(hostjournal::take(), "Iap.makePurchase(com.vantor.brimfrost.coins2)\n"
                                   "Iap.makePurchase(not.listed)\n"
                                   "Iap.makePurchase(com.vantor.brimfrost.coins2)\n");
}

TEST_F(GameEngineStoreTest, PurchaseStatesAndCredits)
{
    struct Case {
        int state;
        int credited;
    };
    // States 2 and 5 pay. The others pay nothing, yet even 7 and -1 are stored in the product as
    // reported.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 2000}, {3, 0}, {4, 0}, {5, 2000}, {7, 0}, {-1, 0}};
    downloadCoinPack();
    for (const Case& c : cases) {
        prefs().coins = 30;
        // The store is put back along with the record. After state 2 it holds 2030, which would
        // otherwise still be there when state 3, paying nothing, expects 30.
        stage::UserDefault::getInstance()->setIntegerForKey("coins", 30);
        stage::UserDefault::getInstance()->flush();
        engine().purchaseStateUpdated(kCoinPack, c.state);
        EXPECT_EQ(engine().getProduct(kCoinPack)->getState(), c.state);
        EXPECT_EQ(engine().getCoins(), 30 + c.credited) << "state " << c.state;
        // A credit is saved before the report returns.
        EXPECT_EQ(savedCoins(), 30 + c.credited) << "state " << c.state;
    }
}

TEST_F(GameEngineStoreTest, CreditFollowsTheIdentifierAlone)
{
    // Before any download: no record, but the coins are paid.
    engine().purchaseStateUpdated(kCoinPack, 5);
    // 2030 is the 30 coins of a fresh start plus one pack of 2000.
    EXPECT_EQ(engine().getCoins(), 2030);
    // Each report pays again; reporting once is the host's duty.
    engine().purchaseStateUpdated(kCoinPack, 2);
    EXPECT_EQ(engine().getCoins(), 4030);
    // Another product, or a null identifier, pays nothing.
    engine().purchaseStateUpdated("com.vantor.brimfrost.coins", 2);
    engine().purchaseStateUpdated(nullptr, 2);
    EXPECT_EQ(engine().getCoins(), 4030);
}

TEST_F(GameEngineStoreTest, UnreachableHost)
{
    {
        UnreachableHost noHost;
        engine().downloadProducts();
        // The shop asks whether payments are possible first, so the flag may stay set here.
        EXPECT_TRUE(engine().isLoadingProducts());
        EXPECT_FALSE(engine().makePurchase(kCoinPack));
        // The report arrives while the host cannot be asked for its list, and the result is an
        // empty list.
        engine().productsDownloaded();
        EXPECT_TRUE(engine().getProducts().empty());
    }
    EXPECT_EQ(hostjournal::take(), "");
}
