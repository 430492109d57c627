package com.vantor.iap;

import com.vantor.testing.Journal;
import java.util.ArrayList;
import java.util.Arrays;

/** Stand-in of the host's store: records each call and answers what the test set. */
public final class Iap {
    /** One product object as the host lists it; any text may be null. */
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

    /** A product whose price getter throws, as a broken store library might. */
    public static final class BrokenProduct {
        public String getPrice() { throw new IllegalStateException("no price"); }
        public String getTitle() { return "broken"; }
        public String getCurrency() { return "EUR"; }
        public String getProductId() { return "broken.id"; }
        public String getDescription() { return null; }
    }

    private static boolean sCanPay = false;
    private static boolean sAccept = false;
    private static ArrayList<Object> sProducts = new ArrayList<>();

    public static boolean canMakePayments() {
        Journal.add("Iap.canMakePayments()");
        return sCanPay;
    }

    public static void downloadProducts(String[] ids) {
        Journal.add("Iap.downloadProducts(" + Arrays.toString(ids) + ")");
    }

    public static ArrayList getProducts() {
        Journal.add("Iap.getProducts()");
        return sProducts;
    }

    public static boolean makePurchase(String id) {
        Journal.add("Iap.makePurchase(" + id + ")");
        return sAccept;
    }

    // --- set by the tests -----------------------------------------------------------------

    public static void setAnswers(boolean canPay, boolean accept) {
        sCanPay = canPay;
        sAccept = accept;
    }

    public static void clearProducts() {
        sProducts = new ArrayList<>();
    }

    public static void addProduct(String price, String title, String currency, String id, String description) {
        sProducts.add(new Product(price, title, currency, id, description));
    }

    public static void addBrokenProduct() {
        sProducts.add(new BrokenProduct());
    }

    public static void addNullProduct() {
        sProducts.add(null);
    }

    /** getProducts answers null instead of a list. */
    public static void loseProducts() {
        sProducts = null;
    }

    public static void reportProductsDownloaded() throws InterruptedException {
        Journal.onOtherThread(() -> nativeProductsDownloaded());
    }

    public static void reportPurchaseState(String id, int state) throws InterruptedException {
        Journal.onOtherThread(() -> nativePurchaseStateUpdated(id, state));
    }

    public static native void nativeProductsDownloaded();

    public static native void nativePurchaseStateUpdated(String productId, int state);
}
