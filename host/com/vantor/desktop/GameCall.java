package com.vantor.desktop;

/** Calls back into the game (its native call-backs): nothing thrown reaches the calling thread. */
public final class GameCall {
    private GameCall() {}

    public static void safely(String tag, String what, Runnable call) {
        try {
            call.run();
        } catch (Throwable error) {
            HostLog.info(tag, what + " failed (" + error + ")");
        }
    }

    /** The same from a thread of its own, as a service answering later does. */
    public static void onWorker(String tag, String what, Runnable call) {
        new Thread(() -> safely(tag, what, call), tag + "-answer").start();
    }
}
