#include "online/NetworkData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstring>

namespace {

using Value = rapidjson::Value;

// The answers come from the network (or a cache file that came from it): parse iteratively so
// that deep nesting cannot exhaust the stack, and reject trailing text after the root.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

// Parses `json` into `document`; false for null, oversized, malformed text or a bare value.
bool parseAnswer(const char* json, rapidjson::Document& document)
{
    if (!json) {
        return false;
    }
    std::size_t length = strnlen(json, NetworkData::kMaxAnswerBytes + 1);
    if (length > NetworkData::kMaxAnswerBytes) {
        return false;
    }
    document.Parse<kParseFlags>(json, length);
    return !document.HasParseError() && (document.IsObject() || document.IsArray());
}

// The first member called `name`, or null. Readers check its type: a member of another type
// counts as absent, like a missing or null one.
const Value* findMember(const Value& object, const char* name)
{
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

void readString(const Value& object, const char* name, std::string& out)
{
    const Value* value = findMember(object, name);
    if (value && value->IsString()) {
        out.assign(value->GetString(), value->GetStringLength());
    }
}

void readInt(const Value& object, const char* name, int& out)
{
    const Value* value = findMember(object, name);
    if (value && value->IsInt()) {
        out = value->GetInt();
    }
}

// The array member `name`, or null when it is absent or not an array.
const Value* findArray(const Value& root, const char* name)
{
    const Value* value = findMember(root, name);
    return value && value->IsArray() ? value : nullptr;
}

LeaderboardScoreData readScoreRow(const Value& row)
{
    LeaderboardScoreData data;
    readInt(row, "score", data.score);
    readString(row, "name", data.name);
    readString(row, "userid", data.userid);
    readString(row, "country", data.country);
    return data;
}

LeaderboardMedalData readMedalRow(const Value& row)
{
    LeaderboardMedalData data;
    readInt(row, "gold", data.gold);
    readInt(row, "silver", data.silver);
    readInt(row, "bronze", data.bronze);
    readString(row, "userid", data.userid);
    readString(row, "name", data.name);
    readString(row, "country", data.country);
    return data;
}

// Appends the best kMaxRows object rows of the array (other elements are skipped) and sorts the
// whole table. The server may send its rows in any order, so the cap keeps the top of the
// table, never merely the first rows received.
template <typename Row, typename Read, typename Less>
void appendRows(const Value* array, std::vector<Row>& table, Read read, Less less)
{
    if (!array) {
        return;
    }
    std::vector<Row> rows;
    for (const Value& element : array->GetArray()) {
        if (element.IsObject()) {
            rows.push_back(read(element));
        }
    }
    if (rows.size() > NetworkData::kMaxRows) {
        // Ascending order: the best rows are the last ones.
        auto firstKept = rows.end() - NetworkData::kMaxRows;
        std::nth_element(rows.begin(), firstKept, rows.end(), less);
        rows.erase(rows.begin(), firstKept);
    }
    table.insert(table.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    std::sort(table.begin(), table.end(), less);
}

} // namespace

bool NetworkData::parseRegister(const char* json, LeadeboardLoginData& out)
{
    rapidjson::Document document;
    if (!parseAnswer(json, document)) {
        return false;
    }
    if (document.IsObject()) {
        readString(document, "id", out.id);
        readString(document, "country", out.country);
        readString(document, "name", out.name);
    }
    return true;
}

bool NetworkData::parseLeaderboards(const char* json, LeaderboardUserData& me, LeaderboardDurationData& period,
                                    std::vector<LeaderboardScoreData>& scores,
                                    std::vector<LeaderboardMedalData>& medals)
{
    rapidjson::Document document;
    if (!parseAnswer(json, document)) {
        return false;
    }
    if (!document.IsObject()) {
        return true;
    }
    appendRows(findArray(document, "scoredaily"), scores, readScoreRow, compare_scores);
    appendRows(findArray(document, "medalsdaily"), medals, readMedalRow, compare_medals);

    const Value* mine = findMember(document, "me");
    if (mine && mine->IsObject()) {
        me = LeaderboardUserData{};
        readInt(*mine, "score", me.score);
        readInt(*mine, "gold", me.gold);
        readInt(*mine, "silver", me.silver);
        readInt(*mine, "bronze", me.bronze);
        readString(*mine, "country", me.country);
    }

    const Value* started = findMember(document, "started");
    if (started && started->IsInt()) {
        period.started = started->GetInt();
    }
    readInt(document, "durationh", period.durationh);
    return true;
}

namespace {

/// Who posts: the fields every posted result begins with.
void writePoster(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& id, const std::string& name,
                 const std::string& country)
{
    writer.Key("id");
    writer.String(id.c_str());
    writer.Key("name");
    writer.String(name.c_str());
    writer.Key("country");
    writer.String(country.c_str());
}

} // namespace

std::string NetworkData::createPostScore(std::string id, std::string name, std::string country, int score, int gold,
                                         int silver, int bronze)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writePoster(writer, id, name, country);
    writer.Key("score");
    writer.Int(score);
    writer.Key("gold");
    writer.Int(gold);
    writer.Key("silver");
    writer.Int(silver);
    writer.Key("bronze");
    writer.Int(bronze);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool NetworkData::parseChallenge(const char* json, ChallengeData& out)
{
    rapidjson::Document document;
    if (!parseAnswer(json, document) || !document.IsObject()) {
        return false;
    }
    // -1 marks a member that is missing or of another type.
    int day = -1, team = -1, opponent = -1, duration = -1;
    readInt(document, "day", day);
    readInt(document, "team", team);
    readInt(document, "opponent", opponent);
    readInt(document, "duration", duration);
    const Value* seed = findMember(document, "seed");
    if (day < 0 || team < 0 || team > 15 || opponent < 0 || opponent > 15 || team == opponent || duration < 0 ||
        duration > 2 || !seed || !seed->IsUint()) {
        return false;
    }
    out = {day, team, opponent, duration, seed->GetUint()};
    return true;
}

bool NetworkData::parseChallengeStanding(const char* json, ChallengeStandingData& out)
{
    rapidjson::Document document;
    if (!parseAnswer(json, document) || !document.IsObject()) {
        return false;
    }
    const Value* counted = findMember(document, "counted");
    const Value* best = findMember(document, "best");
    if (!counted || !counted->IsBool() || !best || !best->IsObject()) {
        return false;
    }
    ChallengeStandingData standing;
    standing.counted = counted->GetBool();
    readInt(document, "goals", standing.goals);
    readInt(document, "against", standing.against);
    readInt(document, "players", standing.players);
    readInt(document, "better", standing.better);
    standing.better = std::clamp(standing.better, 0, 100);
    readString(*best, "name", standing.bestName);
    readString(*best, "country", standing.bestCountry);
    readInt(*best, "goals", standing.bestGoals);
    readInt(*best, "against", standing.bestAgainst);
    out = std::move(standing);
    return true;
}

std::string NetworkData::createPostChallenge(std::string id, std::string name, std::string country, int day,
                                             int goals, int against)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writePoster(writer, id, name, country);
    writer.Key("day");
    writer.Int(day);
    writer.Key("goals");
    writer.Int(goals);
    writer.Key("against");
    writer.Int(against);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
