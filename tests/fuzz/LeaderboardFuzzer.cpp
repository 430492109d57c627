// libFuzzer target for what the leaderboard reads from outside: the log-in answer, the
// leaderboard answer and the cache file. Beyond "no crash" it checks what callers rely on:
// a failed parse changes nothing, the tables come out sorted, and a posted body reads back.

#include "online/DataFiles.h"
#include "online/NetworkData.h"
#include "stage/io/FileUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

struct Tables {
    LeaderboardUserData me{7, 1, 2, 3, "FI"};
    LeaderboardDurationData period{1000, 24};
    std::vector<LeaderboardScoreData> scores{{50, "Old", "u0", "SE"}};
    std::vector<LeaderboardMedalData> medals{{1, 1, 1, "Old", "u0", "SE"}};
};

bool sameTables(const Tables& a, const Tables& b)
{
    return a.me.score == b.me.score && a.me.gold == b.me.gold && a.me.silver == b.me.silver &&
           a.me.bronze == b.me.bronze && a.me.country == b.me.country && a.period.started == b.period.started &&
           a.period.durationh == b.period.durationh && a.scores.size() == b.scores.size() &&
           a.medals.size() == b.medals.size();
}

void fuzzLeaderboards(const char* text)
{
    Tables tables;
    bool ok = NetworkData::parseLeaderboards(text, tables.me, tables.period, tables.scores, tables.medals);
    if (!ok) {
        check(sameTables(tables, Tables{}));
        return;
    }
    check(std::is_sorted(tables.scores.begin(), tables.scores.end(), compare_scores));
    check(std::is_sorted(tables.medals.begin(), tables.medals.end(), compare_medals));
    check(tables.scores.size() <= 1 + NetworkData::kMaxRows);
    check(tables.medals.size() <= 1 + NetworkData::kMaxRows);
}

void fuzzRegister(const char* text)
{
    LeadeboardLoginData data{"id", "country", "name"};
    if (!NetworkData::parseRegister(text, data)) {
        check(data.id == "id" && data.country == "country" && data.name == "name");
    }
}

// Splits the input into three texts at its first two newlines and posts them: the body must be
// JSON that gives the texts back (each up to its first NUL).
void fuzzPostScore(const std::string& input)
{
    std::size_t first = input.find('\n');
    std::size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    std::string id = input.substr(0, first);
    std::string name = first == std::string::npos ? "" : input.substr(first + 1, second - first - 1);
    std::string country = second == std::string::npos ? "" : input.substr(second + 1);
    std::string body = NetworkData::createPostScore(id, name, country, static_cast<int>(input.size()), 1, 0, 0);
    LeadeboardLoginData data;
    check(NetworkData::parseRegister(body.c_str(), data));
    check(data.id == id.c_str() && data.name == name.c_str() && data.country == country.c_str());
}

// The cache as the game reads it: whatever the file holds goes through the same parser.
void fuzzCache(const std::string& input)
{
    saveData("leaderboard_cache.txt", input);
    std::string cached = readData("leaderboard_cache.txt");
    check(cached == input);
    fuzzLeaderboards(cached.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/brimfrost-fuzz-XXXXXX";
    if (!mkdtemp(folder)) {
        std::abort();
    }
    stage::FileUtils::getInstance()->setWritablePath(std::string(folder) + "/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    fuzzRegister(input.c_str());
    fuzzLeaderboards(input.c_str());
    fuzzPostScore(input);
    fuzzCache(input);
    return 0;
}
