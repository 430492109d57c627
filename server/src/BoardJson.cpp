/*
 * Turns leaderboard rows and totals into compact JSON texts. The public functions each pass
 * object() a lambda that writes the members, while object() owns the buffer and the surrounding
 * braces. Numbers and strings go through two helpers, so range limits and escaping are handled in
 * one place.
 */
#include "server/src/BoardJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <climits>

namespace leaderboard {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The game reads 32-bit numbers; a day's total past that shows as the largest it can read.
void writeNumber(Writer& writer, const char* key, int64_t value)
{
    writer.Key(key);
    // The clamp works on 64 bits before the cast: 3,000,000,000 is written as 2,147,483,647
    // instead of wrapping, and a negative value as 0.
    writer.Int(static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX)));
}

void writeString(Writer& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    // The explicit length keeps a text with an embedded zero byte whole, and the writer escapes
    // quotes and control characters.
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

// The callback must write complete key and value pairs, as the braces are added here.
template <typename Fill>
std::string object(Fill fill)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    fill(writer);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

std::string scoreRowJson(const BoardRow& row, const std::string& userid)
{
    return object([&](Writer& w) {
        writeNumber(w, "score", row.totals.score);
        writeString(w, "name", row.name);
        writeString(w, "userid", userid);
        writeString(w, "country", row.totals.country);
    });
}

std::string medalRowJson(const BoardRow& row, const std::string& userid)
{
    return object([&](Writer& w) {
        writeNumber(w, "gold", row.totals.gold);
        writeNumber(w, "silver", row.totals.silver);
        writeNumber(w, "bronze", row.totals.bronze);
        writeString(w, "name", row.name);
        writeString(w, "userid", userid);
        writeString(w, "country", row.totals.country);
    });
}

std::string totalsJson(const Totals& totals)
{
    return object([&](Writer& w) {
        writeNumber(w, "score", totals.score);
        writeNumber(w, "gold", totals.gold);
        writeNumber(w, "silver", totals.silver);
        writeNumber(w, "bronze", totals.bronze);
        writeString(w, "country", totals.country);
    });
}

std::string objectJson(std::initializer_list<std::pair<const char*, std::string>> members)
{
    return object([&](Writer& w) {
        for (const auto& [key, value] : members) {
            // Keys are not compared, so a repeated key would appear twice in the object.
            writeString(w, key, value);
        }
    });
}

} // namespace leaderboard
