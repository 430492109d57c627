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

/// Everything the service can be told from outside, with the defaults `--help` prints.
struct Settings {
    std::string listenAddress = "127.0.0.1";
    uint16_t port = 8080;
    std::string databaseUrl = "dbname=brimfrost";
    std::string dataDir = "leaderboard-data";
    /// Empty: "hmac.key" in the data folder.
    std::string hmacKeyFile;
    RateLimit postLimit{3, 20000};
    RateLimit registerLimit{5, 60000};
    /// A request that is not read or written completely in this time closes its connection.
    int64_t ioTimeoutMs = 10000;
    int threads = 8;

    std::string keyFilePath() const;
};

/// What the command line asks besides serving.
enum class SettingsAction {
    kServe,
    kHelp,
    /// Print the statement that adds a result (the benchmark runs it through pgbench).
    kPrintUpsert,
};

/// Reads the environment (BRIMFROST_LEADERBOARD_*) and then the flags over it. Null with the
/// reason in `error` for an unknown flag or a bad value.
std::optional<Settings> parseSettings(const std::vector<std::string>& args, const char* const* environment,
                                      std::string& error, SettingsAction& action);

/// The usage text, listing every flag, its variable and its default.
std::string settingsHelp();

} // namespace leaderboard
