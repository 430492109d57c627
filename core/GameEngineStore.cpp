// The store side of the game engine: the product list and the coin pack's credit.

#include "core/AnalyticsFacts.h"
#include "core/CountLimits.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "economy/IapProduct.h"
#include "stage/base/Log.h"

#include <cstring>

namespace {

constexpr int kCoinsPerPack = 2000;

bool isCompleteState(int state)
{
    return state == 2 || state == 5;
}

} // namespace

void GameEngine::clearProducts()
{
    for (IapProduct* product : mProducts) {
        delete product;
    }
    mProducts.clear();
}

void GameEngine::downloadProducts()
{
    Iap::downloadProducts({Iap::getProductId(Iap::kProductTypeCoins)});
    // Set even when the host could not be reached: the shop asks canMakePayments() first.
    mLoadingProducts = true;
}

bool GameEngine::isLoadingProducts() const
{
    return mLoadingProducts;
}

IapProduct* GameEngine::getProduct(std::string productId)
{
    for (IapProduct* product : mProducts) {
        if (product->getId() == productId) {
            return product;
        }
    }
    return nullptr;
}

std::vector<IapProduct*> GameEngine::getProducts()
{
    return mProducts;
}

bool GameEngine::makePurchase(std::string productId)
{
    const bool accepted = Iap::makePurchase(productId.c_str());
    if (accepted) {
        if (IapProduct* product = getProduct(productId)) {
            product->setState(1);
        }
    }
    return accepted;
}

void GameEngine::productsDownloaded()
{
    mLoadingProducts = false;
    clearProducts();
    mProducts = Iap::getProducts();
}

void GameEngine::purchaseStateUpdated(const char* productId, int state)
{
    if (!productId) {
        stage::logInfo("GameEngine", "purchase state %d reported without a product; ignored", state);
        return;
    }
    if (IapProduct* product = getProduct(productId)) {
        product->setState(state);
    }
    // The credit follows the identifier alone, so a purchase completed before the product list
    // arrived is still paid.
    if (isCompleteState(state) && std::strcmp(productId, Iap::getProductId(Iap::kProductTypeCoins)) == 0) {
        Preferences* prefs = Preferences::sharedPreferences();
        addToCount(prefs->coins, kCoinsPerPack);
        // Counted in the same write as the coins: the host consumes the purchase once it sees it.
        addToCount(prefs->iapcredited, 1);
        Preferences::write();
        Analytics::logIapCoins(AnalyticsFacts::runningSceneName(), getCoins());
    }
}
