package stage.jni;

/** A small Java class for the bridge's own tests: echoes, records and calls back. */
public final class Echo {
    private static String sLast = "";

    public static String echo(String text) {
        sLast = text;
        return text;
    }

    public static String last() {
        return sLast;
    }

    public static int length(String text) {
        return text == null ? -1 : text.length();
    }

    public static void fail() {
        throw new IllegalStateException("thrown on purpose");
    }

    /** Calls the native call-back with a text that holds a character beyond U+FFFF. */
    public static void callBack() {
        nativeReport("puck \uD83C\uDFD2 шайба");
    }

    public static native void nativeReport(String text);
}
