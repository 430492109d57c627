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
    /// A request whose headers are not all there in this time closes its connection (also an
    /// idle keep-alive connection waiting for its next request).
    int64_t headerTimeoutMs = 5000;
    /// A request not answered in this time is answered 503 (the database is too slow or away).
    int64_t requestDeadlineMs = 3000;
    /// Event loops of the connections; 0: one for each core the process may run on.
    int threads = 0;
    /// Database connections, each worked by a thread of its own; requests never wait on them.
    int dbConnections = 64;
    /// Database jobs waiting for a connection; past that a request is answered 503 at once.
    int dbQueue = 4096;
    /// A statement still running after this is cut off (its connection is dropped); also the
    /// server's statement_timeout and the connection's tcp_user_timeout.
    int64_t dbTimeoutMs = 2000;
    /// Seconds to make a database connection (libpq's connect_timeout; it takes 2 at least).
    int dbConnectTimeoutS = 2;
    /// The database is asked "SELECT 1" this often; an answer later than this marks it away.
    int64_t dbProbeMs = 500;
    /// How long the last board read may be served while the database is away; then 503.
    int64_t boardStaleMs = 60000;
    /// How long a reader waits for a board read under way before it gets the previous board.
    int64_t boardWaitMs = 5;
    /// Connections open at once (also bounded by the open-file limit) and from one address.
    int maxConnections = 20000;
    int maxConnectionsPerAddress = 256;
    /// After the open-file limit was hit, new connections are taken again after this.
    int64_t acceptBackoffMs = 100;
    /// Requests with an unknown player id, per client address.
    RateLimit authFailureLimit{20, 1000};
    /// An address past that limit gets its 429 only after this.
    int64_t refusalDelayMs = 1000;
    /// An id found unknown is answered 401 from memory for this long.
    int64_t unknownIdTtlMs = 600000;
    /// TLS certificate chain and private key (PEM); empty: plain HTTP, for loopback only.
    std::string tlsCertFile;
    std::string tlsKeyFile;
    /// Web pages allowed to call the service from a browser (exact origins, such as
    /// "https://game.example"); empty: none.
    std::vector<std::string> corsOrigins;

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
