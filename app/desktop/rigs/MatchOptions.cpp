/*
 * Reads the match options from the command line one at a time into a MatchOptions. Plain flags are
 * settled first, then names that belong to others are turned away with 0, and only then is a value
 * demanded, so the caller can offer the same argument to another parser. Each value is checked as
 * it is read, and a bad one gives -1 with a message that quotes it.
 */
#include "app/desktop/rigs/MatchOptions.h"

#include "app/desktop/text/NumberText.h"
#include "core/Teams.h"

#include <cstdlib>
#include <cstring>

namespace desktop {

namespace {

constexpr int kMostMatches = 100000;

// Finds a team's index by an exact, case-sensitive match, so "can" does not find "CAN"; -1 when no
// code fits.
int teamByCode(const std::string& code)
{
    for (int team = 0; team < kTeamCount; ++team) {
        if (code == kTeamCodes[team]) {
            return team;
        }
    }
    return -1;
}

bool skillLevel(const std::string& text, float& out)
{
    for (const NamedSkill& skill : kNamedSkills) {
        if (text == skill.name) {
            out = skill.level;
            return true;
        }
    }
    // strtof leaves `end` at the first character it could not use, so "0.5x" is refused because
    // `end` stops at the x. Empty text would also leave `end` on the terminator, hence the
    // separate test. A NaN fails both range comparisons. `out` may be changed even when the result
    // is false.
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0' && out >= 0 && out <= 1;
}

} // namespace

int parseMatchOption(const std::vector<std::string>& arguments, std::size_t& i, MatchOptions& options,
                     std::string& error)
{
    const std::string& option = arguments[i];
    if (option == "--match") {
        options.enabled = true;
        return 1;
    }
    if (option == "--autoplay") {
        options.autoplay = true;
        return 1;
    }
    // Any name let through here needs its own branch below, because the last else takes whatever
    // remains as --skill.
    if (option != "--teams" && option != "--round" && option != "--skill" && option != "--matches" &&
        option != "--challenge") {
        return 0;
    }
    if (i + 1 >= arguments.size()) {
        error = option + " needs a value";
        return -1;
    }
    // Moves i onto the value, so the caller's own step to the next argument passes both. This
    // happens only once the value is known to exist.
    const std::string& text = arguments[++i];
    if (option == "--teams") {
        const std::size_t dash = text.find('-');
        // Splits at the first dash: "CAN-FIN" gives "CAN" and "FIN". Without a dash both become -1
        // and fall into the error below.
        options.team1 = dash == std::string::npos ? -1 : teamByCode(text.substr(0, dash));
        options.team2 = dash == std::string::npos ? -1 : teamByCode(text.substr(dash + 1));
        if (options.team1 < 0 || options.team2 < 0 || options.team1 == options.team2) {
            error = "--teams takes two different team codes such as CAN-FIN, not '" + text + "'";
            return -1;
        }
    } else if (option == "--round") {
        if (!parseInt(text, 1, 5, options.round)) {
            error = "--round takes a championship round from 1 (qualification) to 5 (bronze game), not '" + text + "'";
            return -1;
        }
    } else if (option == "--challenge") {
        int seed = 0;
        // Read as an int, which caps it at 2147483647; the wider field keeps -1 free to mean no
        // challenge.
        if (!parseInt(text, 0, 0x7fffffff, seed)) {
            error = "--challenge takes a seed from 0 to 2147483647, not '" + text + "'";
            return -1;
        }
        options.challengeSeed = seed;
    } else if (option == "--matches") {
        if (!parseInt(text, 1, kMostMatches, options.matches)) {
            error = "--matches takes a number of matches from 1 up, not '" + text + "'";
            return -1;
        }
    } else {
        float level = 0;
        if (!skillLevel(text, level)) {
            error = "--skill takes weak, average, good or a level from 0 to 1, not '" + text + "'";
            return -1;
        }
        // Appended, so repeated options keep their order, which is the order the matches take them
        // in.
        options.skills.push_back(level);
    }
    return 1;
}

const char* matchUsageText()
{
    return "  --match                 play matches from the match scene, period after period, on\n"
           "                          a fresh match record (scratch settings); headless, print\n"
           "                          each result and both sides' statistics on one line\n"
           "  --teams CAN-FIN         the user's team and the opponent (default: drawn)\n"
           "  --round N               the round, 1 qualification .. 5 bronze (default: each in turn)\n"
           "  --matches N             how many matches (default 1)\n"
           "  --autoplay              the autoplayer plays the user's side\n"
           "  --skill S               its skill: weak, average, good or 0..1; repeatable\n"
           "                          (default: the three in turn, with their rates at the end)\n"
           "  --challenge SEED        play them as the day's challenge of this seed, printing each\n"
           "                          pass, shot and rebound of the puck with its frame\n";
}

} // namespace desktop
