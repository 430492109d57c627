/*
 * Builds the settings in layers: the defaults, then the environment, then the command line, each
 * overriding the one before. A single option table drives both sources and the help text, so a new
 * option needs only one new entry. The first bad value ends parsing with null and a reason, and
 * the half-filled settings are dropped.
 */
#include "server/src/Settings.h"

#include <charconv>
#include <cstring>
#include <functional>

namespace leaderboard {

namespace {

// One setting with its two names. `show` gives the text printed as the default, and `set` reads a
// value and returns false to refuse it.
struct Option {
    const char* flag;
    const char* variable;
    const char* help;
    std::function<std::string(const Settings&)> show;
    std::function<bool(Settings&, const std::string&)> set;
};

template <typename Number>
bool parseNumber(const std::string& text, Number& out, Number min, Number max)
{
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "80x" and "" fail. For a 16-bit port, 65536 already
    // fails in from_chars as out of range. On failure `out` keeps its old value.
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
    // Filled locally and copied at the end, so a half-valid text such as "3/x" leaves `out`
    // untouched.
    RateLimit limit;
    double seconds = 0;
    std::string interval = text.substr(slash + 1);
    auto [end, ec] = std::from_chars(interval.data(), interval.data() + interval.size(), seconds);
    // The seconds may have a fraction. The range test is written as a negated "inside" so that
    // NaN, which from_chars can read, is refused too.
    if (!parseNumber(text.substr(0, slash), limit.burst, 1, 1000000) || ec != std::errc() ||
        end != interval.data() + interval.size() || !(seconds >= 0 && seconds <= 86400)) {
        return false;
    }
    // "3/20" becomes burst 3 and 20000 ms, and "3/0.5" gives 500 ms. Zero is accepted, and
    // RateLimiter then treats every bucket as full.
    limit.intervalMs = static_cast<int64_t>(seconds * 1000);
    out = limit;
    return true;
}

std::string showLimit(const RateLimit& limit)
{
    std::string seconds = std::to_string(limit.intervalMs / 1000);
    // Whole seconds print without a fraction: 20000 ms shows as "20", but 1500 ms as "1.500000".
    if (limit.intervalMs % 1000) {
        seconds = std::to_string(static_cast<double>(limit.intervalMs) / 1000);
    }
    return std::to_string(limit.burst) + "/" + seconds;
}

const std::vector<Option>& options()
{
    // Built once, on first use. The text setters store the value before they test it for empty,
    // which does no harm because parseSettings gives up its settings on a refusal.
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
        {"--register-limit", "BRIMFROST_LEADERBOARD_REGISTER_LIMIT", "registrations per client address: BURST/SECONDS",
         [](const Settings& s) { return showLimit(s.registerLimit); },
         [](Settings& s, const std::string& v) { return parseLimit(v, s.registerLimit); }},
        {"--io-timeout", "BRIMFROST_LEADERBOARD_IO_TIMEOUT_MS", "milliseconds to read or write one request",
         [](const Settings& s) { return std::to_string(s.ioTimeoutMs); },
         [](Settings& s, const std::string& v) { return parseNumber<int64_t>(v, s.ioTimeoutMs, 1, 3600000); }},
        {"--threads", "BRIMFROST_LEADERBOARD_THREADS", "request threads (each may hold one database connection)",
         [](const Settings& s) { return std::to_string(s.threads); },
         [](Settings& s, const std::string& v) { return parseNumber(v, s.threads, 1, 1024); }},
    };
    return sOptions;
}

} // namespace

std::string Settings::keyFilePath() const
{
    // Worked out at each call rather than stored, so the default path follows the data folder
    // whatever order the flags came in.
    return hmacKeyFile.empty() ? dataDir + "/hmac.key" : hmacKeyFile;
}

std::optional<Settings> parseSettings(const std::vector<std::string>& args, const char* const* environment,
                                      std::string& error, SettingsAction& action)
{
    Settings settings;
    action = SettingsAction::kServe;
    // The array ends with a null pointer, as the process environment does; a null array counts as
    // empty.
    for (const char* const* entry = environment; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (!equals) {
            continue;
        }
        std::string name(*entry, equals);
        for (const Option& option : options()) {
            // A variable that is set but empty is still passed on and refused. Variables that
            // match no option are ignored, unlike unknown flags.
            if (name == option.variable && !option.set(settings, equals + 1)) {
                error = "bad value of " + name;
                return std::nullopt;
            }
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Returns at once, so later arguments go unchecked, but a bad variable has already been
        // reported by then.
        if (args[i] == "--help" || args[i] == "-h") {
            action = SettingsAction::kHelp;
            return settings;
        }
        if (args[i] == "--print-upsert") {
            action = SettingsAction::kPrintUpsert;
            return settings;
        }
        std::string flag = args[i];
        std::string value;
        // Both "--port=80" and "--port 80" work. The split is at the first equals sign, so a
        // connection string may contain more of them.
        auto equals = flag.find('=');
        if (equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag.resize(equals);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, even another flag. A last flag with
            // no value leaves the text empty, which the setters refuse.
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
        // Each value is applied as it is read, so when a flag is repeated the last one wins.
        if (!found->set(settings, value)) {
            error = "bad value of " + flag;
            return std::nullopt;
        }
    }
    return settings;
}

std::string settingsHelp()
{
    // Fresh settings, so the help shows the built-in defaults even when variables or flags have
    // changed them.
    Settings defaults;
    std::string text = "Usage: brimfrost-leaderboard [FLAG VALUE]...\n"
                       "The daily leaderboard service. Every flag may also come from its variable.\n\n";
    for (const Option& option : options()) {
        text += "  " + std::string(option.flag) + "  (" + option.variable + ")\n      " + option.help +
                "; default: " + option.show(defaults) + "\n";
    }
    // This flag takes no value and has no table entry, so its help is added by hand.
    return text + "  --print-upsert\n      print the statement that adds a result ($1 day ... $8 country) and exit\n";
}

} // namespace leaderboard
