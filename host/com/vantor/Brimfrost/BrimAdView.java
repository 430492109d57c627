package com.vantor.Brimfrost;

import com.vantor.desktop.DataFolder;
import com.vantor.desktop.GameCall;
import com.vantor.desktop.HostLog;
import com.vantor.desktop.KeyValueStore;
import com.vantor.desktop.Settings;

/**
 * Consent: not asked on the desktop unless the setting BRIMFROST_CONSENT is on. Then the
 * "dialog" answers at once: the host stores the answer ("gdpr" = 1) in the game's key/value
 * store and reports the dialog closed, from a thread of its own.
 */
public final class BrimAdView {
    private static final String TAG = "BrimAdView";

    private BrimAdView() {}

    public static boolean isGDPRConsentRequired() {
        return Settings.isOn(Settings.CONSENT);
    }

    public static void showGdprDialog() {
        KeyValueStore store = new KeyValueStore(DataFolder.path());
        GameCall.onWorker(TAG, "the consent report", () -> {
            HostLog.info(TAG, "consent answered through the settings store");
            store.setInt("gdpr", 1);
            nativeGDPRConsentDialogClosed();
        });
    }

    public static native void nativeGDPRConsentDialogClosed();
}
