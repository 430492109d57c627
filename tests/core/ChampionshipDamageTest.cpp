/*
 * Checks that a championship reached by playing counts as undamaged at each stop, and that one
 * whose record contradicts itself is recognised and ended. The tests play results through first
 * and then alter the record, so the expected reason can be traced to that change.
 * championshipDamage answers with a text, empty when nothing is wrong, and endDamagedChampionship
 * acts on the same judgement by setting champOver.
 */
#include "core/ChampionshipDamage.h"

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayedChampionship.h"

#include <algorithm>
#include <functional>
#include <iterator>

using ChampionshipDamageTest = GameTest;

namespace {

/// A team that none of `slots` holds.
template <std::size_t N>
int teamOutside(const int (&slots)[N])
{
    // Tries 0, 1, 2 and so on: slots holding 0, 1 and 3 give 2. N slots can block at most N
    // numbers, so for the eight quarter-final slots the result is at most 8, still an existing
    // team.
    int team = 0;
    while (std::find(std::begin(slots), std::end(slots), team) != std::end(slots)) {
        ++team;
    }
    return team;
}

} // namespace

TEST_F(ChampionshipDamageTest, EveryMomentOfAPlayedChampionshipCanBeContinued)
{
    using playedchampionship::playTo;
    // Each road lists the user's play-off results in order, quarter-final first: {4, 2}, {1, 2},
    // {3, 0} wins the quarter-final, loses the semi-final and wins the game for bronze.
    const std::vector<std::vector<std::pair<int, int>>> roads = {
        {{4, 2}}, {{4, 2}, {3, 1}}, {{4, 2}, {1, 2}}, {{4, 2}, {3, 1}, {2, 1}}, {{4, 2}, {1, 2}, {3, 0}}};
    for (const auto& road : roads) {
        prefs().resetToInitialValues();
        playTo(road);
        if (!prefs().champOver) {
            EXPECT_EQ(championshipDamage(prefs()), "") << "after " << road.size() << " play-off matches";
        }
        playedchampionship::enterNextRound();
        // Asked again because entering the next round rewrites the record, and a finished
        // championship is not one to continue.
        if (!prefs().champOver) {
            EXPECT_EQ(championshipDamage(prefs()), "") << "entering the round after " << road.size();
        }
    }
    for (const playedchampionship::LostRound& lost : playedchampionship::kLostRounds) {
        prefs().resetToInitialValues();
        playTo(lost.results);
        // A lost semi-final still leads on to the game for bronze; the replay is tried for the
        // other lost rounds.
        if (lost.round != kChampRoundSemifinal) {
            GameEngine::getInstance()->rewardCoinsReplay();
            EXPECT_EQ(championshipDamage(prefs()), "") << lost.what << ", replay paid";
        }
    }
}

TEST_F(ChampionshipDamageTest, ADamagedChampionshipIsEndedAndASoundOneKept)
{
    struct Case {
        const char* what;
        std::function<void(Preferences&)> damage;
        const char* why; // "" for none
    };
    // Each change is meant to break one rule alone. The user's quarter-final slot, for instance,
    // gets a team from outside the bracket, so that no duplicate is there to be reported instead.
    const Case cases[] = {
        {"nothing", [](Preferences&) {}, ""},
        {"no round", [](Preferences& p) { p.champRound = 0; }, "no round is being played"},
        {"the opponent is the user", [](Preferences& p) { p.team2 = p.team1; }, "the match's teams are not two teams"},
        {"a team twice in the groups", [](Preferences& p) { p.roundRobinTeam[4] = p.roundRobinTeam[5]; },
         "the groups name a team twice or one that does not exist"},
        {"the user missing from the quarter-finals",
         [](Preferences& p) { *std::find(std::begin(p.quarterTeam), std::end(p.quarterTeam), p.team1) = teamOutside(p.quarterTeam); },
         "the quarter-finals lack the user's team"},
        {"a semi-finalist from nowhere", [](Preferences& p) { p.semiTeam[3] = teamOutside(p.quarterTeam); },
         "the semi-finals hold a team that did not play the round before"},
        {"a team that does not exist", [](Preferences& p) { p.quarterTeam[6] = 40; },
         "the quarter-finals name a team twice or one that does not exist"},
    };
    for (const Case& c : cases) {
        prefs().resetToInitialValues();
        playedchampionship::playTo({{4, 2}});
        playedchampionship::enterNextRound();
        ASSERT_FALSE(prefs().champOver);
        c.damage(prefs());
        EXPECT_EQ(championshipDamage(prefs()), c.why) << c.what;
        endDamagedChampionship();
        // champOver must be set exactly when a reason was expected; the first case, which changes
        // nothing, proves that a sound championship goes on.
        EXPECT_EQ(prefs().champOver, *c.why != '\0') << c.what;
    }
}

TEST_F(ChampionshipDamageTest, APlayedMedalGameOrLostQuarterFinalLeftInProgressIsOver)
{
    prefs().resetToInitialValues();
    playedchampionship::playTo({{4, 2}, {3, 1}, {2, 1}});
    // Playing the last match had ended the championship, so the flag is cleared by hand to leave a
    // finished one looking as if it were in progress.
    prefs().champOver = false;
    EXPECT_EQ(championshipDamage(prefs()), "its medal game is already played");
    prefs().resetToInitialValues();
    playedchampionship::playTo({{1, 3}});
    prefs().champOver = false;
    EXPECT_EQ(championshipDamage(prefs()), "its quarter-final is already lost");
}
