package com.vantor.Brimfrost;

import com.vantor.testing.Journal;

/** Stand-in of the host's links and rating page. */
public final class Brimfrost {
    public static void openURL(String url) {
        Journal.add("Brimfrost.openURL(" + url + ")");
    }

    public static void openRateme() {
        Journal.add("Brimfrost.openRateme()");
    }
}
