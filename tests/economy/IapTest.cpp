/*
 * Tests the bridge between the game and the Java store in the direction of the host: what each
 * call passes on, and how the host's answers and product objects are turned into C++ values. The
 * host is a Java double that journals the calls and can be told what to answer or which faulty
 * products to list. Journal, answers and products belong to that double and outlast a test, so
 * SetUp clears them. The last test runs the same calls with no host at all.
 */
#include "economy/Iap.h"

#include "economy/IapProduct.h"
#include "tests/host-doubles/HostJournal.h"

#include <gtest/gtest.h>

#include <memory>
#include "tests/support/HostCallbacks.h"

namespace {


class IapBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::call(kIap, "clearProducts", "()V");
        hostjournal::call(kIap, "setAnswers", "(ZZ)V", {false, false});
        hostjournal::take();
    }

    // Takes the records into a test-owned list.
    static std::vector<std::unique_ptr<IapProduct>> products()
    {
        std::vector<std::unique_ptr<IapProduct>> owned;
        for (IapProduct* product : Iap::getProducts()) {
            // The list holds raw pointers that become the caller's to delete, hence the wrapping
            // before any check can leave the test early.
            owned.emplace_back(product);
        }
        return owned;
    }
};

} // namespace

TEST_F(IapBridge, ProductKindsMapToTheirIdentifiers)
{
    EXPECT_STREQ(Iap::getProductId(Iap::kProductTypeCoins), "com.vantor.brimfrost.coins2");
    // Only the coin pack has an identifier; the neighbouring values 1 and -1 give null, so a
    // caller has to check before using the text.
    EXPECT_EQ(Iap::getProductId(static_cast<Iap::kProductType>(1)), nullptr);
    EXPECT_EQ(Iap::getProductId(static_cast<Iap::kProductType>(-1)), nullptr);
}

TEST_F(IapBridge, TheHostsAnswersArePassedOn)
{
    EXPECT_FALSE(Iap::canMakePayments());
    EXPECT_FALSE(Iap::makePurchase("com.vantor.brimfrost.coins2"));
    hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, true});
    EXPECT_TRUE(Iap::canMakePayments());
    EXPECT_TRUE(Iap::makePurchase("pack \xC3\xA4"));
    EXPECT_EQ(hostjournal::take(), "Iap.canMakePayments()\n"
                                   "Iap.makePurchase(com.vantor.brimfrost.coins2)\n"
                                   "Iap.canMakePayments()\n"
                                   "Iap.makePurchase(pack \xC3\xA4)\n");
}

TEST_F(IapBridge, DownloadPassesTheIdentifiersInOrderAndSkipsAnEmptyList)
{
    // An empty list does not reach the host at all, which is why the journal below holds a single
    // call.
    Iap::downloadProducts({});
    Iap::downloadProducts({"com.vantor.brimfrost.coins2", "second"});
    EXPECT_EQ(hostjournal::take(), "Iap.downloadProducts([com.vantor.brimfrost.coins2, second])\n");
}

TEST_F(IapBridge, TheProductListIsReadInTheHostsOrder)
{
    hostjournal::call(kIap, "addProduct",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                      {"1990000", "Coins", "€", "com.vantor.brimfrost.coins2", "2000 coins"});
    // Only currency and id are given here. The missing price has to read as 0 and the missing
    // texts as empty, without the product being left out.
    hostjournal::call(kIap, "addProduct",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                      {nullptr, nullptr, "$", "other", nullptr});
    auto list = products();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getId(), "com.vantor.brimfrost.coins2");
    EXPECT_FLOAT_EQ(list[0]->getPrice(), 1.99f);
    EXPECT_EQ(list[0]->getCurrency(), "€");
    EXPECT_EQ(list[0]->getTitle(), "Coins");
    EXPECT_EQ(list[0]->getDescription(), "2000 coins");
    // Null texts from the host read as empty ones.
    EXPECT_EQ(list[1]->getId(), "other");
    EXPECT_FLOAT_EQ(list[1]->getPrice(), 0.0f);
    EXPECT_EQ(list[1]->getTitle(), "");
    EXPECT_EQ(hostjournal::take(), "Iap.getProducts()\n");
}

TEST_F(IapBridge, BrokenListsGiveWhatCanBeRead)
{
    hostjournal::call(kIap, "addBrokenProduct", "()V");
    hostjournal::call(kIap, "addNullProduct", "()V");
    hostjournal::call(kIap, "addProduct",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                      {"1", "t", "c", "last", "d"});
    auto list = products();
    // Three entries were added and two come back: the null one is skipped, while the one with a
    // failing getter stays and does not keep the product after it from being read.
    ASSERT_EQ(list.size(), 2u);
    // The getter that threw gives an empty text; the others are still read.
    EXPECT_EQ(list[0]->getId(), "broken.id");
    EXPECT_FLOAT_EQ(list[0]->getPrice(), 0.0f);
    EXPECT_EQ(list[1]->getId(), "last");

    hostjournal::call(kIap, "loseProducts", "()V");
    EXPECT_TRUE(products().empty());
    // A Java exception left pending would upset the next JNI call, so the bridge has to clear it
    // itself and answer with an empty list.
    EXPECT_FALSE(stage::test::jvmEnv()->ExceptionCheck());
}

TEST(IapWithoutHost, EveryCallIsSkippedWithTheDefaultAnswers)
{
    hostjournal::expectSkippedWithoutHost([] {
        Iap::downloadProducts({"com.vantor.brimfrost.coins2"});
        // The defaults are the cautious ones: payments not possible, purchase not started, no
        // products. The lambda returns true only if all three hold.
        return !Iap::canMakePayments() && !Iap::makePurchase("com.vantor.brimfrost.coins2") &&
               Iap::getProducts().empty();
    });
}
