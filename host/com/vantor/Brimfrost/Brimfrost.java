package com.vantor.Brimfrost;

import com.vantor.desktop.HostLog;
import com.vantor.desktop.Settings;
import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;

/** Links and the rating page: web addresses open in the default browser (xdg-open); nothing else is opened. */
public final class Brimfrost {
    private static final String TAG = "Brimfrost";

    private Brimfrost() {}

    public static void openURL(String url) {
        if (!isWebAddress(url)) {
            HostLog.info(TAG, "not a web address, not opened: " + url);
            return;
        }
        try {
            // No shell: the address is one argument of xdg-open.
            new ProcessBuilder("xdg-open", url).inheritIO().start();
        } catch (IOException | RuntimeException error) {
            HostLog.info(TAG, "cannot open " + url + " (" + error.getMessage() + ")");
        }
    }

    /** The desktop has no store's rating page: the project's page (a setting) opens instead. */
    public static void openRateme() {
        String page = Settings.text(Settings.PROJECT_URL, "");
        if (page.isEmpty()) {
            HostLog.info(TAG, "no project page set (" + Settings.PROJECT_URL + "); nothing opened");
            return;
        }
        openURL(page);
    }

    /** An absolute http or https address with a host. */
    static boolean isWebAddress(String url) {
        if (url == null) {
            return false;
        }
        try {
            URI uri = new URI(url);
            String scheme = uri.getScheme();
            return scheme != null && (scheme.equalsIgnoreCase("http") || scheme.equalsIgnoreCase("https"))
                && uri.getHost() != null;
        } catch (URISyntaxException malformed) {
            return false;
        }
    }
}
