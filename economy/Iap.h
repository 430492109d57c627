#pragma once

#include <string>
#include <vector>

class IapProduct;

/// The bridge to the host's store (Java class "com/vantor/iap/Iap"): lists the products, starts
/// purchases, and hands the host's reports to the one delegate on the main thread.
class Iap {
public:
    /// Receives the host's reports, always on the main thread. Must outlive its registration.
    class IapDelegate {
    public:
        virtual void productsDownloaded() = 0;
        virtual void purchaseStateUpdated(const char* productId, int state) = 0;
    };

    enum kProductType : int {
        kProductTypeCoins = 0,
    };

    /// Clear the delegate slot (start-up and teardown).
    static void init();
    static void release();
    /// The one delegate of the process; null clears it.
    static void setDelegate(IapDelegate* delegate);
    static IapDelegate* getDelegate();

    /// The store identifier of a kind of product, or null for an unknown kind.
    static const char* getProductId(kProductType type);
    /// Whether the store can take payments now; false when the host cannot be reached.
    static bool canMakePayments();
    /// Asks the host to fetch these products; the answer comes through nativeProductsDownloaded.
    /// An empty list asks nothing.
    static void downloadProducts(std::vector<std::string> ids);
    /// The host's current product list as new records, in the host's order; the caller owns them.
    static std::vector<IapProduct*> getProducts();
    /// True when the host accepted the purchase request and will report its outcome.
    static bool makePurchase(const char* productId);
};

