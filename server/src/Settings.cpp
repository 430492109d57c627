/*
 * Builds the service's settings from the defaults, then the environment, then the command line,
 * each layer overwriting the one before. One table of options drives this: parseSettings finds a
 * row by variable or flag and calls its setter, and settingsHelp prints the same rows with their
 * defaults. A setter turns text into a field or answers false, which ends the parse with an error
 * naming the variable or flag. Parsing also picks the action, which stays kServe unless an
 * argument asks for another. A plain new setting needs a field and a row here, but no change to
 * the parser.
 */
#include "server/src/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>

namespace leaderboard {

namespace {

// One row of the table. Its functions work on the Settings handed to them, so the same rows serve
// the settings being parsed and the defaults shown in the help.
struct Option {
    const char* flag;
    const char* variable;
    const char* help;
    // Gives the value for the help text in the flag's own unit, so a medalIntervalMs of 90000
    // shows as 90.
    std::function<std::string(const Settings&)> show;
    // False refuses the text. Some setters store it before testing it, so the Settings must be
    // dropped after a refusal, as parseSettings does by returning null.
    std::function<bool(Settings&, const std::string&)> set;
};

// Reads the whole text as one number from min to max, both included, and leaves `out` untouched on
// failure. from_chars skips no leading blanks and takes no plus sign, so " 80" and "+80" are
// refused.
template <typename Number>
bool parseNumber(const std::string& text, Number& out, Number min, Number max)
{
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code catches text that is no number or does not fit the type, such as 70000 for a
    // uint16_t, and the end test catches leftovers, such as the x of 80x. A failed conversion
    // leaves value at 0, which may lie in the range, so the range test alone would not do.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

// "BURST/SECONDS", as in "3/20".
bool parseLimit(const std::string& text, RateLimit& out)
{
    auto slash = text.find('/');
    if (slash == std::string::npos) {
        return false;
    }
    // Filled apart from `out`, so text that fails halfway leaves the earlier limit whole.
    RateLimit limit;
    double seconds = 0;
    std::string interval = text.substr(slash + 1);
    auto [end, ec] = std::from_chars(interval.data(), interval.data() + interval.size(), seconds);
    // The burst is at least 1 because RateLimiter grants a request only against a whole token. The
    // range of seconds is written as a negated test because from_chars also reads "nan", for which
    // both comparisons are false; it is refused that way.
    if (!parseNumber(text.substr(0, slash), limit.burst, 1, 1000000) || ec != std::errc() ||
        end != interval.data() + interval.size() || !(seconds >= 0 && seconds <= 86400)) {
        return false;
    }
    // Parts below a millisecond are cut off: 3/0.25 gives 250 ms, 3/0.0005 gives 0. RateLimiter
    // treats a bucket with an interval of 0 as full at each request, so 3/0 means no limit.
    limit.intervalMs = static_cast<int64_t>(seconds * 1000);
    out = limit;
    return true;
}

// Takes the exact words yes and no. Other spellings, such as Yes, true or 1, are refused, so a
// typo is reported instead of being read as one of the two.
bool parseSwitch(const std::string& text, bool& out)
{
    if (text != "yes" && text != "no") {
        return false;
    }
    out = text == "yes";
    return true;
}

// Whole units of `unitMs` milliseconds.
bool parseDuration(const std::string& text, int64_t& outMs, int64_t unitMs, int64_t maxUnits)
{
    int64_t units = 0;
    // Zero passes here. The rows for unposted ids and idempotency keys, which need at least one
    // unit, add their own test for it.
    if (!parseNumber<int64_t>(text, units, 0, maxUnits)) {
        return false;
    }
    // The cap on units keeps the product in range: 3650 days of 86400000 ms make 315360000000, too
    // much for 32 bits but well within 64. A new row must choose its unit and cap with that
    // product in mind.
    outMs = units * unitMs;
    return true;
}

std::string showLimit(const RateLimit& limit)
{
    std::string seconds = std::to_string(limit.intervalMs / 1000);
    // Whole seconds print without a fraction: a burst of 3 with 20000 ms gives 3/20. With 2500 ms
    // it gives 3/2.500000, since to_string writes six decimals; parseLimit reads that form too.
    if (limit.intervalMs % 1000) {
        seconds = std::to_string(static_cast<double>(limit.intervalMs) / 1000);
    }
    return std::to_string(limit.burst) + "/" + seconds;
}

// Makes the row of a field kept in milliseconds, from 1 to 86400000, which is one day. Zero is
// refused, so it cannot be used to switch such a time off. The pointer to member picks the field
// in whichever Settings the row is given.
Option milliseconds(const char* flag, const char* variable, const char* help, int64_t Settings::*field)
{
    return {flag, variable, help, [field](const Settings& s) { return std::to_string(s.*field); },
            [field](Settings& s, const std::string& v) { return parseNumber<int64_t>(v, s.*field, 1, 86400000); }};
}

// Like milliseconds(), but for an int field with bounds of its own. Field and bounds are captured
// by value, because the parameters are gone by the time the row is used.
Option count(const char* flag, const char* variable, const char* help, int Settings::*field, int min, int max)
{
    return {flag, variable, help, [field](const Settings& s) { return std::to_string(s.*field); },
            [field, min, max](Settings& s, const std::string& v) { return parseNumber(v, s.*field, min, max); }};
}

std::string join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        // The text is still empty at the first item, so the comma goes between items and not in
        // front; parseOrigins takes the same form.
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

// "https://a.example,http://127.0.0.1:8000": each an exact scheme://host[:port], no path.
bool parseOrigins(const std::string& text, std::vector<std::string>& out)
{
    std::vector<std::string> origins;
    std::size_t start = 0;
    // After the last origin, start is one past the end and the loop stops. A comma at the very end
    // leaves start at the end instead, so one more round finds an empty origin and refuses it.
    // Empty text skips the loop and gives an empty list.
    while (start <= text.size() && !text.empty()) {
        std::size_t comma = std::min(text.find(',', start), text.size());
        std::string origin = text.substr(start, comma - start);
        auto scheme = origin.find("://");
        // Refuses a missing or empty scheme, an empty host, blanks, tabs and stars, so wildcards
        // do not pass. Even a single slash at the end counts as a path. The scheme's name is not
        // compared with a list.
        if (scheme == std::string::npos || scheme == 0 || origin.find('/', scheme + 3) != std::string::npos ||
            origin.size() == scheme + 3 || origin.find_first_of(" \t*") != std::string::npos) {
            return false;
        }
        origins.push_back(origin);
        start = comma + 1;
    }
    // Replaces the whole list, so origins given by the flag take the place of those from the
    // variable and do not add to them.
    out = std::move(origins);
    return true;
}

// Built on the first call and kept until the program ends, so pointers to its rows stay valid. The
// help prints the rows in this order. A flag or variable must stand in one row only: for a
// repeated variable parseSettings would run both setters, for a repeated flag just the last one.
const std::vector<Option>& options()
{
    static const std::vector<Option> sOptions = {
        {"--listen", "BRIMFROST_LEADERBOARD_LISTEN", "address to listen on",
         [](const Settings& s) { return s.listenAddress; },
         [](Settings& s, const std::string& v) { s.listenAddress = v; return !v.empty(); }},
        {"--port", "BRIMFROST_LEADERBOARD_PORT", "TCP port (0 picks a free one)",
         [](const Settings& s) { return std::to_string(s.port); },
         [](Settings& s, const std::string& v) { return parseNumber<uint16_t>(v, s.port, 0, 65535); }},
        {"--database-url", "BRIMFROST_LEADERBOARD_DATABASE_URL", "libpq connection string or URL",
         [](const Settings& s) { return s.databaseUrl; },
         [](Settings& s, const std::string& v) { s.databaseUrl = v; return !v.empty(); }},
        {"--board-database-url", "BRIMFROST_LEADERBOARD_BOARD_DATABASE_URL",
         "where the day's tables are read, such as a hot standby (empty: the database)",
         [](const Settings& s) { return s.boardDatabaseUrl; },
         [](Settings& s, const std::string& v) { s.boardDatabaseUrl = v; return true; }},
        {"--prepared-statements", "BRIMFROST_LEADERBOARD_PREPARED_STATEMENTS",
         "yes, or no behind a connection pooler in transaction mode",
         [](const Settings& s) { return std::string(s.preparedStatements ? "yes" : "no"); },
         [](Settings& s, const std::string& v) { return parseSwitch(v, s.preparedStatements); }},
        {"--data-dir", "BRIMFROST_LEADERBOARD_DATA_DIR", "folder of the service's own files",
         [](const Settings& s) { return s.dataDir; },
         [](Settings& s, const std::string& v) { s.dataDir = v; return !v.empty(); }},
        {"--hmac-key-file", "BRIMFROST_LEADERBOARD_HMAC_KEY_FILE",
         "key that hides other players' ids (made on first start)",
         [](const Settings& s) { return s.keyFilePath(); },
         [](Settings& s, const std::string& v) { s.hmacKeyFile = v; return !v.empty(); }},
        {"--post-limit", "BRIMFROST_LEADERBOARD_POST_LIMIT", "posts per player: BURST/SECONDS",
         [](const Settings& s) { return showLimit(s.postLimit); },
         [](Settings& s, const std::string& v) { return parseLimit(v, s.postLimit); }},
        {"--register-limit", "BRIMFROST_LEADERBOARD_REGISTER_LIMIT",
         "registrations per client network (the prefixes below): BURST/SECONDS",
         [](const Settings& s) { return showLimit(s.registerLimit); },
         [](Settings& s, const std::string& v) { return parseLimit(v, s.registerLimit); }},
        {"--register-ipv4-prefix", "BRIMFROST_LEADERBOARD_REGISTER_IPV4_PREFIX", "bits of an IPv4 client network",
         [](const Settings& s) { return std::to_string(s.registerIpv4Prefix); },
         [](Settings& s, const std::string& v) { return parseNumber(v, s.registerIpv4Prefix, 8, 32); }},
        {"--register-ipv6-prefix", "BRIMFROST_LEADERBOARD_REGISTER_IPV6_PREFIX", "bits of an IPv6 client network",
         [](const Settings& s) { return std::to_string(s.registerIpv6Prefix); },
         [](Settings& s, const std::string& v) { return parseNumber(v, s.registerIpv6Prefix, 16, 128); }},
        {"--post-pace", "BRIMFROST_LEADERBOARD_POST_PACE",
         "points a post may add per second since the player's last accepted post (0: no bound)",
         [](const Settings& s) { return std::to_string(s.postBounds.pointsPerSecond); },
         [](Settings& s, const std::string& v) { return parseNumber(v, s.postBounds.pointsPerSecond, 0, 1000000); }},
        {"--medal-interval", "BRIMFROST_LEADERBOARD_MEDAL_INTERVAL", "seconds from one medal to the next (0: no bound)",
         [](const Settings& s) { return std::to_string(s.postBounds.medalIntervalMs / 1000); },
         [](Settings& s, const std::string& v) { return parseDuration(v, s.postBounds.medalIntervalMs, 1000, 86400); }},
        {"--daily-points", "BRIMFROST_LEADERBOARD_DAILY_POINTS", "points a player may gather in one day",
         [](const Settings& s) { return std::to_string(s.postBounds.dailyPoints); },
         [](Settings& s, const std::string& v) {
             // The type is spelled out because the two literals differ in type and the compiler
             // could not deduce one Number from them; the upper bound does not fit 32 bits.
             return parseNumber<int64_t>(v, s.postBounds.dailyPoints, 0, 1000000000000);
         }},
        {"--daily-medals", "BRIMFROST_LEADERBOARD_DAILY_MEDALS", "medals a player may win in one day",
         [](const Settings& s) { return std::to_string(s.postBounds.dailyMedals); },
         [](Settings& s, const std::string& v) { return parseNumber(v, s.postBounds.dailyMedals, 0, 1000000000); }},
        {"--unposted-id-days", "BRIMFROST_LEADERBOARD_UNPOSTED_ID_DAYS",
         "days after which an id that never posted is removed",
         [](const Settings& s) { return std::to_string(s.unpostedIdMs / 86400000); },
         [](Settings& s, const std::string& v) { return parseDuration(v, s.unpostedIdMs, 86400000, 3650) && s.unpostedIdMs > 0; }},
        {"--idempotency-hours", "BRIMFROST_LEADERBOARD_IDEMPOTENCY_HOURS", "hours a post's idempotency key is kept",
         [](const Settings& s) { return std::to_string(s.idempotencyKeyMs / 3600000); },
         [](Settings& s, const std::string& v) { return parseDuration(v, s.idempotencyKeyMs, 3600000, 720) && s.idempotencyKeyMs > 0; }},
        {"--io-timeout", "BRIMFROST_LEADERBOARD_IO_TIMEOUT_MS", "milliseconds to read or write one request",
         [](const Settings& s) { return std::to_string(s.ioTimeoutMs); },
         [](Settings& s, const std::string& v) { return parseNumber<int64_t>(v, s.ioTimeoutMs, 1, 3600000); }},
        milliseconds("--header-timeout", "BRIMFROST_LEADERBOARD_HEADER_TIMEOUT_MS",
                     "milliseconds for a request's headers (also the keep-alive idle time)", &Settings::headerTimeoutMs),
        milliseconds("--request-deadline", "BRIMFROST_LEADERBOARD_REQUEST_DEADLINE_MS",
                     "milliseconds to answer a request, else 503", &Settings::requestDeadlineMs),
        {"--threads", "BRIMFROST_LEADERBOARD_THREADS", "event loops of the connections (0: one per usable core)",
         [](const Settings& s) { return std::to_string(s.threads); },
         [](Settings& s, const std::string& v) { return parseNumber(v, s.threads, 0, 1024); }},
        count("--db-connections", "BRIMFROST_LEADERBOARD_DB_CONNECTIONS", "database connections (one thread each)",
              &Settings::dbConnections, 1, 1024),
        count("--db-queue", "BRIMFROST_LEADERBOARD_DB_QUEUE", "database jobs that may wait for a connection",
              &Settings::dbQueue, 1, 1000000),
        milliseconds("--db-timeout", "BRIMFROST_LEADERBOARD_DB_TIMEOUT_MS",
                     "milliseconds a statement may run before it is cut off", &Settings::dbTimeoutMs),
        count("--db-connect-timeout", "BRIMFROST_LEADERBOARD_DB_CONNECT_TIMEOUT_S",
              "seconds to connect to the database (2 at least)", &Settings::dbConnectTimeoutS, 2, 3600),
        milliseconds("--db-probe", "BRIMFROST_LEADERBOARD_DB_PROBE_MS",
                     "milliseconds between health probes; a later answer marks the database away", &Settings::dbProbeMs),
        milliseconds("--board-stale", "BRIMFROST_LEADERBOARD_BOARD_STALE_MS",
                     "milliseconds the last board is served while the database is away", &Settings::boardStaleMs),
        milliseconds("--board-wait", "BRIMFROST_LEADERBOARD_BOARD_WAIT_MS",
                     "milliseconds a reader waits for a board read under way", &Settings::boardWaitMs),
        count("--max-connections", "BRIMFROST_LEADERBOARD_MAX_CONNECTIONS",
              "connections open at once (at most the open-file limit allows)", &Settings::maxConnections, 1, 10000000),
        count("--max-connections-per-address", "BRIMFROST_LEADERBOARD_MAX_CONNECTIONS_PER_ADDRESS",
              "connections open at once from one client address", &Settings::maxConnectionsPerAddress, 1, 10000000),
        milliseconds("--accept-backoff", "BRIMFROST_LEADERBOARD_ACCEPT_BACKOFF_MS",
                     "milliseconds to stop accepting after the open-file limit was hit", &Settings::acceptBackoffMs),
        {"--auth-failure-limit", "BRIMFROST_LEADERBOARD_AUTH_FAILURE_LIMIT",
         "requests with an unknown player id per client address: BURST/SECONDS",
         [](const Settings& s) { return showLimit(s.authFailureLimit); },
         [](Settings& s, const std::string& v) { return parseLimit(v, s.authFailureLimit); }},
        milliseconds("--refusal-delay", "BRIMFROST_LEADERBOARD_REFUSAL_DELAY_MS",
                     "milliseconds before an address past the unknown-id limit gets its 429", &Settings::refusalDelayMs),
        milliseconds("--unknown-id-ttl", "BRIMFROST_LEADERBOARD_UNKNOWN_ID_TTL_MS",
                     "milliseconds an unknown id is refused from memory", &Settings::unknownIdTtlMs),
        {"--tls-cert", "BRIMFROST_LEADERBOARD_TLS_CERT", "TLS certificate chain, PEM (none: plain HTTP, loopback only)",
         [](const Settings& s) { return s.tlsCertFile.empty() ? std::string("none") : s.tlsCertFile; },
         [](Settings& s, const std::string& v) { s.tlsCertFile = v; return true; }},
        {"--tls-key", "BRIMFROST_LEADERBOARD_TLS_KEY", "TLS private key, PEM",
         [](const Settings& s) { return s.tlsKeyFile.empty() ? std::string("none") : s.tlsKeyFile; },
         [](Settings& s, const std::string& v) { s.tlsKeyFile = v; return true; }},
        {"--cors-origins", "BRIMFROST_LEADERBOARD_CORS_ORIGINS",
         "comma-separated origins of web pages that may call the service",
         [](const Settings& s) { return s.corsOrigins.empty() ? std::string("none") : join(s.corsOrigins); },
         [](Settings& s, const std::string& v) { return parseOrigins(v, s.corsOrigins); }},
    };
    return sOptions;
}

} // namespace

std::string Settings::keyFilePath() const
{
    // Worked out when asked for, not while parsing, so --data-dir moves the default key file
    // wherever it stands among the flags. A path given for the key file is used as it is, without
    // the data folder in front.
    return hmacKeyFile.empty() ? dataDir + "/hmac.key" : hmacKeyFile;
}

// `args` must leave out the program name, since a command word is looked for in the first place.
// `environment` ends with a null pointer, or is null for none. When null comes back, `error` holds
// the reason and `action` may already have changed.
std::optional<Settings> parseSettings(const std::vector<std::string>& args, const char* const* environment,
                                      std::string& error, SettingsAction& action)
{
    Settings settings;
    action = SettingsAction::kServe;
    for (const char* const* entry = environment; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (!equals) {
            continue;
        }
        // Cut at the first equals sign, so a value may hold more of them, as a connection string
        // does.
        std::string name(*entry, equals);
        for (const Option& option : options()) {
            // Variables without a row are passed over, unlike unknown flags, because the
            // environment also holds what other programs use. A known variable set to nothing
            // still reaches its setter, so an empty port is an error and does not fall back to the
            // default.
            if (name == option.variable && !option.set(settings, equals + 1)) {
                error = "bad value of " + name;
                return std::nullopt;
            }
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Ends the parse at once: arguments after it are not looked at, but a bad variable or an
        // earlier bad flag has already been reported.
        if (args[i] == "--help" || args[i] == "-h") {
            action = SettingsAction::kHelp;
            return settings;
        }
        if (args[i] == "--print-upsert") {
            action = SettingsAction::kPrintUpsert;
            return settings;
        }
        // Further along, such a word in a flag's place is refused as an unknown flag. The id is
        // stored unchecked and stepped over, so flags may follow it, as in ban ID --port 80.
        if (i == 0 && (args[i] == "ban" || args[i] == "reset-name")) {
            if (args.size() < 2) {
                error = args[i] + " needs the public id of a player";
                return std::nullopt;
            }
            action = args[i] == "ban" ? SettingsAction::kBan : SettingsAction::kResetName;
            settings.operand = args[++i];
            continue;
        }
        std::string flag = args[i];
        std::string value;
        auto equals = flag.find('=');
        // --port=80 and --port 80 give the same result. The split is at the first equals sign, so
        // --database-url=host=db passes on host=db. The value is copied before resize cuts it off
        // the flag.
        if (equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag.resize(equals);
        } else if (i + 1 < args.size()) {
            // The next argument is taken even when it begins with dashes. A flag at the very end
            // keeps an empty value, which the number setters refuse but --board-database-url and
            // --cors-origins accept.
            value = args[++i];
        }
        const Option* found = nullptr;
        for (const Option& option : options()) {
            if (flag == option.flag) {
                found = &option;
            }
        }
        if (!found) {
            error = "unknown flag " + flag;
            return std::nullopt;
        }
        // Runs after the environment has been applied, so a flag beats its variable; of a flag
        // given twice, the later one counts.
        if (!found->set(settings, value)) {
            error = "bad value of " + flag;
            return std::nullopt;
        }
    }
    return settings;
}

std::string settingsHelp()
{
    // A freshly built Settings supplies the printed defaults, so they match what parseSettings
    // starts from. Variables set in the environment do not show here.
    Settings defaults;
    std::string text = "Usage: brimfrost-leaderboard [FLAG VALUE]...\n"
                       "       brimfrost-leaderboard ban|reset-name PUBLIC_ID [FLAG VALUE]...\n"
                       "The daily leaderboard service. Every flag may also come from its variable.\n"
                       "ban and reset-name act on the player a public id of today's or yesterday's tables names:\n"
                       "ban removes its rows and refuses its posts; reset-name gives it a default name for good.\n\n";
    for (const Option& option : options()) {
        text += "  " + std::string(option.flag) + "  (" + option.variable + ")\n      " + option.help +
                "; default: " + option.show(defaults) + "\n";
    }
    // This flag has no row, as it takes no value and has no variable. parseSettings knows it by
    // name, so its help is added by hand.
    return text + "  --print-upsert\n      print the statement that checks and adds a result ($1 day ... $15 medals a "
                  "day) and exit\n";
}

} // namespace leaderboard
