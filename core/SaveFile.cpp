/*
 * Turns the settings store into one JSON text and back. Both directions walk
 * Preferences::storedFields(), so that list decides which keys are written, checked and restored,
 * and with what types and limits. An export saves the record in memory first, because it then
 * reads the values from the store. An import checks the whole text before it touches the store,
 * sets every field, flushes once and only then reloads the record in memory.
 */
#include "core/SaveFile.h"

#include "core/Preferences.h"
#include "stage/base/Log.h"
#include "stage/io/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace savefile {

namespace {

constexpr const char* kTag = "SaveFile";
constexpr const char* kFormat = "brimfrost-save";

/// FNV-1a over the record's compact text: enough to tell a damaged file from a sound one.
std::string checksumOf(const rapidjson::Value& record)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    // The hash runs over the compact form whatever the file's layout, so re-indenting a file keeps
    // its checksum, while reordering the members of the record changes it.
    record.Accept(writer);
    uint64_t hash = 14695981039346656037ull;
    for (const char* c = text.GetString(); *c; ++c) {
        hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    }
    char hex[32];
    // The prefix takes 8 characters, the zero-padded hash 16 and the terminator 1, so 25 of the 32
    // bytes are used.
    std::snprintf(hex, sizeof hex, "fnv1a64:%016" PRIx64, hash);
    return hex;
}

// A missing store and one that is not available both come back as null, so callers have a single
// case to test.
stage::UserDefault* availableStore()
{
    stage::UserDefault* store = stage::UserDefault::getInstance();
    return store && store->isAvailable() ? store : nullptr;
}

/// Why `value` cannot be the stored value of `field`; "" when it can.
std::string valueProblem(const Preferences::StoredField& field, const rapidjson::Value& value)
{
    using Type = Preferences::StoredType;
    double number = 0;
    switch (field.type) {
    case Type::kBoolean:
        return value.IsBool() ? "" : "is not true or false";
    case Type::kText:
        if (!value.IsString()) {
            return "is not a text";
        }
        // The lower limit doubles as a marker: at -1e300 or below the text is free and is accepted
        // without being read as a number.
        if (field.lowest <= -1e300) {
            return "";
        }
        // A time kept as its decimal text.
        number = std::strtod(value.GetString(), nullptr);
        break;
    case Type::kInteger:
        // IsInt() refuses 3.0 as well as 3.5, because the parser keeps a number with a decimal
        // point as a double, and it refuses whole numbers beyond 32 bits.
        if (!value.IsInt()) {
            return "is not a whole number";
        }
        number = value.GetInt();
        break;
    case Type::kFloat:
        if (!value.IsNumber() || !std::isfinite(value.GetDouble())) {
            return "is not a number";
        }
        number = value.GetDouble();
        break;
    }
    // Both limits are themselves allowed values.
    return number < field.lowest || number > field.highest ? "is outside what the game can produce" : "";
}

} // namespace

std::string exportRecord()
{
    stage::UserDefault* store = availableStore();
    if (!store) {
        stage::logInfo(kTag, "the settings store is unavailable; nothing to export");
        return "";
    }
    Preferences::write();
    rapidjson::Document file(rapidjson::kObjectType);
    auto& allocator = file.GetAllocator();
    rapidjson::Value record(rapidjson::kObjectType);
    for (const Preferences::StoredField& field : Preferences::storedFields()) {
        rapidjson::Value key(field.key.c_str(), allocator);
        rapidjson::Value value;
        switch (field.type) {
        case Preferences::StoredType::kBoolean: value.SetBool(store->getBoolForKey(field.key.c_str())); break;
        case Preferences::StoredType::kInteger: value.SetInt(store->getIntegerForKey(field.key.c_str())); break;
        // Widening a float to double is exact: 0.1f is written as 0.10000000149011612 and narrows
        // to the same float on import.
        case Preferences::StoredType::kFloat: value.SetDouble(store->getFloatForKey(field.key.c_str())); break;
        // Passing the allocator makes the value own a copy, so it does not depend on the string
        // behind c_str() after this statement.
        case Preferences::StoredType::kText: value.SetString(store->getStringForKey(field.key.c_str()).c_str(), allocator); break;
        }
        record.AddMember(key, value, allocator);
    }
    // Must come before the record is added to the file: AddMember() moves its value and leaves the
    // source null, so a later checksum would cover the text "null".
    const std::string checksum = checksumOf(record);
    file.AddMember("format", rapidjson::StringRef(kFormat), allocator);
    file.AddMember("version", kVersion, allocator);
    file.AddMember("record", record, allocator);
    file.AddMember("checksum", rapidjson::Value(checksum.c_str(), allocator), allocator);
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    file.Accept(writer);
    return std::string(text.GetString()) + "\n";
}

