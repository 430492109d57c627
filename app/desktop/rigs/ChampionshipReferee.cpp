/*
 * Watches the saved record while championships are played and holds it to the game's rules: the
 * totals may change only by the worth of a processed match, and the bracket must follow from the
 * results. observe() compares the record with the snapshot its previous call left, so it has to
 * run often enough to see matchRound at 0 between two matches. A newly processed match goes to
 * checkProcessing, which judges its worth and then the bracket; a change of round also has the
 * bracket judged. The first failure is kept in mFailure and ends the judging.
 */
#include "app/desktop/rigs/ChampionshipReferee.h"

#include "core/ChampRound.h"
#include "core/Preferences.h"
#include "core/Teams.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

namespace desktop {

namespace {

const Preferences& record()
{
    return *Preferences::sharedPreferences();
}

// True when the teams are all different and each lies in 0 to kTeamCount - 1. The set is sorted,
// so its two ends are enough for the range. `count` must be above zero, as the ends of an empty
// set cannot be read.
bool distinct(const int* teams, int count)
{
    std::set<int> seen(teams, teams + count);
    return int(seen.size()) == count && *seen.begin() >= 0 && *seen.rbegin() < kTeamCount;
}

// Slots `first` and `first + 1` are one pair. With teams 2 and 9 at 2 - 3 the winner is 9. A level
// score goes to the second slot here and in loser(), so the two always name opposite sides.
int winner(const int* teams, const int* scores, int first)
{
    return scores[first] > scores[first + 1] ? teams[first] : teams[first + 1];
}

int loser(const int* teams, const int* scores, int first)
{
    return scores[first] > scores[first + 1] ? teams[first + 1] : teams[first];
}

// The smaller team comes first, so 11 against 2 and 2 against 11 compare equal in a set.
std::pair<int, int> unordered(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

// The slot of `team` among the first `count` slots, or -1.
int slotOf(int team, const int* teams, int count)
{
    for (int slot = 0; slot < count; ++slot) {
        if (teams[slot] == team) {
            return slot;
        }
    }
    return -1;
}

const char* roundName(int round)
{
    switch (round) {
    case kChampRoundQualification:
        return "qualification";
    case kChampRoundQuarterfinal:
        return "quarter-final";
    case kChampRoundSemifinal:
        return "semi-final";
    case kChampRoundFinal:
        return "final";
    case kChampRoundBronze:
        return "bronze game";
    // Reached by a bad round too: checkProcessing prints the name before it tests the range.
    default:
        return "no round";
    }
}

// The group draw as sixteen hex digits: it tells one championship from another across runs.
std::string drawSignature()
{
    std::string signature;
    for (int team : record().roundRobinTeam) {
        signature += "0123456789abcdef"[team & 15];
    }
    return signature;
}

} // namespace

ChampionshipReferee::Totals ChampionshipReferee::totalsNow()
{
    const Preferences& p = record();
    return Totals{p.userTotalScoreBeginner, p.gold, p.silver, p.bronze, p.userShutoutGames};
}

// Keeps the first reason, since later ones may only follow from it. The constant false lets a
// caller fail and return in one statement.
bool ChampionshipReferee::fail(const std::string& reason)
{
    if (mFailure.empty()) {
        mFailure = reason;
    }
    return false;
}

bool ChampionshipReferee::observe()
{
    if (!mFailure.empty()) {
        return false;
    }
    const Preferences& p = record();
    // Stands before the return for a match apart, so the balances are judged during such a match
    // as well.
    if (p.coins < 0 || p.stick < 0 || p.pads < 0) {
        return fail("coins " + std::to_string(p.coins) + ", stick " + std::to_string(p.stick) + ", pads " +
                    std::to_string(p.pads) + ": below zero");
    }
    // A match apart from the championship (the day's challenge) plays on the record's match
    // fields: the championship is judged once it is back, as if nothing had happened between.
    if (Preferences::isMatchApart()) {
        return true;
    }
    if (!mStarted) {
        // The first call takes the record as it finds it for a baseline. Nothing differs from it
        // yet, so the comparisons below pass and the bracket waits for a later change.
        mStarted = true;
        mTotals = totalsNow();
        mMatchRound = p.matchRound;
        mChampRound = p.champRound;
        mOver = p.champOver;
        std::cout << "record: score " << mTotals.score << " gold " << mTotals.gold << " silver " << mTotals.silver
                  << " bronze " << mTotals.bronze << " shutouts " << mTotals.shutouts << " coins " << p.coins
                  << " round " << p.champRound << " processed " << p.matchRound << " over " << p.champOver
                  << std::endl;
        // -1 marks a round with no result seen, which checkBracket then leaves uncompared.
        for (auto& played : mPlayed) {
            played[0] = played[1] = -1;
        }
    }
    // The old values are set aside before the members are overwritten; every judgement below
    // compares these with the record as it is now.
    const Totals before = mTotals;
    const int matchRoundBefore = mMatchRound;
    mTotals = totalsNow();
    mMatchRound = p.matchRound;
    // A championship begins with its qualification match, which opens it for continuing.
    const bool begun = mOver && !p.champOver;
    mOver = p.champOver;
    if (begun) {
        ++mChampionship;
        mMatchInChampionship = 0;
        for (auto& played : mPlayed) {
            played[0] = played[1] = -1;
        }
        std::cout << "championship " << mChampionship << ": " << getTeamCode(p.team1) << std::endl;
    }
    const bool roundChanged = p.champRound != mChampRound;
    mChampRound = p.champRound;
    // A matchRound of 0 means the match is not yet processed, so a step from 0 to a round is the
    // one moment when totals may change.
    if (matchRoundBefore == 0 && p.matchRound != 0) {
        if (!checkProcessing(before)) {
            return false;
        }
    } else if (!(mTotals == before)) {
        return fail("the totals changed outside the processing of a match (score " + std::to_string(before.score) +
                    " → " + std::to_string(mTotals.score) + ", medals " + std::to_string(before.gold) + "/" +
                    std::to_string(before.silver) + "/" + std::to_string(before.bronze) + " → " +
                    std::to_string(mTotals.gold) + "/" + std::to_string(mTotals.silver) + "/" +
                    std::to_string(mTotals.bronze) + ")");
    } else if (matchRoundBefore != 0 && p.matchRound != 0 && matchRoundBefore != p.matchRound) {
        // Going from one round straight to another means no 0 was seen between them, as starting a
        // match would have left.
        return fail("a match was processed without being started (processed round " +
                    std::to_string(matchRoundBefore) + " → " + std::to_string(p.matchRound) + ")");
    }
    return !roundChanged || checkBracket();
}

bool ChampionshipReferee::checkProcessing(const Totals& before)
{
    const Preferences& p = record();
    ++mMatchInChampionship;
    const int round = p.matchRound;
    const bool won = p.team1Goals > p.team2Goals;
    // The worth is worked out afresh from the match: a final won 4 - 0 adds 40 to the score, one
    // gold and one shutout, each comparison counting as 0 or 1. A lost final adds a silver, any
    // other defeat nothing.
    Totals expected = before;
    if (won) {
        expected.score += (p.team1Goals - p.team2Goals) * 10;
        expected.gold += round == kChampRoundFinal;
        expected.bronze += round == kChampRoundBronze;
        expected.shutouts += p.team2Goals == 0;
    } else {
        expected.silver += round == kChampRoundFinal;
    }
    // Printed ahead of the checks, so the log shows the match that a failure is about.
    std::cout << "championship " << mChampionship << " match " << mMatchInChampionship << " " << roundName(round)
              << ": " << getTeamCode(p.team1) << " " << p.team1Goals << " - " << p.team2Goals << " "
              << getTeamCode(p.team2) << (p.periodNum >= 4 ? " (overtime)" : "") << " coins " << p.coins << " draw "
              << drawSignature() << std::endl;
    // This also keeps `round` within the rounds before it serves as an index into mPlayed.
    if (round != p.champRound || round < kChampRoundQualification || round > kChampRoundBronze) {
        return fail("the match of round " + std::to_string(p.champRound) + " was processed as round " +
                    std::to_string(round));
    }
    if (p.team1Goals == p.team2Goals || p.periodNum < 3) {
        return fail("an undecided match was processed");
    }
    if (!(mTotals == expected)) {
        return fail("the totals changed by more or less than the match's worth (score " +
                    std::to_string(before.score) + " → " + std::to_string(mTotals.score) + ", expected " +
                    std::to_string(expected.score) + "; medals " + std::to_string(mTotals.gold) + "/" +
                    std::to_string(mTotals.silver) + "/" + std::to_string(mTotals.bronze) + ", expected " +
                    std::to_string(expected.gold) + "/" + std::to_string(expected.silver) + "/" +
                    std::to_string(expected.bronze) + ")");
    }
    // Stored before checkBracket runs, because the bracket is compared with these goals.
    mPlayed[round][0] = p.team1Goals;
    mPlayed[round][1] = p.team2Goals;
    if (!checkBracket()) {
        return false;
    }
    if (p.champOver) {
        printOutcome();
    }
    return true;
}

void ChampionshipReferee::printOutcome()
{
    const Preferences& p = record();
    const bool won = p.team1Goals > p.team2Goals;
    std::string outcome;
    switch (p.matchRound) {
    case kChampRoundFinal:
        outcome = won ? "gold" : "silver";
        break;
    case kChampRoundBronze:
        outcome = won ? "bronze" : "fourth place";
        break;
    case kChampRoundQualification:
        outcome = "out in the qualification";
        break;
    default:
        outcome = std::string("out in the ") + roundName(p.matchRound);
        break;
    }
    // Counted only once the match and the bracket have both passed.
    ++mFinished;
    std::cout << "championship " << mChampionship << " over: " << getTeamCode(p.team1) << " " << outcome << std::endl;
}

// Works forward through the stages and stops with true at the first one not drawn yet. Each stage
// is derived from the one before, which has already been checked by then.
bool ChampionshipReferee::checkBracket()
{
    const Preferences& p = record();
    const int round = p.champRound;
    if (round < kChampRoundQualification || round > kChampRoundBronze) {
        return true;
    }
    if (!distinct(p.roundRobinTeam, 16) || slotOf(p.team1, p.roundRobinTeam, 16) < 0) {
        return fail("the groups do not hold sixteen teams once each, the user's among them");
    }
    // The round may still read qualification after its match is processed, and the group points
    // are judged from that point on.
    const bool groupsPlayed = round >= kChampRoundQuarterfinal || p.matchRound == kChampRoundQualification;
    for (int slot = 0; groupsPlayed && slot < 16; ++slot) {
        // Slots 0 to 7 are one group and 8 to 15 the other. Slot 7 is skipped because slot 8
        // belongs to the other group, and slot 15 because nothing follows it. Equal points pass.
        if (slot % 8 != 7 && p.roundRobinTeamScore[slot] < p.roundRobinTeamScore[slot + 1]) {
            return fail("group slot " + std::to_string(slot) + " has fewer points than the slot below it");
        }
    }
    if (round < kChampRoundQuarterfinal) {
        return true;
    }
    // Places count from 0 within a group and the second group starts at 8, so g[11] is B4 and g[8]
    // is B1.
    const int* g = p.roundRobinTeam;
    // A1–B4, B1–A4, A2–B3, A3–B2, the user's pair moved to the first.
    const std::set<std::pair<int, int>> seeded = {unordered(g[0], g[11]), unordered(g[8], g[3]),
                                                  unordered(g[1], g[10]), unordered(g[2], g[9])};
    std::set<std::pair<int, int>> quarters;
    for (int pair = 0; pair < 4; ++pair) {
        quarters.insert(unordered(p.quarterTeam[2 * pair], p.quarterTeam[2 * pair + 1]));
    }
    // Comparing sets ignores the order of the pairs and of the sides within them; only the user's
    // place in slot 0 is fixed.
    if (!distinct(p.quarterTeam, 8) || quarters != seeded || p.quarterTeam[0] != p.team1) {
        return fail("the quarter-final pairs are not those of the group places, with the user first");
    }
    std::ostringstream played;
    // Compares the user's score in the bracket with the one seen when the match was processed. A
    // mismatch is described in `played` for the caller to report; a user absent from the round
    // reads as -1 - -1 and so fails.
    auto userResult = [&](int r, const int* teams, const int* scores, int count) {
        if (mPlayed[r][0] < 0) {
            return true;
        }
        const int slot = slotOf(p.team1, teams, count);
        const int mine = slot < 0 ? -1 : scores[slot];
        // Flipping the lowest bit gives the other slot of the pair: 4 becomes 5, and 5 becomes 4.
        const int theirs = slot < 0 ? -1 : scores[slot ^ 1];
        if (mine == mPlayed[r][0] && theirs == mPlayed[r][1]) {
            return true;
        }
        played << "the user's " << roundName(r) << " reads " << mine << " - " << theirs << " in the bracket, played "
               << mPlayed[r][0] << " - " << mPlayed[r][1];
        return false;
    };
    if (!userResult(kChampRoundQuarterfinal, p.quarterTeam, p.quarterTeamScore, 8)) {
        return fail(played.str());
    }
    // The semi-finals count as drawn as soon as the quarter-final is processed, even if the round
    // has not moved on.
    const bool semisDrawn = round >= kChampRoundSemifinal || p.matchRound == kChampRoundQuarterfinal;
    if (!semisDrawn) {
        return true;
    }
    for (int slot = 0; slot < 4; ++slot) {
        // Slot 3, for example, must hold the winner of quarter-final slots 6 and 7.
        if (p.semiTeam[slot] != winner(p.quarterTeam, p.quarterTeamScore, 2 * slot)) {
            return fail("semi-final slot " + std::to_string(slot) + " is not the winner of its quarter-final");
        }
    }
    if (!distinct(p.semiTeam, 4) || !userResult(kChampRoundSemifinal, p.semiTeam, p.semiTeamScore, 4)) {
        // An empty `played` means distinct() failed, since userResult was then not called.
        return fail(played.str().empty() ? "a team twice in the semi-finals" : played.str());
    }
    const bool medalGamesDrawn = round >= kChampRoundFinal || p.matchRound == kChampRoundSemifinal;
    if (!medalGamesDrawn) {
        return true;
    }
    for (int pair = 0; pair < 2; ++pair) {
        // Pair 1 takes semi-final slots 2 and 3: the winner goes to the final, the loser to the
        // same slot of the bronze game.
        if (p.finalTeam[pair] != winner(p.semiTeam, p.semiTeamScore, 2 * pair) ||
            p.bronzeTeam[pair] != loser(p.semiTeam, p.semiTeamScore, 2 * pair)) {
            return fail("the final and the bronze game are not the winners and losers of the semi-finals");
        }
    }
    // Whichever of the two games the user has not played still holds -1 in mPlayed and passes.
    if (!userResult(kChampRoundFinal, p.finalTeam, p.finalTeamScore, 2) ||
        !userResult(kChampRoundBronze, p.bronzeTeam, p.bronzeTeamScore, 2)) {
        return fail(played.str());
    }
    return true;
}

} // namespace desktop
