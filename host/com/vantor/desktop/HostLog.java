package com.vantor.desktop;

/** One information line of the host on the terminal, with its tag. */
public final class HostLog {
    private HostLog() {}

    public static void info(String tag, String message) {
        System.err.println(tag + ": " + message);
    }
}
