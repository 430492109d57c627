package com.vantor.Brimfrost;

import com.vantor.testing.Journal;

/** Stand-in of the host's consent dialog: answers what the test set and reports it closed on request. */
public final class BrimAdView {
    private static boolean sConsentRequired = false;

    public static boolean isGDPRConsentRequired() {
        Journal.add("BrimAdView.isGDPRConsentRequired()");
        return sConsentRequired;
    }

    public static void showGdprDialog() {
        Journal.add("BrimAdView.showGdprDialog()");
    }

    public static void setConsentRequired(boolean required) {
        sConsentRequired = required;
    }

    /** The player closed the dialog: reported from a thread of the host's own. */
    public static void reportDialogClosed() throws InterruptedException {
        Journal.onOtherThread(() -> nativeGDPRConsentDialogClosed());
    }

    public static native void nativeGDPRConsentDialogClosed();
}
