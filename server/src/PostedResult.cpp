#include "server/src/PostedResult.h"

#include "server/src/Challenge.h"
#include "server/src/Country.h"

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <vector>

namespace leaderboard {

namespace {

using Value = rapidjson::Value;

// Strict reading: the text must be valid UTF-8; iterative, so nesting cannot exhaust the stack.
constexpr unsigned kParseFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;

// Parses `body` into an object whose members are all among `allowed` (each at most once).
bool parseObject(const std::string& body, rapidjson::Document& document, const std::vector<std::string>& allowed,
                 std::string& error)
{
    document.Parse<kParseFlags>(body.data(), body.size());
    if (document.HasParseError()) {
        error = "malformed JSON";
        return false;
    }
    if (!document.IsObject()) {
        error = "the body must be a JSON object";
        return false;
    }
    std::vector<bool> seen(allowed.size(), false);
    for (const auto& member : document.GetObject()) {
        std::string name(member.name.GetString(), member.name.GetStringLength());
        std::size_t index = 0;
        while (index < allowed.size() && allowed[index] != name) {
            ++index;
        }
        if (index == allowed.size()) {
            error = "unknown member";
            return false;
        }
        if (seen[index]) {
            error = "duplicate member";
            return false;
        }
        seen[index] = true;
    }
    return true;
}

const Value* member(const rapidjson::Document& document, const char* name)
{
    auto it = document.FindMember(name);
    return it == document.MemberEnd() ? nullptr : &it->value;
}

bool readString(const rapidjson::Document& document, const char* name, std::string& out, std::string& error)
{
    const Value* value = member(document, name);
    if (!value || !value->IsString()) {
        error = std::string(value ? "wrong type of " : "missing ") + name;
        return false;
    }
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

bool readInt(const rapidjson::Document& document, const char* name, int& out, std::string& error)
{
    const Value* value = member(document, name);
    if (!value || !value->IsInt()) {
        error = std::string(value ? "wrong type of " : "missing ") + name;
        return false;
    }
    out = value->GetInt();
    return true;
}

// Decodes one UTF-8 character at `i`; false for a stray, cut-off, overlong or surrogate
// sequence or one past U+10FFFF.
bool nextCodePoint(const std::string& text, std::size_t& i, char32_t& out)
{
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        return false;
    }
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            return false;
        }
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    static constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return false;
    }
    i += length;
    out = code;
    return true;
}

} // namespace

bool isValidName(const std::string& name)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size();) {
        char32_t code = 0;
        if (!nextCodePoint(name, i, code) || code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 ||
            code == 0x2029) {
            return false;
        }
        ++characters;
    }
    return characters >= kMinNameCharacters && characters <= kMaxNameCharacters;
}

namespace {

// The player's name and country as every posted document carries them; the country becomes
// upper case.
bool checkNameAndCountry(const std::string& name, std::string& country, std::string& error)
{
    if (!isValidName(name)) {
        error = "the name must be 3 to 13 printable characters";
        return false;
    }
    if (!country.empty()) {
        std::string code = countryCode(country);
        if (code.empty()) {
            error = "the country must be a two-letter code or empty";
            return false;
        }
        country = code;
    }
    return true;
}

} // namespace

std::optional<PostedResult> parsePostedResult(const std::string& body, std::string& error)
{
    rapidjson::Document document;
    if (!parseObject(body, document, {"id", "name", "country", "score", "gold", "silver", "bronze"}, error)) {
        return std::nullopt;
    }
    PostedResult result;
    if (!readString(document, "id", result.id, error) || !readString(document, "name", result.name, error) ||
        !readString(document, "country", result.country, error) || !readInt(document, "score", result.score, error) ||
        !readInt(document, "gold", result.gold, error) || !readInt(document, "silver", result.silver, error) ||
        !readInt(document, "bronze", result.bronze, error)) {
        return std::nullopt;
    }
    if (!checkNameAndCountry(result.name, result.country, error)) {
        return std::nullopt;
    }
    if (result.score < 0 || result.score % 10 != 0 || result.score > kMaxMatchScore) {
        error = "no match gives that score";
        return std::nullopt;
    }
    for (int medal : {result.gold, result.silver, result.bronze}) {
        if (medal != 0 && medal != 1) {
            error = "a medal is 0 or 1";
            return std::nullopt;
        }
    }
    if (result.gold + result.silver + result.bronze > 1) {
        error = "one match gives at most one medal";
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> parseRegisterCountry(const std::string& body, std::string& error)
{
    if (body.empty()) {
        return std::string();
    }
    rapidjson::Document document;
    if (!parseObject(body, document, {"country"}, error)) {
        return std::nullopt;
    }
    std::string country;
    if (member(document, "country") && !readString(document, "country", country, error)) {
        return std::nullopt;
    }
    return countryCode(country);
}

// Beside the posted result, so that both are read by the same strict rules.
std::optional<ChallengeResult> parseChallengeResult(const std::string& body, std::string& error)
{
    rapidjson::Document document;
    if (!parseObject(body, document, {"id", "name", "country", "day", "goals", "against"}, error)) {
        return std::nullopt;
    }
    ChallengeResult result;
    if (!readString(document, "id", result.id, error) || !readString(document, "name", result.name, error) ||
        !readString(document, "country", result.country, error) || !readInt(document, "day", result.day, error) ||
        !readInt(document, "goals", result.goals, error) || !readInt(document, "against", result.against, error)) {
        return std::nullopt;
    }
    if (!checkNameAndCountry(result.name, result.country, error)) {
        return std::nullopt;
    }
    if (result.goals < 0 || result.goals > kMaxMatchGoals || result.against < 0 || result.against > kMaxMatchGoals) {
        error = "no match gives that score";
        return std::nullopt;
    }
    return result;
}

} // namespace leaderboard
