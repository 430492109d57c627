package com.vantor.Brimfrost;

/** The desktop has no vibrator. */
public final class Vibration {
    private Vibration() {}

    public static boolean hasVibrator() {
        return false;
    }

    public static void vibrate(float seconds) {}
}
