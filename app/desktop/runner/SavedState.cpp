/*
 * Reads lines of KEY = VALUE into typed entries and writes such entries to the settings store.
 * parseLine cuts a line into key and value, and the spelling of the value decides the type held in
 * the variant. That type later picks the setter in applySavedState. Entries keep the order of the
 * text and repeated keys are not merged, so the later one wins by being set last.
 */
#include "app/desktop/runner/SavedState.h"

#include "app/desktop/text/TextLines.h"

#include "stage/io/UserDefault.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace desktop {

namespace {

// Plain ranges give the same answer in any locale and also accept negative char values, which
// isalnum must not be given.
bool isKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A quoted text starting at `at` (the opening quote); `at` ends past the closing quote.
bool parseQuoted(const std::string& line, std::size_t& at, std::string& out, std::string& reason)
{
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\') {
            // The length is tested first, so a backslash at the very end of the line is refused
            // without looking past it.
            if (at + 1 >= line.size() || (line[at + 1] != '"' && line[at + 1] != '\\')) {
                reason = "inside a text only \\\" and \\\\ may follow a backslash";
                return false;
            }
            // Steps onto the escaped character, so an escaped quote is added to the text instead
            // of closing it.
            c = line[++at];
        }
        out += c;
    }
    reason = "the text has no closing quote";
    return false;
}

// "120" becomes an int, while "600.0" and "1e3" become floats because of the point or the
// exponent. Words such as "inf" hold neither, go to the integer branch and are refused there.
bool parseBare(const std::string& word, StateEntry& entry, std::string& reason)
{
    if (word == "true" || word == "false") {
        entry.value = word == "true";
        return true;
    }
    // strtoll and strtod set errno on a range error but do not clear it, so an old value would
    // look like a failure.
    errno = 0;
    char* end = nullptr;
    if (word.find_first_of(".eE") == std::string::npos) {
        long long whole = std::strtoll(word.c_str(), &end, 10);
        if (!word.empty() && *end == '\0') {
            // long long is wider than int: "3000000000" converts without an error but is above
            // INT_MAX.
            if (errno != 0 || whole < INT_MIN || whole > INT_MAX) {
                reason = "'" + word + "' does not fit an integer";
                return false;
            }
            entry.value = int(whole);
            return true;
        }
    } else {
        double number = std::strtod(word.c_str(), &end);
        if (!word.empty() && *end == '\0') {
            // "1e39" is a finite double yet lies beyond FLT_MAX, about 3.4e38, so it must be
            // stopped before the cast to float.
            if (errno != 0 || !std::isfinite(number) || std::fabs(number) > FLT_MAX) {
                reason = "'" + word + "' is not a finite float";
                return false;
            }
            entry.value = float(number);
            return true;
        }
    }
    reason = "'" + word + "' is not a number, true, false or a text in double quotes";
    return false;
}

bool parseLine(const std::string& line, StateEntry& entry, std::string& reason)
{
    // The line must hold something other than spaces and tabs; otherwise `at` is npos and the
    // substr below throws.
    std::size_t at = line.find_first_not_of(" \t");
    std::size_t keyEnd = at;
    while (keyEnd < line.size() && isKeyCharacter(line[keyEnd])) {
        ++keyEnd;
    }
    entry.key = line.substr(at, keyEnd - at);
    at = line.find_first_not_of(" \t", keyEnd);
    if (entry.key.empty() || at == std::string::npos || line[at] != '=') {
        reason = "use KEY = VALUE, with a key of letters, digits and _";
        return false;
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos) {
        reason = "the key " + entry.key + " has no value";
        return false;
    }
    if (line[at] == '"') {
        std::string text;
        if (!parseQuoted(line, at, text, reason)) {
            return false;
        }
        entry.value = text;
    } else {
        // A # ends a bare word even without a space, so "120#note" gives 120. When the word runs
        // to the end of the line, `end` is npos: substr stops at the end, and the search for more
        // text finds nothing.
        std::size_t end = line.find_first_of(" \t#", at);
        if (!parseBare(line.substr(at, end - at), entry, reason)) {
            return false;
        }
        at = end;
    }
    at = line.find_first_not_of(" \t", at);
    if (at != std::string::npos && line[at] != '#') {
        reason = "more after the value of " + entry.key;
        return false;
    }
    return true;
}

} // namespace

bool parseSavedState(const std::string& text, std::vector<StateEntry>& entries, std::string& error)
{
    entries.clear();
    bool parsed = parseLines(
        text,
        [&](std::string& line, std::string& reason) {
            StateEntry entry;
            if (!parseLine(line, entry, reason)) {
                return false;
            }
            entries.push_back(std::move(entry));
            return true;
        },
        error);
    if (!parsed) {
        // Drops the entries read before the bad line, so that half a state cannot be applied.
        entries.clear();
    }
    return parsed;
}

void applySavedState(const std::vector<StateEntry>& entries, stage::UserDefault& store)
{
    for (const StateEntry& entry : entries) {
        const char* key = entry.key.c_str();
        std::visit(
            [&](const auto& value) {
                using Type = std::decay_t<decltype(value)>;
                // Resolved at compile time for each type of the variant. A type added there would
                // reach the string setter in the last branch unless it gets a branch of its own.
                if constexpr (std::is_same_v<Type, int>) {
                    store.setIntegerForKey(key, value);
                } else if constexpr (std::is_same_v<Type, float>) {
                    store.setFloatForKey(key, value);
                } else if constexpr (std::is_same_v<Type, bool>) {
                    store.setBoolForKey(key, value);
                } else {
                    store.setStringForKey(key, value);
                }
            },
            entry.value);
    }
    store.flush();
}

} // namespace desktop
