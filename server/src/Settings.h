#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace leaderboard {

/// A token bucket's shape: `burst` requests at once, then one more every `intervalMs`.
struct RateLimit {
    int burst = 0;
    int64_t intervalMs = 0;
};

/// What a player's posts may add beyond one match's own limits, from the game's pace: a match
/// scores at most one goal of 10 points a second of attack, and attack is half of the play, so
/// 5 points a second of play since the last accepted post, 432,000 in a day. A medal takes a
/// whole championship: at least four matches of three 30-second periods, 360 s of play, so
/// at most 240 medals a day. A zero pace or interval is no bound.
struct PostBounds {
    int pointsPerSecond = 5;
    int64_t medalIntervalMs = 360000;
    int64_t dailyPoints = 432000;
    int dailyMedals = 240;
};

/// Everything the service can be told from outside, with the defaults `--help` prints.
struct Settings {
    std::string listenAddress = "127.0.0.1";
    uint16_t port = 8080;
    std::string databaseUrl = "dbname=brimfrost";
    /// Where the day's tables are read (a hot standby); empty: the database above.
    std::string boardDatabaseUrl;
    /// Off behind a pooler in transaction mode, where a statement prepared on one server
    /// connection is not there on the next.
    bool preparedStatements = true;
    std::string dataDir = "leaderboard-data";
    /// Empty: "hmac.key" in the data folder.
    std::string hmacKeyFile;
    RateLimit postLimit{3, 20000};
    /// Registrations per client network: an IPv4 address's /24, an IPv6 address's /64.
    RateLimit registerLimit{5, 60000};
    int registerIpv4Prefix = 24;
    int registerIpv6Prefix = 64;
    PostBounds postBounds;
    /// Ids that never posted are removed this long after their registration.
    int64_t unpostedIdMs = 30 * 86400000LL;
    /// How long a post's idempotency key is remembered.
    int64_t idempotencyKeyMs = 86400000;
    /// A request that is not read or written completely in this time closes its connection.
    int64_t ioTimeoutMs = 10000;
    int threads = 64;

    /// The public id an operator command names.
    std::string operand;

    std::string keyFilePath() const;
};

/// What the command line asks besides serving.
enum class SettingsAction {
    kServe,
    kHelp,
    /// Print the statement that adds a result (the benchmark runs it through pgbench).
    kPrintUpsert,
    /// Operator commands on the player a public id of today's or yesterday's tables names
    /// (`Settings::operand`): ban it (its rows go, its posts are refused), or replace its name.
    kBan,
    kResetName,
};

/// Reads the environment (BRIMFROST_LEADERBOARD_*) and then the flags over it. Null with the
/// reason in `error` for an unknown flag or a bad value.
std::optional<Settings> parseSettings(const std::vector<std::string>& args, const char* const* environment,
                                      std::string& error, SettingsAction& action);

/// The usage text, listing every flag, its variable and its default.
std::string settingsHelp();

} // namespace leaderboard
