package com.vantor.analytics;

import com.vantor.testing.Journal;

/** Stand-in of the host's analytics service. */
public final class Analytics {
    public static void logEvent(String name, String params) {
        Journal.add("Analytics.logEvent(" + name + ", " + params + ")");
    }
}
