#pragma once

#include "ui/ShopItem.h"

#include <string>

class IapProduct;

/// The coin pack sold in the platform's store. While shown it follows the store: "store not
/// available", "loading" (with a spinner) until the pack's data are there, the pack with its
/// price, and a dimmed card with the spinner while a purchase is pending. It polls the product
/// record once a second instead of being told; hiding the card stops the polls.
class ShopItemCoins : public ShopItem {
public:
    /// What the page can show.
    enum class Display {
        kStoreUnavailable,
        kLoading,
        kPending,
        kOffered,
    };

    static ShopItemCoins* create();
    bool init() override;

    /// Showing starts what the page needs: a product download and its poll, or the purchase
    /// poll; hiding stops both polls.
    void setVisible(bool visible) override;
    void buyButtonClicked() override;

    /// Shows the store's state: unavailable, loading, pending or offered.
    void updateItem();
    /// Shows one display; `pack` gives the texts of the pending and offered ones (a pending
    /// display keeps the labels as they are).
    void show(Display display, const IapProduct* pack);
    /// Polls: the pack's data arrived; the pending purchase ended.
    void checkProducts(float dt);
    void checkProductState(float dt);

    void setPrice(const std::string& price) { mPriceText = price; }
    void setTitle(const std::string& title) { mTitleText = title; }
    void setDescription(const std::string& description) { mAmountText = description; }

    const std::string& getButtonText() const;
    /// Whether the card is dimmed and whether the spinner turns on it.
    bool isDimmed() const;
    bool isSpinnerOn() const;

protected:
    ShopItemCoins() = default;

private:
    static IapProduct* product();
    void showUnavailable(const char* titleKey, bool spinner);
    void storeTexts(const IapProduct& pack);
    void setDimmed(bool dimmed, bool spinner);

    std::string mTitleText;
    std::string mPriceText;
    std::string mAmountText;
    stage::Label* mButtonLabel = nullptr;
    stage::Sprite* mOverlay = nullptr;
    stage::Sprite* mSpinner = nullptr;
};
