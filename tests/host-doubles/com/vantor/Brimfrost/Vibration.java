package com.vantor.Brimfrost;

import com.vantor.testing.Journal;

/** Stand-in of the host's vibrator. */
public final class Vibration {
    private static boolean sHasVibrator = true;

    public static boolean hasVibrator() {
        Journal.add("Vibration.hasVibrator()");
        return sHasVibrator;
    }

    public static void vibrate(float seconds) {
        Journal.add("Vibration.vibrate(" + seconds + ")");
    }

    public static void setHasVibrator(boolean has) {
        sHasVibrator = has;
    }
}
