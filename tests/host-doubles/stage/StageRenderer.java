package stage;

/** Stand-in of our engine's renderer on the phone: it reports each drawing surface it creates. */
public final class StageRenderer {
    public static void surfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    public static native void nativeInit(int width, int height);
}
