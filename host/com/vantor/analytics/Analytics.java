package com.vantor.analytics;

import com.google.gson.JsonObject;
import com.vantor.desktop.DataFolder;
import com.vantor.desktop.HostLog;
import com.vantor.desktop.Settings;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.time.Instant;

/**
 * Analytics on the desktop: off unless the setting BRIMFROST_ANALYTICS is on; then each event is
 * one JSON line in "analytics.jsonl" in the game's writable folder. Nothing leaves the machine.
 */
public final class Analytics {
    private static final String TAG = "Analytics";
    private static final String FILE_NAME = "analytics.jsonl";

    private Analytics() {}

    /** `params` is the game's flattened text: key;value;key;value; */
    public static void logEvent(String name, String params) {
        if (!Settings.isOn(Settings.ANALYTICS)) {
            return;
        }
        JsonObject event = new JsonObject();
        event.addProperty("time", Instant.now().toString());
        event.addProperty("event", name == null ? "" : name);
        JsonObject values = new JsonObject();
        String[] parts = (params == null ? "" : params).split(";", -1);
        for (int i = 0; i + 1 < parts.length; i += 2) {
            values.addProperty(parts[i], parts[i + 1]);
        }
        event.add("params", values);
        Path file = DataFolder.path().resolve(FILE_NAME);
        try {
            Files.writeString(file, event + "\n", StandardCharsets.UTF_8, StandardOpenOption.CREATE,
                              StandardOpenOption.APPEND);
        } catch (IOException | RuntimeException error) {
            HostLog.info(TAG, "cannot append to " + file + " (" + error + "); event dropped");
        }
    }
}
