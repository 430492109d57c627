package stage;

/**
 * Our engine's Java side. The rendering thread runs the game's frame loop (nativeRun); the game
 * reports its window through surfaceCreated, which hands the size to the native side, as a
 * phone's renderer does each time it makes a drawing surface.
 */
public final class StageRenderer {
    private StageRenderer() {}

    /** Called by the game on the rendering thread when its window exists (and again after a lost context). */
    public static void surfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    public static native void nativeInit(int width, int height);

    /** Runs the game with the command line until it ends; answers its exit code. */
    public static native int nativeRun(String[] args);
}
