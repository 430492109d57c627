package com.vantor.desktop;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The store's sandbox: a purchase completes after a short delay, and stays unconsumed until the
 * game has credited its coins and written them.
 *
 * How the two sides agree: the game counts every pack it credits in its key/value store
 * ("iapcredited"), in the same write as the coins. The sandbox numbers its paid orders in the
 * same count and keeps each one in its journal ("store_sandbox.json", replaced atomically) until
 * the game's count reaches the order's number; then the order is consumed. So a crash before
 * the credit leaves the order in the journal, and the next start reports it again; a crash after
 * the credit finds it counted and only consumes it. The coins arrive exactly once.
 */
public final class StoreSandbox {
    /** Reports a purchase's new state to the game. */
    public interface Reporter {
        void purchaseStateUpdated(String productId, int state);
    }

    private static final int kStateComplete = 2;
    /** Ended without delivery. */
    private static final int kStateFailed = 3;
    private static final String kCreditedKey = "iapcredited";

    private static final String TAG = "Iap";
    private static final String JOURNAL = "store_sandbox.json";
    private static final long PURCHASE_DELAY_MS = 1500;
    private static final long CREDIT_POLL_MS = 100;

    private record Order(int number, String productId) {}

    private final JsonFile mJournal;
    private final KeyValueStore mStore;
    private final Reporter mReporter;
    private final ScheduledExecutorService mWorker;
    private final List<Order> mOrders = new ArrayList<>();
    private boolean mPolling;

    /** `folder` is the game's writable folder. The journal's open orders are taken up at once. */
    public StoreSandbox(Path folder, Reporter reporter) {
        mJournal = new JsonFile(folder.resolve(JOURNAL), TAG);
        mStore = new KeyValueStore(folder);
        mReporter = reporter;
        mWorker = Executors.newSingleThreadScheduledExecutor(runnable -> {
            Thread thread = new Thread(runnable, "store-sandbox");
            thread.setDaemon(true);
            return thread;
        });
        readJournal();
    }

    /**
     * Reports every order that the last run paid but the game did not credit (once per start),
     * and consumes those it did credit.
     */
    public synchronized void resumeOpenOrders() {
        Integer credited = creditedCount();
        if (credited == null) {
            // Left for the next start, when the count can be read.
            return;
        }
        settle(credited);
        for (Order order : mOrders) {
            HostLog.info(TAG, "order " + order.number() + " of " + order.productId() + " was paid, not yet credited: reported again");
            report(order);
        }
        pollForCredit();
    }

    /** False while an order of this product waits for its credit (it is not consumed yet). */
    public synchronized boolean purchase(String productId) {
        if (mOrders.stream().anyMatch(order -> order.productId().equals(productId))) {
            HostLog.info(TAG, "an earlier purchase of " + productId + " is not consumed yet");
            return false;
        }
        mWorker.schedule(() -> completePurchase(productId), PURCHASE_DELAY_MS, TimeUnit.MILLISECONDS);
        return true;
    }

    private synchronized void completePurchase(String productId) {
        // Nothing is charged unless the order can be numbered and kept; the player may try again.
        Integer credited = creditedCount();
        if (credited == null) {
            failPurchase(productId, "the game's store cannot be read");
            return;
        }
        settle(credited);
        Order order = new Order(credited + mOrders.size() + 1, productId);
        mOrders.add(order);
        // Paid: on record before the game hears of it.
        if (!writeJournal()) {
            mOrders.remove(order);
            failPurchase(productId, "the journal cannot be written");
            return;
        }
        HostLog.info(TAG, "sandbox purchase " + order.number() + " of " + productId + " completed");
        report(order);
        pollForCredit();
    }

    private void failPurchase(String productId, String reason) {
        HostLog.info(TAG, "sandbox purchase of " + productId + " failed: " + reason);
        GameCall.safely(TAG, "the purchase report", () -> mReporter.purchaseStateUpdated(productId, kStateFailed));
    }

    private void report(Order order) {
        GameCall.safely(TAG, "the purchase report", () -> mReporter.purchaseStateUpdated(order.productId(), kStateComplete));
    }

    private void pollForCredit() {
        if (mPolling || mOrders.isEmpty()) {
            return;
        }
        mPolling = true;
        mWorker.schedule(this::checkCredit, CREDIT_POLL_MS, TimeUnit.MILLISECONDS);
    }

    private synchronized void checkCredit() {
        mPolling = false;
        Integer credited = creditedCount();
        if (credited != null) {
            settle(credited);
        }
        pollForCredit();
    }

    /** The game's count of credited packs; null when its store cannot be read. */
    private Integer creditedCount() {
        return mStore.getInt(kCreditedKey, 0);
    }

    /**
     * Consumes the orders the game has counted, and numbers the rest after its count (a store
     * set back, say by a damaged file, has not credited them).
     */
    private void settle(int credited) {
        boolean changed = mOrders.removeIf(order -> {
            if (order.number() <= credited) {
                HostLog.info(TAG, "order " + order.number() + " credited by the game: consumed");
                return true;
            }
            return false;
        });
        for (int i = 0; i < mOrders.size(); ++i) {
            Order order = mOrders.get(i);
            if (order.number() != credited + i + 1) {
                mOrders.set(i, new Order(credited + i + 1, order.productId()));
                changed = true;
            }
        }
        if (changed) {
            writeJournal();
        }
    }

    private void readJournal() {
        JsonElement orders = mJournal.read().get("orders");
        if (orders == null || !orders.isJsonArray()) {
            return;
        }
        for (JsonElement element : orders.getAsJsonArray()) {
            try {
                JsonObject order = element.getAsJsonObject();
                mOrders.add(new Order(order.get("order").getAsInt(), order.get("product").getAsString()));
            } catch (RuntimeException malformed) {
                HostLog.info(TAG, "an order of the journal is unreadable: " + element);
            }
        }
        mOrders.sort((a, b) -> Integer.compare(a.number(), b.number()));
    }

    private boolean writeJournal() {
        JsonArray orders = new JsonArray();
        for (Order order : mOrders) {
            JsonObject entry = new JsonObject();
            entry.addProperty("order", order.number());
            entry.addProperty("product", order.productId());
            orders.add(entry);
        }
        JsonObject root = new JsonObject();
        root.add("orders", orders);
        return mJournal.write(root);
    }
}
