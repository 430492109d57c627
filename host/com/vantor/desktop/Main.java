package com.vantor.desktop;

import stage.StageRenderer;

/**
 * The desktop host: loads the game's library (which records the VM), then runs the game on a
 * rendering thread of its own, as the phone's renderer thread runs it, with the command line
 * handed on (the same options as the native runner). The host's services answer the game from
 * their own worker threads.
 */
public final class Main {
    // Room for the game's frame loop, as a native program's main thread has.
    private static final long RENDER_STACK_BYTES = 16L << 20;

    private Main() {}

    public static void main(String[] args) throws InterruptedException {
        try {
            System.loadLibrary("brimfrost");
        } catch (UnsatisfiedLinkError missing) {
            HostLog.info("brimfrost-host", "cannot load libbrimfrost.so from " + System.getProperty("java.library.path")
                                             + " (" + missing.getMessage() + ")");
            System.exit(1);
        }
        int[] exitCode = {1};
        Thread renderer = new Thread(null, () -> exitCode[0] = StageRenderer.nativeRun(args), "StageRenderer",
                                     RENDER_STACK_BYTES);
        renderer.start();
        renderer.join();
        System.exit(exitCode[0]);
    }
}
