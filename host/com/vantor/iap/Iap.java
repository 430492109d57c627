package com.vantor.iap;

import com.vantor.desktop.DataFolder;
import com.vantor.desktop.GameCall;
import com.vantor.desktop.HostLog;
import com.vantor.desktop.Settings;
import com.vantor.desktop.StoreSandbox;
import java.util.ArrayList;
import java.util.Arrays;

/**
 * The store on the desktop: there is none, so payments are refused, unless the setting
 * BRIMFROST_STORE_SANDBOX is on; then the coin pack is offered at a fixed price and bought in
 * the sandbox (see StoreSandbox).
 */
public final class Iap {
    private static final String TAG = "Iap";

    /** One product as the game reads it; the price is in millionths of the currency unit. */
    public static final class Product {
        private final String mPrice, mTitle, mCurrency, mId, mDescription;

        Product(String price, String title, String currency, String id, String description) {
            mPrice = price;
            mTitle = title;
            mCurrency = currency;
            mId = id;
            mDescription = description;
        }

        public String getPrice() { return mPrice; }
        public String getTitle() { return mTitle; }
        public String getCurrency() { return mCurrency; }
        public String getProductId() { return mId; }
        public String getDescription() { return mDescription; }
    }

    // The game sells one pack; the sandbox offers it at a fixed price.
    private static final Product[] CATALOGUE = {
        new Product("1990000", "2000 coins", "EUR", "com.vantor.brimfrost.coins2", "A pack of 2000 coins"),
    };

    private static ArrayList<Product> sProducts = new ArrayList<>();
    private static StoreSandbox sSandbox;

    private Iap() {}

    public static boolean canMakePayments() {
        return Settings.isOn(Settings.STORE_SANDBOX);
    }

    /** Answers through nativeProductsDownloaded; the first download also takes up the last run's open orders. */
    public static synchronized void downloadProducts(String[] ids) {
        ArrayList<Product> products = new ArrayList<>();
        if (canMakePayments()) {
            if (sSandbox == null) {
                sSandbox = new StoreSandbox(DataFolder.path(), Iap::nativePurchaseStateUpdated);
                sSandbox.resumeOpenOrders();
            }
            for (Product product : CATALOGUE) {
                if (ids != null && Arrays.asList(ids).contains(product.getProductId())) {
                    products.add(product);
                }
            }
        }
        sProducts = products;
        GameCall.onWorker(TAG, "the product report", Iap::nativeProductsDownloaded);
    }

    public static synchronized ArrayList<Product> getProducts() {
        return new ArrayList<>(sProducts);
    }

    public static synchronized boolean makePurchase(String id) {
        if (sSandbox == null || sProducts.stream().noneMatch(product -> product.getProductId().equals(id))) {
            HostLog.info(TAG, "no store on the desktop: purchase of " + id + " refused");
            return false;
        }
        return sSandbox.purchase(id);
    }

    public static native void nativeProductsDownloaded();

    public static native void nativePurchaseStateUpdated(String productId, int state);
}
