#include "stage/io/UserDefault.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace stage {

namespace {

const char* kTag = "UserDefault";
const char* kFileName = "UserDefault.sqlite";
UserDefault* sInstance = nullptr;

bool execute(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        logInfo(kTag, "%s: %s", sql, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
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
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3_open_v2(mPath.c_str(), &mDatabase, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK &&
            execute(mDatabase, "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value)") && load()) {
            return;
        }
        sqlite3_close(mDatabase);
        mDatabase = nullptr;
        if (attempt == 0) {
            // Keep the unreadable file for inspection and start from an empty store.
            std::string aside = mPath + ".unreadable-" + std::to_string(std::time(nullptr));
            std::error_code error;
            std::filesystem::rename(mPath, aside, error);
            logInfo(kTag, "%s is not a readable database; kept aside as %s, starting empty", mPath.c_str(),
                    aside.c_str());
            mValues.clear();
        }
    }
    logInfo(kTag, "cannot open %s; settings live in memory only", mPath.c_str());
}

bool UserDefault::load()
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(mDatabase, "SELECT key, value FROM data", -1, &statement, nullptr) != SQLITE_OK) {
        logInfo(kTag, "cannot read %s: %s", mPath.c_str(), sqlite3_errmsg(mDatabase));
        return false;
    }
    std::map<std::string, Entry> values;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement, 0);
        if (!key) {
            continue;
        }
        switch (sqlite3_column_type(statement, 1)) {
        case SQLITE_INTEGER: values[reinterpret_cast<const char*>(key)] = sqlite3_column_int64(statement, 1); break;
        case SQLITE_FLOAT: values[reinterpret_cast<const char*>(key)] = sqlite3_column_double(statement, 1); break;
        default: {
            const unsigned char* text = sqlite3_column_text(statement, 1);
            values[reinterpret_cast<const char*>(key)] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        }
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) {
        logInfo(kTag, "reading %s failed: %s", mPath.c_str(), sqlite3_errmsg(mDatabase));
        return false;
    }
    mValues = std::move(values);
    for (const auto& [key, value] : mPending) {
        mValues[key] = value;
    }
    return true;
}

void UserDefault::reload()
{
    if (mDatabase) {
        load();
    }
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const
{
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        return defaultValue;
    }
    if (auto* number = std::get_if<long long>(&it->second)) {
        return static_cast<int>(*number);
    }
    if (auto* real = std::get_if<double>(&it->second)) {
        return static_cast<int>(*real);
    }
    return std::atoi(std::get<std::string>(it->second).c_str());
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const
{
    return hasKey(key) ? getIntegerForKey(key) != 0 : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const
{
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        return defaultValue;
    }
    if (auto* real = std::get_if<double>(&it->second)) {
        return static_cast<float>(*real);
    }
    if (auto* number = std::get_if<long long>(&it->second)) {
        return static_cast<float>(*number);
    }
    return static_cast<float>(std::atof(std::get<std::string>(it->second).c_str()));
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const
{
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        return defaultValue;
    }
    if (auto* text = std::get_if<std::string>(&it->second)) {
        return *text;
    }
    if (auto* number = std::get_if<long long>(&it->second)) {
        return std::to_string(*number);
    }
    return std::to_string(std::get<double>(it->second));
}

bool UserDefault::hasKey(const char* key) const
{
    return mValues.count(key) != 0;
}

void UserDefault::set(const char* key, Entry value)
{
    auto it = mValues.find(key);
    if (it != mValues.end() && it->second == value) {
        return;
    }
    mValues[key] = value;
    mPending[key] = std::move(value);
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    set(key, static_cast<long long>(value));
}

void UserDefault::setBoolForKey(const char* key, bool value)
{
    set(key, static_cast<long long>(value ? 1 : 0));
}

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
    sqlite3_stmt* statement = nullptr;
    if (!execute(mDatabase, "BEGIN IMMEDIATE")) {
        return false;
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
    sqlite3_finalize(statement);
    if (!ok) {
        logInfo(kTag, "writing %s failed: %s", mPath.c_str(), sqlite3_errmsg(mDatabase));
        execute(mDatabase, "ROLLBACK");
        return false;
    }
    if (!execute(mDatabase, "COMMIT")) {
        execute(mDatabase, "ROLLBACK");
        return false;
    }
    mPending.clear();
    return true;
}

} // namespace stage
