package com.vantor.desktop;

import java.nio.file.Path;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.sql.Statement;

/**
 * The game's key/value store of settings ("UserDefault.sqlite" in its writable folder, one row
 * per key in the table "data"), read and written by the host beside the game, as the phone's
 * host shares the engine's user defaults. Every call opens the file for that call only.
 */
public final class KeyValueStore {
    private static final String TAG = "KeyValueStore";
    private static final int BUSY_TIMEOUT_MS = 5000;

    private final Path mPath;

    public KeyValueStore(Path writableFolder) {
        mPath = writableFolder.resolve("UserDefault.sqlite");
    }

    private Connection open() throws SQLException {
        Connection connection = DriverManager.getConnection("jdbc:sqlite:" + mPath);
        try (Statement statement = connection.createStatement()) {
            statement.execute("PRAGMA busy_timeout = " + BUSY_TIMEOUT_MS);
            statement.execute("CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value)");
        }
        return connection;
    }

    /** The integer stored under `key`, `fallback` when it is missing, null when the store cannot be read. */
    public Integer getInt(String key, int fallback) {
        try (Connection connection = open();
             PreparedStatement query = connection.prepareStatement("SELECT value FROM data WHERE key = ?")) {
            query.setString(1, key);
            try (ResultSet row = query.executeQuery()) {
                return row.next() ? row.getInt(1) : fallback;
            }
        } catch (SQLException | RuntimeException error) {
            HostLog.info(TAG, "cannot read " + key + " from " + mPath + " (" + error.getMessage() + ")");
            return null;
        }
    }

    /** Stores an integer; false (with a log line) when the store cannot be written. */
    public boolean setInt(String key, int value) {
        try (Connection connection = open();
             PreparedStatement update = connection.prepareStatement("INSERT OR REPLACE INTO data(key, value) VALUES(?, ?)")) {
            update.setString(1, key);
            update.setInt(2, value);
            update.executeUpdate();
            return true;
        } catch (SQLException | RuntimeException error) {
            HostLog.info(TAG, "cannot write " + key + " to " + mPath + " (" + error.getMessage() + ")");
            return false;
        }
    }
}
