package com.vantor.ads;

import com.vantor.desktop.GameCall;
import com.vantor.desktop.HostLog;
import com.vantor.desktop.Settings;

/**
 * Rewarded video: no ads on the desktop. With the setting BRIMFROST_VIDEO_SANDBOX on, a short
 * countdown on the terminal takes the video's place and is reported watched, or skipped when the
 * player presses Escape in the game's window meanwhile: the window is the game's, so the game
 * hands its back key here (onBackPressed) while a video is on screen.
 */
public final class Everyplay {
    private static final String TAG = "Everyplay";
    private static final int COUNTDOWN_SECONDS = 3;

    /** The countdown under way; null when no video is on screen. */
    private static Thread sVideo;

    private Everyplay() {}

    public static void init() {}

    public static synchronized boolean canShowRewardedAds() {
        return Settings.isOn(Settings.VIDEO_SANDBOX) && sVideo == null;
    }

    public static synchronized void showRewarded() {
        if (!canShowRewardedAds()) {
            return;
        }
        sVideo = new Thread(() -> {
            boolean watched = true;
            try {
                HostLog.info(TAG, "sandbox video (Escape in the game's window skips it)");
                for (int left = COUNTDOWN_SECONDS; left > 0; --left) {
                    HostLog.info(TAG, "sandbox video: " + left);
                    Thread.sleep(1000);
                }
            } catch (InterruptedException skipped) {
                watched = false;
            }
            synchronized (Everyplay.class) {
                sVideo = null;
            }
            HostLog.info(TAG, watched ? "sandbox video watched" : "sandbox video skipped");
            boolean skipped = !watched;
            GameCall.safely(TAG, "the video report", () -> nativeOnVideoCompleted("sandbox", skipped));
        }, "video-sandbox");
        sVideo.setDaemon(true);
        sVideo.start();
    }

    /** The back key while a video is on screen (called on the game's thread): skips it. */
    public static synchronized void onBackPressed() {
        if (sVideo != null) {
            sVideo.interrupt();
        }
    }

    public static native void nativeOnVideoCompleted(String text, boolean skipped);
}
