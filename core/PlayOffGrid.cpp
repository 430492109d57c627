#include "core/PlayOffGrid.h"

#include "core/ChampRound.h"
#include "core/Preferences.h"
#include "core/RandomSeed.h"
#include "core/Teams.h"
#include "stage/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

/// One team of a group while it is simulated.
struct TeamData {
    int points;
    int team;
};

constexpr int kGroupSize = 8;
constexpr int kGroupSlots = 16;
// An eight-team round robin: 28 matches, each splitting 3 points.
constexpr int kGroupMatches = 28;
constexpr int kPointValues = 2 * kGroupMatches;

// Used when the stored groups are unusable (a fresh install stores sixteen zeros).
constexpr int kDefaultGroups[kGroupSlots] = {5, 11, 1, 10, 4, 9, 12, 14, 2, 7, 6, 0, 3, 8, 13, 15};

// The number of 2–1 point splits of the group simulated last in this process.
int sTwoOneCount = 0;

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

/// A drawn play-off result: 1–6 goals each, never level.
void drawScores(int& first, int& second)
{
    first = std::rand() % 6 + 1;
    do {
        second = std::rand() % 6 + 1;
    } while (second == first);
}

/// Index of the winner of the pair at `first`, `first + 1`; a level score goes to the second.
int winnerSlot(const int* scores, int first)
{
    return scores[first] > scores[first + 1] ? first : first + 1;
}

/// Puts the user's goals into the user's pair among `pairs` pairs at `teams`/`scores`, in the
/// order of the pair. False when the user is in none of them.
bool enterUserResult(const int* teams, int* scores, int pairs)
{
    const Preferences& p = prefs();
    for (int pair = 0; pair < pairs; ++pair) {
        const int first = 2 * pair;
        if (teams[first] == p.team1) {
            scores[first] = p.team1Goals;
            scores[first + 1] = p.team2Goals;
            return true;
        }
        if (teams[first + 1] == p.team1) {
            scores[first] = p.team2Goals;
            scores[first + 1] = p.team1Goals;
            return true;
        }
    }
    return false;
}

/// Sets "team2" to the partner of the user among `pairs` pairs at `teams`; false when the user
/// is in none of them.
bool findPartner(const int* teams, int pairs)
{
    Preferences& p = prefs();
    for (int slot = 0; slot < 2 * pairs; ++slot) {
        if (teams[slot] == p.team1) {
            p.team2 = teams[slot ^ 1];
            return true;
        }
    }
    return false;
}

/// The qualification opponent: any of slots 0–6 of the user's group other than the user.
void findQualificationOpponent()
{
    Preferences& p = prefs();
    for (int base = 0; base < kGroupSlots; base += kGroupSize) {
        for (int index = 0; index < kGroupSize; ++index) {
            if (p.roundRobinTeam[base + index] != p.team1) {
                continue;
            }
            int drawn = 0;
            do {
                drawn = std::rand();
            } while (drawn % 7 == index);
            p.team2 = p.roundRobinTeam[base + drawn % 7];
            return;
        }
    }
}

} // namespace

int team_data_compare(const void* a, const void* b)
{
    return static_cast<const TeamData*>(b)->points - static_cast<const TeamData*>(a)->points;
}

void PlayOffGrid::createRoundRobinGrid()
{
    for (int& points : prefs().roundRobinTeamScore) {
        points = 0;
    }
    initRoundRobinGrid();
    mixRoundRobinTeams();
}

void PlayOffGrid::initRoundRobinGrid()
{
    // Sixteen different valid ids are a permutation of the catalogue; anything else (a fresh
    // install's zeros, or a damaged store whose ids the screens would index out of range) is
    // replaced by the default layout.
    int* slots = prefs().roundRobinTeam;
    bool seen[kTeamCount] = {};
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        const int team = slots[slot];
        if (!isValidTeam(team) || seen[team]) {
            if (!isValidTeam(team)) {
                stage::logInfo("PlayOffGrid", "group slot %d holds team %d; using the default groups", slot, team);
            }
            std::copy(std::begin(kDefaultGroups), std::end(kDefaultGroups), slots);
            return;
        }
        seen[team] = true;
    }
}

void PlayOffGrid::mixRoundRobinTeams()
{
    RandomSeed::reseed();
    int* slots = prefs().roundRobinTeam;
    for (int i = kGroupSlots - 1; i >= 1; --i) {
        const int j = std::rand() % (i + 1);
        std::swap(slots[i], slots[j]);
    }
}

void PlayOffGrid::simulateRoundRobin()
{
    simulateRoundRobin(1);
    simulateRoundRobin(2);
}

