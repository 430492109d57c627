package com.vantor.desktop;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/**
 * A JSON object kept in one file. Writes go to a temporary file that is then renamed over the
 * old one, so a crash leaves the whole earlier or the whole new content. A file that is not a
 * JSON object is moved aside (its name + ".corrupt") with a log line, and reading starts empty.
 */
public final class JsonFile {
    private final Path mPath;
    private final String mTag;

    public JsonFile(Path path, String tag) {
        mPath = path;
        mTag = tag;
    }

    public Path path() {
        return mPath;
    }

    /** The stored object; an empty one when the file is missing, unreadable or corrupt. */
    public JsonObject read() {
        String text;
        try {
            // Bytes that are not UTF-8 become replacement characters, and the file is set aside below.
            text = new String(Files.readAllBytes(mPath), StandardCharsets.UTF_8);
        } catch (NoSuchFileException missing) {
            return new JsonObject();
        } catch (IOException | RuntimeException error) {
            HostLog.info(mTag, "cannot read " + mPath + " (" + error + "); starting empty");
            return new JsonObject();
        }
        try {
            JsonElement root = JsonParser.parseString(text);
            if (root.isJsonObject()) {
                return root.getAsJsonObject();
            }
        } catch (RuntimeException malformed) {
            // Set aside below.
        }
        Path aside = mPath.resolveSibling(mPath.getFileName() + ".corrupt");
        HostLog.info(mTag, mPath + " is not a JSON object; kept as " + aside + ", starting empty");
        try {
            Files.move(mPath, aside, StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException error) {
            HostLog.info(mTag, "cannot set " + mPath + " aside (" + error + ")");
        }
        return new JsonObject();
    }

    /** Replaces the file's content in one step; false (with a log line) when it failed. */
    public boolean write(JsonObject content) {
        Path temporary = mPath.resolveSibling(mPath.getFileName() + ".tmp");
        try {
            Files.createDirectories(mPath.toAbsolutePath().getParent());
            Files.writeString(temporary, content.toString(), StandardCharsets.UTF_8);
            Files.move(temporary, mPath, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException | RuntimeException error) {
            HostLog.info(mTag, "cannot write " + mPath + " (" + error + ")");
            return false;
        }
    }
}
