package com.vantor.desktop;

import java.time.Duration;
import java.util.HashMap;
import java.util.Map;

/** The host's settings, read from environment variables (listed in the README). */
public final class Settings {
    public static final String LEADERBOARD_URL = "BRIMFROST_LEADERBOARD_URL";
    public static final String LEADERBOARD_CA = "BRIMFROST_LEADERBOARD_CA";
    public static final String CONSENT = "BRIMFROST_CONSENT";
    public static final String STORE_SANDBOX = "BRIMFROST_STORE_SANDBOX";
    public static final String VIDEO_SANDBOX = "BRIMFROST_VIDEO_SANDBOX";
    public static final String ANALYTICS = "BRIMFROST_ANALYTICS";
    public static final String PROJECT_URL = "BRIMFROST_PROJECT_URL";
    public static final String LEADERBOARD_TIMEOUT = "BRIMFROST_LEADERBOARD_TIMEOUT";

    private static final String DEFAULT_LEADERBOARD_URL = "http://127.0.0.1:8080";
    private static final double DEFAULT_LEADERBOARD_TIMEOUT_SECONDS = 10;

    private static final Map<String, String> sValues = new HashMap<>(System.getenv());

    private Settings() {}

    /** Changes one setting while the host runs (its tests do); null removes it. */
    public static synchronized void override(String name, String value) {
        if (value == null) {
            sValues.remove(name);
        } else {
            sValues.put(name, value);
        }
    }

    public static synchronized String text(String name, String fallback) {
        String value = sValues.get(name);
        return value == null || value.isEmpty() ? fallback : value;
    }

    /** A switch is on for "1", "yes", "on" or "true". */
    public static boolean isOn(String name) {
        String value = text(name, "").trim().toLowerCase();
        return value.equals("1") || value.equals("yes") || value.equals("on") || value.equals("true");
    }

    public static String leaderboardUrl() {
        return text(LEADERBOARD_URL, DEFAULT_LEADERBOARD_URL);
    }

    /** How long a leaderboard request may wait for its answer: the setting in seconds, else 10 s. */
    public static Duration leaderboardTimeout() {
        String text = text(LEADERBOARD_TIMEOUT, "").trim();
        double seconds = DEFAULT_LEADERBOARD_TIMEOUT_SECONDS;
        if (!text.isEmpty()) {
            try {
                seconds = Double.parseDouble(text);
            } catch (NumberFormatException error) {
                seconds = -1;
            }
            if (!(seconds > 0 && seconds <= 3600)) {
                HostLog.info("Settings", LEADERBOARD_TIMEOUT + " is not a number of seconds; 10 s it is");
                seconds = DEFAULT_LEADERBOARD_TIMEOUT_SECONDS;
            }
        }
        return Duration.ofMillis(Math.round(seconds * 1000));
    }

    /** The certificates (PEM) an https leaderboard service must be signed by; "": the system's. */
    public static String leaderboardCa() {
        return text(LEADERBOARD_CA, "");
    }
}
