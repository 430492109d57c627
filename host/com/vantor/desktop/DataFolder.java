package com.vantor.desktop;

import java.nio.file.Path;

/** The game's writable folder, where the host keeps its own files beside the game's. */
public final class DataFolder {
    private DataFolder() {}

    /** Call on the rendering thread (inside one of the game's calls into the host). */
    public static Path path() {
        return Path.of(nativeWritablePath());
    }

    private static native String nativeWritablePath();
}
