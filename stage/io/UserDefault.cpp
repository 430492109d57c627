#include "stage/io/UserDefault.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/Value.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>

namespace stage {

namespace {

const char* kTag = "UserDefault";
const char* kFileName = "UserDefault.sqlite";
// Long enough for any of the host's writes, short enough not to stall the start.
constexpr int kBusyTimeoutMs = 1000;
UserDefault* sInstance = nullptr;

bool execute(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        logInfo(kTag, "%s: %s", sql, error ? error : "unknown error");
        // SQLite allocated the message, so it has to be released with sqlite3_free, which accepts
        // null.
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Reads go through Value so that a setting converts between types as a property list does.
Value asValue(const std::variant<long long, double, std::string>& entry)
{
    // The visitor picks the Value constructor by the stored type, so the text "12" reads as the
    // integer 12 and the integer 1 reads as the string "1".
    return std::visit([](const auto& stored) { return Value(stored); }, entry);
}

/// A name for a kept-aside copy ("unreadable", "damaged", "repaired") that no earlier copy has:
/// two stores met within one second get their own files.
std::string asideName(const std::string& path, const char* kind)
{
    std::string base = path + "." + kind + "-" + std::to_string(std::time(nullptr));
    std::string name = base;
    std::error_code error;
    // An unreadable folder ends the search; the move then fails and says why.
    for (int n = 2; std::filesystem::symlink_status(name, error).type() != std::filesystem::file_type::not_found && !error;
         ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

/// Why the store's file cannot be opened at all, for the log.
std::string openFailure(const std::string& path, sqlite3* db)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return "a folder stands in its place";
    }
    // A failed open normally still hands back a handle that carries the message; it is null only
    // when the handle itself could not be allocated.
    return db ? sqlite3_errmsg(db) : "out of memory";
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    if (!sInstance) {
        sInstance = new UserDefault();
    }
    return sInstance;
}

void UserDefault::destroyInstance()
{
    delete sInstance;
    // Without this reset the next getInstance() would return the deleted object.
    sInstance = nullptr;
}

UserDefault::UserDefault()
{
    open();
}

UserDefault::~UserDefault()
{
    if (mDatabase) {
        sqlite3_close(mDatabase);
    }
}

void UserDefault::open()
{
    mPath = FileUtils::getInstance()->getWritablePath() + kFileName;
    int status = SQLITE_OK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        status = sqlite3_open_v2(mPath.c_str(), &mDatabase, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (status != SQLITE_OK) {
            logInfo(kTag, "cannot open %s (%s); settings live in memory only", mPath.c_str(),
                    openFailure(mPath, mDatabase).c_str());
            sqlite3_close(mDatabase);
            mDatabase = nullptr;
            return;
        }
        // The host writes the same file; wait out its short transactions instead of failing.
        sqlite3_busy_timeout(mDatabase, kBusyTimeoutMs);
        status = execute(mDatabase, "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value)")
                     ? makeKeysUnique()
                     : sqlite3_errcode(mDatabase);
        if (status == SQLITE_OK) {
            status = load();
        }
        if (status == SQLITE_OK) {
            return;
        }
        sqlite3_close(mDatabase);
        mDatabase = nullptr;
        // A file that is not a database, or a database that is not a store of ours (its "data"
        // is missing a column or is no table: SQLITE_ERROR), is moved. A locked or unreachable
        // one still holds the player's settings, so it is left alone and nothing is written
        // this session.
        if (attempt > 0 || (status != SQLITE_NOTADB && status != SQLITE_CORRUPT && status != SQLITE_ERROR)) {
            break;
        }
        if (!moveAside("unreadable")) {
            break;
        }
        logInfo(kTag, "%s was not a readable store; starting empty", mPath.c_str());
    }
    logInfo(kTag, "cannot use %s (%s); settings live in memory only", mPath.c_str(), sqlite3_errstr(status));
}

bool UserDefault::moveAside(const char* kind)
{
    std::string aside = asideName(mPath, kind);
    std::error_code error;
    std::filesystem::rename(mPath, aside, error);
    if (error) {
        logInfo(kTag, "%s cannot be kept aside: %s", mPath.c_str(), error.message().c_str());
        return false;
    }
    logInfo(kTag, "%s kept aside as %s", mPath.c_str(), aside.c_str());
    return true;
}

bool UserDefault::keepCopyAside(const char* kind)
{
    if (!mDatabase) {
        return false;
    }
    std::string aside = asideName(mPath, kind);
    std::error_code error;
    std::filesystem::copy_file(mPath, aside, error);
    if (error) {
        logInfo(kTag, "%s cannot be copied aside: %s", mPath.c_str(), error.message().c_str());
        return false;
    }
    logInfo(kTag, "a copy of %s kept aside as %s", mPath.c_str(), aside.c_str());
    return true;
}

int UserDefault::makeKeysUnique()
{
    // An older or foreign file may hold "data" without its primary key; every save would then add
    // a second row per key. Such a table is rebuilt with the key, the latest row of each kept.
    sqlite3_stmt* statement = nullptr;
    bool unique = false;
    if (sqlite3_prepare_v2(mDatabase, "SELECT COUNT(*) FROM pragma_index_list('data') AS i "
                                      "WHERE i.\"unique\" AND (SELECT COUNT(*) FROM pragma_index_info(i.name)) = 1 "
                                      "AND (SELECT name FROM pragma_index_info(i.name)) = 'key'",
                           -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        unique = sqlite3_column_int(statement, 0) > 0;
    }
    sqlite3_finalize(statement);
    if (unique) {
        return SQLITE_OK;
    }
    logInfo(kTag, "%s keeps its keys without a primary key; rebuilding the table", mPath.c_str());
    if (execute(mDatabase, "BEGIN IMMEDIATE") &&
        execute(mDatabase, "CREATE TABLE data_keyed(key TEXT PRIMARY KEY, value)") &&
        execute(mDatabase, "INSERT OR REPLACE INTO data_keyed(key, value) SELECT key, value FROM data "
                           "WHERE key IS NOT NULL ORDER BY rowid") &&
        execute(mDatabase, "DROP TABLE data") && execute(mDatabase, "ALTER TABLE data_keyed RENAME TO data") &&
        execute(mDatabase, "COMMIT")) {
        return SQLITE_OK;
    }
    const int failure = sqlite3_errcode(mDatabase);
    execute(mDatabase, "ROLLBACK");
    return failure != SQLITE_OK ? failure : SQLITE_ERROR;
}

bool UserDefault::isDamaged()
{
    // Damage shows as a corrupt-file error or a check that finds faults; a file another writer
    // holds locked, or a check that cannot run, is no proof of damage and is left alone.
    sqlite3_stmt* statement = nullptr;
    bool damaged = false;
    if (sqlite3_prepare_v2(mDatabase, "PRAGMA integrity_check(1)", -1, &statement, nullptr) == SQLITE_OK) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            const unsigned char* verdict = sqlite3_column_text(statement, 0);
            damaged = verdict && std::string(reinterpret_cast<const char*>(verdict)) != "ok";
        } else {
            damaged = step == SQLITE_CORRUPT || step == SQLITE_NOTADB;
        }
    }
    sqlite3_finalize(statement);
    return damaged;
}

bool UserDefault::rebuild()
{
    sqlite3_close(mDatabase);
    mDatabase = nullptr;
    if (!moveAside("damaged")) {
        return false;
    }
    // The values in memory are the newest whole state: they all go into the fresh file (the
    // reading of the new, empty file keeps what is pending).
    mPending = mValues;
    open();
    return mDatabase && writePending() == SQLITE_OK;
}

int UserDefault::load()
{
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(mDatabase, "SELECT key, value FROM data", -1, &statement, nullptr);
    if (status != SQLITE_OK) {
        logInfo(kTag, "cannot read %s: %s", mPath.c_str(), sqlite3_errmsg(mDatabase));
        return status;
    }
    // Rows are collected here first, so a scan that fails halfway leaves mValues as it was.
    std::map<std::string, Entry> values;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement, 0);
        // SQLite allows NULL in a TEXT primary key; such a row has no name to be read by.
        if (!key) {
            continue;
        }
        // The value column has no declared type, so each row keeps the type it was written with.
        switch (sqlite3_column_type(statement, 1)) {
        case SQLITE_INTEGER: values[reinterpret_cast<const char*>(key)] = sqlite3_column_int64(statement, 1); break;
        case SQLITE_FLOAT: values[reinterpret_cast<const char*>(key)] = sqlite3_column_double(statement, 1); break;
        // Text, blobs and NULL come here; NULL becomes an empty string.
        default: {
            const unsigned char* text = sqlite3_column_text(statement, 1);
            values[reinterpret_cast<const char*>(key)] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        }
    }
    sqlite3_finalize(statement);
    // A busy or damaged file also ends the loop, so only SQLITE_DONE proves that the map is
    // complete.
    if (status != SQLITE_DONE) {
        logInfo(kTag, "reading %s failed: %s", mPath.c_str(), sqlite3_errstr(status));
        return status;
    }
    mValues = std::move(values);
    for (const auto& [key, value] : mPending) {
        mValues[key] = value;
    }
    return SQLITE_OK;
}

void UserDefault::reload()
{
    // The result needs no check: load() logs a failure and keeps the previous values.
    if (mDatabase) {
        load();
    }
}

void UserDefault::discardChanges()
{
    mPending.clear();
    mValues.clear();
    reload();
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const
{
    auto it = mValues.find(key);
    // The default stands in only for a missing key: a stored "abc" gives 0, a stored 2.9 gives 2,
    // and numbers beyond the int range are clamped.
    return it == mValues.end() ? defaultValue : asValue(it->second).asInt();
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const
{
    auto it = mValues.find(key);
    return it == mValues.end() ? defaultValue : asValue(it->second).asBool();
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const
{
    auto it = mValues.find(key);
    return it == mValues.end() ? defaultValue : asValue(it->second).asFloat();
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const
{
    auto it = mValues.find(key);
    return it == mValues.end() ? defaultValue : asValue(it->second).asString();
}

bool UserDefault::hasKey(const char* key) const
{
    return mValues.count(key) != 0;
}

void UserDefault::set(const char* key, Entry value)
{
    auto it = mValues.find(key);
    // Variants compare type as well as value, so the integer 1 over a stored 1.0 is a change. An
    // equal value never reaches mPending and costs no write.
    if (it != mValues.end() && it->second == value) {
        return;
    }
    mValues[key] = value;
    // The move comes last; in the other order mValues would receive a moved-from value.
    mPending[key] = std::move(value);
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    set(key, static_cast<long long>(value));
}

// Entry has no boolean, so true and false are stored as the integers 1 and 0.
void UserDefault::setBoolForKey(const char* key, bool value)
{
    set(key, static_cast<long long>(value ? 1 : 0));
}

// Widening to double is exact, so getFloatForKey() returns the same float, but 0.1f read as a
// string shows 0.10000000149011612.
void UserDefault::setFloatForKey(const char* key, float value)
{
    set(key, static_cast<double>(value));
}

void UserDefault::setStringForKey(const char* key, const std::string& value)
{
    set(key, value);
}

bool UserDefault::flush()
{
    if (!mDatabase) {
        return false;
    }
    if (mPending.empty()) {
        return true;
    }
    const int failure = writePending();
    if (failure == SQLITE_OK) {
        return true;
    }
    // A file that reads but cannot be written would lose every later save: a damaged one is set
    // aside and written afresh from the values in memory. Only a write refused as corrupt counts.
    if ((failure != SQLITE_CORRUPT && failure != SQLITE_NOTADB) || !isDamaged()) {
        return false;
    }
    logInfo(kTag, "%s is damaged; rebuilding it from the settings in memory", mPath.c_str());
    return rebuild();
}

int UserDefault::writePending()
{
    sqlite3_stmt* statement = nullptr;
    if (!execute(mDatabase, "BEGIN IMMEDIATE")) {
        return sqlite3_errcode(mDatabase);
    }
    bool ok = sqlite3_prepare_v2(mDatabase, "INSERT OR REPLACE INTO data(key, value) VALUES(?1, ?2)", -1,
                                 &statement, nullptr) == SQLITE_OK;
    for (auto it = mPending.begin(); ok && it != mPending.end(); ++it) {
        sqlite3_bind_text(statement, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
        if (auto* number = std::get_if<long long>(&it->second)) {
            sqlite3_bind_int64(statement, 2, *number);
        } else if (auto* real = std::get_if<double>(&it->second)) {
            sqlite3_bind_double(statement, 2, *real);
        } else {
            const std::string& text = std::get<std::string>(it->second);
            sqlite3_bind_text(statement, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    // The step's error, before the statement's end and the rollback reset it.
    const int failure = ok ? SQLITE_OK : sqlite3_errcode(mDatabase);
    sqlite3_finalize(statement);
    if (!ok) {
        logInfo(kTag, "writing %s failed: %s", mPath.c_str(), sqlite3_errstr(failure));
        execute(mDatabase, "ROLLBACK");
        return failure != SQLITE_OK ? failure : SQLITE_ERROR;
    }
    if (!execute(mDatabase, "COMMIT")) {
        const int commitFailure = sqlite3_errcode(mDatabase);
        execute(mDatabase, "ROLLBACK");
        return commitFailure != SQLITE_OK ? commitFailure : SQLITE_ERROR;
    }
    mPending.clear();
    if (sFlushListener) {
        sFlushListener();
    }
    return SQLITE_OK;
}

void UserDefault::setFlushListener(std::function<void()> listener)
{
    sFlushListener = std::move(listener);
}

} // namespace stage