bool check(const std::string& text, std::string& why)
{
    rapidjson::Document file;
    // The order of the tests matters: operator[] may be used only on an object that has the
    // member, so HasMember() goes first here and in the tests below.
    if (file.Parse(text.c_str(), text.size()).HasParseError() || !file.IsObject() || !file.HasMember("format") ||
        !file["format"].IsString() || std::string(file["format"].GetString()) != kFormat) {
        why = "it is not a saved record of this game";
        return false;
    }
    if (!file.HasMember("version") || !file["version"].IsInt() || file["version"].GetInt() < 1) {
        why = "its version is missing or unreadable";
        return false;
    }
    // Tested before the checksum and the values, so that a newer file is reported as newer and not
    // as damaged or unknown. With kVersion at 1, version 1 passes and version 2 stops here.
    if (file["version"].GetInt() > kVersion) {
        why = "it was made by a newer version of the game (version " + std::to_string(file["version"].GetInt()) + ")";
        return false;
    }
    if (!file.HasMember("record") || !file["record"].IsObject() || !file.HasMember("checksum") ||
        !file["checksum"].IsString() || checksumOf(file["record"]) != file["checksum"].GetString()) {
        why = "it is damaged (its checksum does not match its contents)";
        return false;
    }
    const rapidjson::Value& record = file["record"];
    std::size_t known = 0;
    for (const Preferences::StoredField& field : Preferences::storedFields()) {
        // A file from before a value existed leaves it at a fresh install's.
        if (!record.HasMember(field.key.c_str())) {
            continue;
        }
        ++known;
        if (std::string problem = valueProblem(field, record[field.key.c_str()]); !problem.empty()) {
            why = "its \"" + field.key + "\" " + problem;
            return false;
        }
    }
    // Each stored field found was counted once, so a larger member count means a foreign or
    // repeated key: 40 known keys and one stranger give 41 against 40.
    if (record.MemberCount() != known) {
        why = "it holds values this game does not know";
        return false;
    }
    return true;
}

bool importRecord(const std::string& text, std::string& why)
{
    if (!check(text, why)) {
        stage::logInfo(kTag, "the file is not imported: %s", why.c_str());
        return false;
    }
    stage::UserDefault* store = availableStore();
    if (!store) {
        why = "the settings store is unavailable";
        return false;
    }
    // Parsed a second time because check() keeps its document to itself. The same text has just
    // passed there, so the lookups and typed getters below need no tests of their own.
    rapidjson::Document file;
    file.Parse(text.c_str(), text.size());
    const rapidjson::Value& record = file["record"];
    // Keys the file lacks. They are first set to their initial values, then handed to
    // takeFromTheRest() before the flush.
    std::vector<std::string> later;
    for (const Preferences::StoredField& field : Preferences::storedFields()) {
        const char* key = field.key.c_str();
        const bool given = record.HasMember(key);
        if (!given) {
            later.push_back(field.key);
        }
        switch (field.type) {
        case Preferences::StoredType::kBoolean:
            store->setBoolForKey(key, given ? record[key].GetBool() : field.initialNumber != 0);
            break;
        case Preferences::StoredType::kInteger:
            store->setIntegerForKey(key, given ? record[key].GetInt() : int(field.initialNumber));
            break;
        case Preferences::StoredType::kFloat:
            store->setFloatForKey(key, float(given ? record[key].GetDouble() : field.initialNumber));
            break;
        case Preferences::StoredType::kText:
            store->setStringForKey(key, given ? std::string(record[key].GetString()) : field.initialText);
            break;
        }
    }
    // In the same write, so the progress and what it unlocked arrive together.
    Preferences::takeFromTheRest(*store, later);
    if (!store->flush()) {
        // The file keeps the record it had, and so does the store in memory.
        store->discardChanges();
        why = "the settings store could not be written";
        stage::logInfo(kTag, "the file is not imported: %s", why.c_str());
        return false;
    }
    // Runs only after a successful flush, so a failed import leaves the record in memory unread.
    Preferences::read();
    stage::logInfo(kTag, "a saved record was imported");
    return true;
}

bool hasProgress(std::string& summary)
{
    Preferences::read();
    const Preferences& p = *Preferences::sharedPreferences();
    // Starts as a copy and is then reset, with the country put back, so a different country alone
    // does not count as progress.
    Preferences fresh = p;
    fresh.resetToInitialValues();
    fresh.country = p.country;
    if (p == fresh) {
        summary.clear();
        return false;
    }
    // 85 coins, 1 gold, no silver and 2 bronze with an unfinished championship read "85 coins, 1
    // gold, 0 silver and 2 bronze medals, a championship in progress".
    summary = std::to_string(p.coins) + " coins, " + std::to_string(p.gold) + " gold, " + std::to_string(p.silver) +
              " silver and " + std::to_string(p.bronze) + " bronze medals" +
              (p.champOver ? "" : ", a championship in progress");
    return true;
}

} // namespace savefile
