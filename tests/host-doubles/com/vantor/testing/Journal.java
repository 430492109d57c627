package com.vantor.testing;

import java.util.ArrayList;
import java.util.List;

/** What the host stand-ins were asked, one line per call, in order; the native tests read it back. */
public final class Journal {
    private static final List<String> sLines = new ArrayList<>();

    public static synchronized void add(String line) {
        sLines.add(line);
    }

    /** Every line since the last take, each followed by a newline; the journal is emptied. */
    public static synchronized String take() {
        StringBuilder all = new StringBuilder();
        for (String line : sLines) {
            all.append(line).append('\n');
        }
        sLines.clear();
        return all.toString();
    }

    /** Runs a call-back on a thread of its own, as a host delivering from its worker would. */
    public static void onOtherThread(Runnable callBack) throws InterruptedException {
        Thread thread = new Thread(callBack, "host-worker");
        thread.start();
        thread.join();
    }
}
