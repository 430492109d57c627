/*
 * Turns a request body into a checked result, or into null with a short error. A body goes through
 * parseObject, which refuses broken JSON, unknown members and duplicates; then the members are
 * read by type, and the result parsers check their values. Those two share checkNameAndCountry,
 * which rewrites both texts in place. The first failing check sets the error and ends the parse,
 * so a result comes back only after the last check has passed.
 */
#include "server/src/PostedResult.h"

#include "server/src/Challenge.h"
#include "server/src/Country.h"
#include "server/src/PlayerName.h"

#include <rapidjson/document.h>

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
    // A second value after the object, as in {} {}, is a parse error too.
    document.Parse<kParseFlags>(body.data(), body.size());
    if (document.HasParseError()) {
        error = "malformed JSON";
        return false;
    }
    if (!document.IsObject()) {
        error = "the body must be a JSON object";
        return false;
    }
    // RapidJSON keeps both copies of a repeated member and FindMember gives the first, so a
    // duplicate has to be caught here or one value would silently win.
    std::vector<bool> seen(allowed.size(), false);
    for (const auto& member : document.GetObject()) {
        // Built with its length, since an escaped zero character may stand inside a name; cut
        // there, a longer name could pass for an allowed one.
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

// Null when the member is absent. The pointer leads into the document, so it must not outlive it.
const Value* member(const rapidjson::Document& document, const char* name)
{
    auto it = document.FindMember(name);
    return it == document.MemberEnd() ? nullptr : &it->value;
}

bool readString(const rapidjson::Document& document, const char* name, std::string& out, std::string& error)
{
    const Value* value = member(document, name);
    if (!value || !value->IsString()) {
        // A JSON null is a value of the wrong type, not a missing member: {"name":null} gives
        // "wrong type of name", {} gives "missing name".
        error = std::string(value ? "wrong type of " : "missing ") + name;
        return false;
    }
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

bool readInt(const rapidjson::Document& document, const char* name, int& out, std::string& error)
{
    const Value* value = member(document, name);
    // IsInt holds for whole numbers that fit 32 bits, so 10.0 (read as a double) and 3000000000
    // are both refused.
    if (!value || !value->IsInt()) {
        error = std::string(value ? "wrong type of " : "missing ") + name;
        return false;
    }
    out = value->GetInt();
    return true;
}

} // namespace

namespace {

// The player's name and country as every posted document carries them: the name composed as
// the service keeps names, the country in upper case.
bool checkNameAndCountry(std::string& name, std::string& country, std::string& error)
{
    std::optional<std::string> normal = normalizedName(name);
    if (!normal) {
        error = "the name must be 3 to 13 characters, visible ones among them, and no invisible or direction controls";
        return false;
    }
    name = std::move(*normal);
    // An empty country is accepted as it is; for other text, an empty answer from countryCode
    // means that it is no code.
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
    // The chain stops at the first failure, so the error names the first bad member in this order,
    // whatever the order in the body.
    if (!readString(document, "id", result.id, error) || !readString(document, "name", result.name, error) ||
        !readString(document, "country", result.country, error) || !readInt(document, "score", result.score, error) ||
        !readInt(document, "gold", result.gold, error) || !readInt(document, "silver", result.silver, error) ||
        !readInt(document, "bronze", result.bronze, error)) {
        return std::nullopt;
    }
    if (!checkNameAndCountry(result.name, result.country, error)) {
        return std::nullopt;
    }
    // 30 passes; 35 is no multiple of ten and 1360 is past the maximum. The sign needs its own
    // test, because -10 % 10 is 0 as well.
    if (result.score < 0 || result.score % 10 != 0 || result.score > kMaxMatchScore) {
        error = "no match gives that score";
        return std::nullopt;
    }
    // Must come before the sum below: a gold of 2 with a silver of -1 also adds up to 1.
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
    // Empty text is not JSON and would fail in parseObject, so it is answered before parsing.
    if (body.empty()) {
        return std::string();
    }
    rapidjson::Document document;
    if (!parseObject(body, document, {"country"}, error)) {
        return std::nullopt;
    }
    std::string country;
    // The member is optional here, so its presence is tested first; readString alone would report
    // it as missing.
    if (member(document, "country") && !readString(document, "country", country, error)) {
        return std::nullopt;
    }
    // Unlike in checkNameAndCountry, text that is no code sets no error.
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
    // Both sides may run from 0 to kMaxMatchGoals, and equal scores pass. The day has been checked
    // for its type only.
    if (result.goals < 0 || result.goals > kMaxMatchGoals || result.against < 0 || result.against > kMaxMatchGoals) {
        error = "no match gives that score";
        return std::nullopt;
    }
    return result;
}

} // namespace leaderboard