void PlayOffGrid::simulateRoundRobin(int group)
{
    Preferences& p = prefs();
    RandomSeed::reseed();

    const int twoOne = sTwoOneCount != 0 ? 0 : std::rand() % 5;
    sTwoOneCount = twoOne;

    int values[kPointValues];
    for (int match = 0; match < kGroupMatches; ++match) {
        int& first = values[2 * match];
        int& second = values[2 * match + 1];
        if (group == 2) {
            first = match < twoOne ? 2 : 3;
            second = match < twoOne ? 1 : 0;
        } else {
            first = match < kGroupMatches - twoOne ? 0 : 1;
            second = match < kGroupMatches - twoOne ? 3 : 2;
        }
    }
    for (int i = kPointValues - 1; i >= 1; --i) {
        const int j = std::rand() % (i + 1);
        std::swap(values[i], values[j]);
    }

    const int base = group == 2 ? kGroupSize : 0;
    TeamData table[kGroupSize];
    for (int k = 0; k < kGroupSize; ++k) {
        const int start = group == 2 ? 49 - 7 * k : 7 * k;
        int points = 0;
        for (int value = 0; value < 7; ++value) {
            points += values[start + value];
        }
        table[k] = {points, p.roundRobinTeam[base + k]};
    }
    std::qsort(table, kGroupSize, sizeof(TeamData), team_data_compare);

    // The user's own match decides its half of the table; points stay with the positions.
    for (int position = 0; position < kGroupSize; ++position) {
        if (table[position].team != p.team1) {
            continue;
        }
        const bool won = p.team1Goals > p.team2Goals;
        if (won && position >= 4) {
            std::swap(table[position].team, table[std::rand() % 3].team);
        } else if (!won && position <= 3) {
            std::swap(table[position].team, table[4 + std::rand() % 3].team);
        }
        break;
    }

    for (int k = 0; k < kGroupSize; ++k) {
        p.roundRobinTeam[base + k] = table[k].team;
        p.roundRobinTeamScore[base + k] = table[k].points;
    }
}

bool PlayOffGrid::isTeam1OneOfTheBest8Teams()
{
    const Preferences& p = prefs();
    for (int index = 0; index < 4; ++index) {
        if (p.roundRobinTeam[index] == p.team1 || p.roundRobinTeam[kGroupSize + index] == p.team1) {
            return true;
        }
    }
    return false;
}

void PlayOffGrid::createPlayOffGrid()
{
    Preferences& p = prefs();
    const int* groups = p.roundRobinTeam;
    // A1–B4, B1–A4, A2–B3, A3–B2.
    const int seeding[8] = {0, 11, 8, 3, 1, 10, 2, 9};
    int* quarter = p.quarterTeam;
    for (int slot = 0; slot < 8; ++slot) {
        quarter[slot] = groups[seeding[slot]];
    }

    // The user's pair always plays as QF1, the user first.
    for (int u = 0; u < 8; ++u) {
        if (quarter[u] != p.team1) {
            continue;
        }
        const int v = u ^ 1;
        const int user = quarter[u];
        const int opponent = quarter[v];
        const int oldFirst = quarter[0];
        const int oldSecond = quarter[1];
        quarter[u] = oldFirst;
        quarter[v] = oldSecond;
        quarter[0] = user;
        quarter[1] = opponent;
        break;
    }

    RandomSeed::reseed();
    for (int pair = 0; pair < 4; ++pair) {
        drawScores(p.quarterTeamScore[2 * pair], p.quarterTeamScore[2 * pair + 1]);
    }
    for (int pair = 0; pair < 2; ++pair) {
        drawScores(p.semiTeamScore[2 * pair], p.semiTeamScore[2 * pair + 1]);
    }
    drawScores(p.finalTeamScore[0], p.finalTeamScore[1]);
    drawScores(p.bronzeTeamScore[0], p.bronzeTeamScore[1]);
}

bool PlayOffGrid::updateScoresInPlayoffGrid()
{
    Preferences& p = prefs();
    switch (p.champRound) {
    case kChampRoundQuarterfinal: {
        const bool found = enterUserResult(p.quarterTeam, p.quarterTeamScore, 4);
        for (int k = 0; k < 4; ++k) {
            p.semiTeam[k] = p.quarterTeam[winnerSlot(p.quarterTeamScore, 2 * k)];
        }
        return found;
    }
    case kChampRoundSemifinal: {
        const bool found = enterUserResult(p.semiTeam, p.semiTeamScore, 2);
        for (int k = 0; k < 2; ++k) {
            const int winner = winnerSlot(p.semiTeamScore, 2 * k);
            p.finalTeam[k] = p.semiTeam[winner];
            p.bronzeTeam[k] = p.semiTeam[winner ^ 1];
        }
        return found;
    }
    case kChampRoundFinal:
        return enterUserResult(p.finalTeam, p.finalTeamScore, 1);
    case kChampRoundBronze:
        return enterUserResult(p.bronzeTeam, p.bronzeTeamScore, 1);
    default:
        return true;
    }
}

bool PlayOffGrid::findOpponentInPlayOffGrid()
{
    Preferences& p = prefs();
    switch (p.champRound) {
    case kChampRoundQualification:
        RandomSeed::reseed();
        findQualificationOpponent();
        return true;
    case kChampRoundQuarterfinal:
        return findPartner(p.quarterTeam, 4);
    case kChampRoundSemifinal:
        return findPartner(p.semiTeam, 2);
    case kChampRoundFinal:
        return findPartner(p.finalTeam, 1);
    case kChampRoundBronze:
        return findPartner(p.bronzeTeam, 1);
    default:
        return true;
    }
}
