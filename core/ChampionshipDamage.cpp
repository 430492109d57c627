/*
 * Checks a saved championship record and ends the championship when a check fails. The round and
 * the match's two teams come first, then each bracket stage reached, whose teams must come from
 * the stage before it, and last whether the round is already decided. The first fault found is the
 * one reported, and endDamagedChampionship() logs it before setting champOver in the shared
 * record.
 */
#include "core/ChampionshipDamage.h"

#include "core/ChampRound.h"
#include "core/Preferences.h"
#include "core/Teams.h"
#include "stage/base/Log.h"

#include <algorithm>
#include <span>

namespace {

/// "" when `slots` hold distinct teams, the user's (a valid team) among them, each also in
/// `earlier` when that is given; else what is wrong with the slots called `name`.
std::string slotDamage(const char* name, std::span<const int> slots, int userTeam, std::span<const int> earlier = {})
{
    bool seen[kTeamCount] = {};
    for (int team : slots) {
        // The validity test must stay first, since team indexes seen and a bad number would read
        // outside the array.
        if (!isValidTeam(team) || seen[team]) {
            return std::string(name) + " name a team twice or one that does not exist";
        }
        seen[team] = true;
        if (!earlier.empty() && std::find(earlier.begin(), earlier.end(), team) == earlier.end()) {
            return std::string(name) + " hold a team that did not play the round before";
        }
    }
    // userTeam indexes seen unchecked here, so the caller tests team1 first.
    return seen[userTeam] ? "" : std::string(name) + " lack the user's team";
}

} // namespace

std::string championshipDamage(const Preferences& p)
{
    if (p.champRound < kChampRoundQualification || p.champRound > kChampRoundBronze) {
        return "no round is being played";
    }
    if (!isValidTeam(p.team1) || !isValidTeam(p.team2) || p.team1 == p.team2) {
        return "the match's teams are not two teams";
    }
    std::string damage = slotDamage("the groups", p.roundRobinTeam, p.team1);
    if (damage.empty() && p.champRound >= kChampRoundQuarterfinal) {
        damage = slotDamage("the quarter-finals", p.quarterTeam, p.team1, p.roundRobinTeam);
    }
    if (damage.empty() && p.champRound >= kChampRoundSemifinal) {
        damage = slotDamage("the semi-finals", p.semiTeam, p.team1, p.quarterTeam);
    }
    if (damage.empty() && p.champRound == kChampRoundFinal) {
        damage = slotDamage("the final's pair", p.finalTeam, p.team1, p.semiTeam);
    }
    if (damage.empty() && p.champRound == kChampRoundBronze) {
        damage = slotDamage("the bronze game's pair", p.bronzeTeam, p.team1, p.semiTeam);
    }
    if (!damage.empty()) {
        return damage;
    }
    // GameEngine sets matchRound to champRound once a match's result is processed, and to 0 when a
    // match starts.
    const bool processed = p.matchRound == p.champRound;
    if (processed && (p.champRound == kChampRoundFinal || p.champRound == kChampRoundBronze)) {
        return "its medal game is already played";
    }
    // A lost semi-final is no end, since it leads to the bronze game.
    if (processed && p.champRound == kChampRoundQuarterfinal && p.team1Goals < p.team2Goals) {
        return "its quarter-final is already lost";
    }
    return "";
}

void endDamagedChampionship()
{
    Preferences& p = *Preferences::sharedPreferences();
    if (p.champOver) {
        return;
    }
    if (const std::string why = championshipDamage(p); !why.empty()) {
        stage::logInfo("GameEngine", "the championship in progress cannot be continued (%s); it is ended", why.c_str());
        p.champOver = true;
    }
}
