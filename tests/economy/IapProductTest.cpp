/*
 * Feeds C strings to create_iapproduct and reads the record back through its getters. The first
 * text is a price in millionths of the currency unit; the others come back as texts.
 */
#include "economy/IapProduct.h"

#include <gtest/gtest.h>

#include <memory>

TEST(IapProduct, ThePriceTextIsReadLikeAnIntFromAStream)
{
    struct Case {
        const char* text;
        float price;
    };
    // Reading stops at the first character that cannot continue the number, so "990000.5" gives
    // 990000 / 1000000 = 0.99, while "- 5" gives 0 because a space follows the sign. Numbers too
    // large for an int end at its limits.
    const Case cases[] = {
        {"1990000", 1.99f},
        {"  2000000 EUR", 2.0f},
        {"+500000", 0.5f},
        {"-1990000", -1.99f},
        {"990000.5", 0.99f},
        {"", 0.0f},
        {"free", 0.0f},
        {"- 5", 0.0f},
        {"99999999999999", 2147483647 / 1000000.0f},
        {"-99999999999999", -2147483648.0f / 1000000.0f},
        {nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        std::unique_ptr<IapProduct> product(create_iapproduct(c.text, "t", "€", "id", "d"));
        EXPECT_FLOAT_EQ(product->getPrice(), c.price);
    }
}

TEST(IapProduct, ARecordKeepsItsTextsAndStartsWithNoPurchase)
{
    std::unique_ptr<IapProduct> product(
        create_iapproduct("1990000", "2000 coins", "€", "com.vantor.brimfrost.coins2", "A bag of coins"));
    EXPECT_EQ(product->getTitle(), "2000 coins");
    EXPECT_EQ(product->getCurrency(), "€");
    EXPECT_EQ(product->getId(), "com.vantor.brimfrost.coins2");
    EXPECT_EQ(product->getDescription(), "A bag of coins");
    EXPECT_EQ(product->getState(), 0);

    std::unique_ptr<IapProduct> empty(create_iapproduct(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(empty->getId(), "");
    EXPECT_EQ(empty->getTitle(), "");
}
