#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace stage {

/// The key/value store of user settings: integers, booleans, floats and strings, kept in an
/// SQLite database "UserDefault.sqlite" in the writable directory.
/// Setters change the values in memory; flush() writes every change in one transaction, so the
/// file always holds a complete earlier or later state. A file that cannot be read as a store (not
/// a database, damaged, or a database of another shape) is kept aside under a name of its own and
/// the store starts empty; a locked or unreachable file is left alone and the settings live in
/// memory for the session; a file that reads but whose writes fail because it is damaged is kept
/// aside and written afresh from the values in memory (tag "UserDefault").
class UserDefault {
public:
    static UserDefault* getInstance();
    /// Closes the store without flushing; the next getInstance() opens the file again.
    static void destroyInstance();

    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    float getFloatForKey(const char* key, float defaultValue = 0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;
    bool hasKey(const char* key) const;

    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    void setFloatForKey(const char* key, float value);
    void setStringForKey(const char* key, const std::string& value);

    /// Writes the changes since the last flush in one transaction; false if it failed
    /// (the changes stay pending and the file keeps its previous state). When the write fails
    /// on a damaged file, that file is kept aside and a new one holds every value in memory.
    bool flush();
    /// Reads the file again (another writer, such as the host, may have changed it); changes not
    /// yet flushed keep their values.
    void reload();
    /// Drops the changes not yet flushed and reads the file again.
    void discardChanges();
    /// False when no database could be opened (values then live in memory only).
    bool isAvailable() const { return mDatabase != nullptr; }
    /// The database file's path.
    const std::string& getPath() const { return mPath; }
    /// Copies the file as it is now beside it, named after `kind` and the time ("repaired"
    /// before values read from it are mended), so nothing the player had is lost; false if not.
    bool keepCopyAside(const char* kind);
    /// Called after each flush that wrote the file (the browser then copies the data folder into
    /// its own storage); none by default.
    static void setFlushListener(std::function<void()> listener);

private:
    using Entry = std::variant<long long, double, std::string>;

    UserDefault();
    ~UserDefault();
    void open();
    /// SQLITE_OK, or the code of the step that failed.
    int load();
    /// Makes sure "data" keeps one row per key: SQLITE_OK, or the code of the step that failed.
    int makeKeysUnique();
    /// Whether the open file fails SQLite's integrity check.
    bool isDamaged();
    /// Moves the file aside under a name of `kind`; false if it could not be moved.
    bool moveAside(const char* kind);
    /// Sets the damaged file aside and writes every value in memory into a new one.
    bool rebuild();
    /// Writes mPending in one transaction and clears it: SQLITE_OK, or the code of the step that
    /// failed (nothing written).
    int writePending();
    void set(const char* key, Entry value);

    static inline std::function<void()> sFlushListener;

    sqlite3* mDatabase = nullptr;
    std::string mPath;
    std::map<std::string, Entry> mValues;
    std::map<std::string, Entry> mPending;
};

} // namespace stage
