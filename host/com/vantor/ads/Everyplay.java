package com.vantor.ads;

import com.vantor.desktop.GameCall;
import com.vantor.desktop.HostLog;
import com.vantor.desktop.Settings;

/**
 * Rewarded video: no ads on the desktop. With the setting BRIMFROST_VIDEO_SANDBOX on, a short
 * countdown on the terminal takes the video's place and is reported watched.
 */
public final class Everyplay {
    private static final String TAG = "Everyplay";
    private static final int COUNTDOWN_SECONDS = 3;

    private static boolean sShowing;

    private Everyplay() {}

    public static void init() {}

    public static synchronized boolean canShowRewardedAds() {
        return Settings.isOn(Settings.VIDEO_SANDBOX) && !sShowing;
    }

    public static synchronized void showRewarded() {
        if (!canShowRewardedAds()) {
            return;
        }
        sShowing = true;
        Thread video = new Thread(() -> {
            boolean watched = true;
            try {
                for (int left = COUNTDOWN_SECONDS; left > 0; --left) {
                    HostLog.info(TAG, "sandbox video: " + left);
                    Thread.sleep(1000);
                }
            } catch (InterruptedException stopped) {
                watched = false;
            }
            synchronized (Everyplay.class) {
                sShowing = false;
            }
            boolean skipped = !watched;
            GameCall.safely(TAG, "the video report", () -> nativeOnVideoCompleted("sandbox", skipped));
        }, "video-sandbox");
        video.setDaemon(true);
        video.start();
    }

    public static native void nativeOnVideoCompleted(String text, boolean skipped);
}
