/*
 * Derives the day's challenge from a keyed hash and writes the challenge and a player's standing
 * as JSON. Nothing is stored: the same key and day give the same draw again. Both JSON functions
 * pass a filling function to one helper, which opens and closes the outer object around it.
 */
#include "server/src/Challenge.h"

#include "server/src/Secrets.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace leaderboard {

ChallengeDraw drawChallenge(const std::string& key, int day)
{
    // The keyed hash of the day, read as numbers: the same for every reader of the day.
    std::string digest = hmacId(key, "challenge " + std::to_string(day));
    // Reads `digits` hex digits from position `at`. The draws below use separate stretches of the
    // first 20 digits, so the digest must be at least that long.
    auto number = [&](std::size_t at, std::size_t digits) {
        return std::stoull(digest.substr(at, digits), nullptr, 16);
    };
    ChallengeDraw draw;
    draw.day = day;
    draw.team = static_cast<int>(number(0, 4) % kChallengeTeams);
    // The offset from the team is 1 to 15, so a team never meets itself. With team 14 and a number
    // of 20, the offset is 1 + 20 % 15 = 6 and the opponent is 20 % 16 = 4.
    draw.opponent = static_cast<int>((draw.team + 1 + number(4, 4) % (kChallengeTeams - 1)) % kChallengeTeams);
    draw.duration = static_cast<int>(number(8, 4) % kChallengeDurations);
    // Eight hex digits give 32 bits; the mask clears the top one.
    draw.seed = static_cast<int64_t>(number(12, 8) & 0x7fffffff);
    return draw;
}

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

template <typename Fill>
std::string written(Fill fill)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    fill(writer);
    writer.EndObject();
    return buffer.GetString();
}

void member(Writer& w, const char* name, int64_t value)
{
    w.Key(name);
    w.Int64(value);
}

void member(Writer& w, const char* name, const std::string& value)
{
    w.Key(name);
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

} // namespace

std::string challengeJson(const ChallengeDraw& draw)
{
    return written([&](Writer& w) {
        member(w, "day", draw.day);
        member(w, "team", draw.team);
        member(w, "opponent", draw.opponent);
        member(w, "duration", draw.duration);
        member(w, "seed", draw.seed);
    });
}

int betterThanPercent(const ChallengeStanding& standing)
{
    // Also keeps the division below from a zero divisor. With 4 players and 2 worse, the result is
    // 200 / 3 = 66.
    if (standing.players <= 1) {
        return 100;
    }
    return static_cast<int>(standing.worse * 100 / (standing.players - 1));
}

std::string standingJson(const ChallengeStanding& s)
{
    return written([&](Writer& w) {
        member(w, "status", std::string("ok"));
        w.Key("counted");
        w.Bool(s.counted);
        member(w, "goals", s.goals);
        member(w, "against", s.against);
        member(w, "players", s.players);
        member(w, "better", betterThanPercent(s));
        w.Key("best");
        w.StartObject();
        member(w, "name", s.bestName);
        member(w, "country", s.bestCountry);
        member(w, "goals", s.bestGoals);
        member(w, "against", s.bestAgainst);
        w.EndObject();
    });
}

} // namespace leaderboard
