package com.vantor.ads;

import com.vantor.testing.Journal;

/** Stand-in of the host's rewarded-video service. */
public final class Everyplay {
    private static boolean sReady = false;

    public static void init() {
        Journal.add("Everyplay.init()");
    }

    public static boolean canShowRewardedAds() {
        Journal.add("Everyplay.canShowRewardedAds()");
        return sReady;
    }

    public static void showRewarded() {
        Journal.add("Everyplay.showRewarded()");
    }

    public static void onBackPressed() {
        Journal.add("Everyplay.onBackPressed()");
    }

    public static void setReady(boolean ready) {
        sReady = ready;
    }

    public static void reportVideoCompleted(String text, boolean skipped) throws InterruptedException {
        Journal.onOtherThread(() -> nativeOnVideoCompleted(text, skipped));
    }

    public static native void nativeOnVideoCompleted(String text, boolean skipped);
}
