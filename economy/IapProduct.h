#pragma once

#include <string>

/// One product as the store describes it (price, currency, texts) and the state of its purchase.
/// Made by create_iapproduct; the game engine's product list owns the records.
class IapProduct {
public:
    IapProduct() = default;
    virtual ~IapProduct() = default;

    void setId(const char* id);
    void setPrice(float price);
    void setTitle(const char* title);
    void setCurrency(const char* currency);
    void setDescription(const char* description);
    /// Purchase state: 0 none, 1 pending, 2 and 5 complete, 3 and 4 ended without delivery;
    /// other values are kept as the host sent them.
    void setState(int state);

    std::string getId() const { return mId; }
    std::string getTitle() const { return mTitle; }
    std::string getCurrency() const { return mCurrency; }
    std::string getDescription() const { return mDescription; }
    float getPrice() const { return mPrice; }
    int getState() const { return mState; }

private:
    int mState = 0;
    float mPrice = 0;
    std::string mTitle;
    std::string mCurrency;
    std::string mId;
    std::string mDescription;
};

/// Makes a record from the store's five texts; `price` is the decimal text of the price in
/// millionths of the currency unit (read like an int from a stream; no number gives 0).
/// Null texts count as empty. The caller owns the record.
IapProduct* create_iapproduct(const char* price, const char* title, const char* currency, const char* productId,
                              const char* description);
