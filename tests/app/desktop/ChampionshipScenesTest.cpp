// The runner's championship screens open in states the game itself could have saved: the
// groups, the seeding, every round's pairs and the user's results agree with each other.

#include "app/desktop/catalogue/ChampionshipScenes.h"
#include "app/desktop/runner/SavedState.h"
#include "app/desktop/catalogue/SceneCatalogue.h"
#include "core/ChampRound.h"
#include "core/PlayOffGrid.h"
#include "core/SceneId.h"
#include "stage/io/UserDefault.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <numeric>
#include <set>

using namespace desktop;

namespace {

// Loads saved championship states into the game's record and checks that each one could have grown
// from the one before. load() parses the text of a moment, writes it to the settings store, has
// Preferences::read() fill the record from there and hands back that record. winner() and loser()
// then work out from a pair's scores who must stand in the next round. The last test takes the
// same path with the catalogue's own states and opens each listed screen on top of them.
class ChampionshipScenesTest : public GameTest {
protected:
    /// The record as the game reads the moment's state from its store.
    static const Preferences& load(ChampionshipMoment moment)
    {
        std::vector<StateEntry> entries;
        std::string error;
        // EXPECT, since an ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(parseSavedState(championshipState(moment), entries, error)) << error;
        applySavedState(entries, *stage::UserDefault::getInstance());
        // The record is filled from the store, so this must come after applySavedState() has
        // written the entries.
        Preferences::read();
        return prefs();
    }
    // Both arguments point at the first of two neighbouring slots. Equal scores would count as a
    // win for the second team, so a result is clear only where the scores differ.
    static int winner(const int* teams, const int* scores) { return scores[0] > scores[1] ? teams[0] : teams[1]; }
    static int loser(const int* teams, const int* scores) { return scores[0] > scores[1] ? teams[1] : teams[0]; }
};

} // namespace

TEST_F(ChampionshipScenesTest, EachMomentFollowsFromTheOneBefore)
{
    // A reference to the one shared record: each later load() changes what p shows, which is why
    // the calls below drop their result.
    const Preferences& p = load(ChampionshipMoment::kGroupsPlayed);
    EXPECT_EQ(p.team1, 2);
    EXPECT_FALSE(p.champOver);
    std::vector<int> teams(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam));
    std::sort(teams.begin(), teams.end());
    // Sorted, the sixteen slots must read 0 to 15: every team is drawn exactly once.
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(teams, all);
    for (int group : {0, 8}) {
        // Eight teams that each meet once make 28 pairings, and 84 is 3 for each pairing.
        EXPECT_EQ(std::accumulate(p.roundRobinTeamScore + group, p.roundRobinTeamScore + group + 8, 0), 84);
        // Highest first; neighbours with equal points still count as sorted.
        EXPECT_TRUE(std::is_sorted(p.roundRobinTeamScore + group, p.roundRobinTeamScore + group + 8, std::greater<>()));
    }
    EXPECT_TRUE(PlayOffGrid::isTeam1OneOfTheBest8Teams());
    EXPECT_GT(p.team1Goals, p.team2Goals);

    load(ChampionshipMoment::kBeforeQuarterfinal);
    // The seeded pairs A1–B4, B1–A4, A2–B3, A3–B2, the user's first.
    const int* g = p.roundRobinTeam;
    // Sets of sets, so neither the order of the pairs nor the order inside a pair matters: {g[11],
    // g[0]} is found as well as {g[0], g[11]}. Slots 0 to 3 are the best four of the first group,
    // 8 to 11 those of the second.
    const std::set<std::set<int>> seeded = {{g[0], g[11]}, {g[8], g[3]}, {g[1], g[10]}, {g[2], g[9]}};
    for (int i = 0; i < 8; i += 2) {
        EXPECT_EQ(seeded.count({p.quarterTeam[i], p.quarterTeam[i + 1]}), 1u) << "QF" << i / 2 + 1;
        EXPECT_NE(p.quarterTeamScore[i], p.quarterTeamScore[i + 1]);
    }
    EXPECT_EQ(p.quarterTeam[0], p.team1);
    EXPECT_EQ(p.team2, p.quarterTeam[1]);
    EXPECT_EQ(p.champRound, kChampRoundQuarterfinal);

    load(ChampionshipMoment::kBeforeSemifinal);
    // The user's team holds slot 0, so its goals are the first score of the first pair and the
    // opponent's are the second.
    EXPECT_EQ(p.quarterTeamScore[0], p.team1Goals);
    EXPECT_EQ(p.quarterTeamScore[1], p.team2Goals);
    for (int i = 0; i < 4; ++i) {
        // Semi-final slot i is fed by quarter-final slots 2i and 2i + 1: slot 2 takes the winner
        // of slots 4 and 5.
        EXPECT_EQ(p.semiTeam[i], winner(p.quarterTeam + 2 * i, p.quarterTeamScore + 2 * i)) << "SF slot " << i;
    }
    EXPECT_EQ(p.team2, p.semiTeam[1]);
    EXPECT_EQ(p.champRound, kChampRoundSemifinal);

    load(ChampionshipMoment::kBeforeFinal);
    EXPECT_EQ(p.semiTeamScore[0], p.team1Goals);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p.finalTeam[i], winner(p.semiTeam + 2 * i, p.semiTeamScore + 2 * i));
        EXPECT_EQ(p.bronzeTeam[i], loser(p.semiTeam + 2 * i, p.semiTeamScore + 2 * i));
    }
    EXPECT_EQ(p.team2, p.finalTeam[1]);
    EXPECT_EQ(p.champRound, kChampRoundFinal);

    load(ChampionshipMoment::kAfterFinal);
    EXPECT_EQ(p.finalTeamScore[0], p.team1Goals);
    EXPECT_EQ(p.finalTeamScore[1], p.team2Goals);
    EXPECT_EQ(p.matchRound, kChampRoundFinal);
    EXPECT_EQ(p.gold, 1);
}

TEST_F(ChampionshipScenesTest, EveryChampionshipScreenOfTheCatalogueOpensInItsState)
{
    // The four grid entries share one scene id and differ in their saved state.
    const std::pair<const char*, int> screens[] = {
        {"championship", kSceneIdChampionship}, {"qualification", kSceneIdQualification},
        {"qualification-after", kSceneIdQualification}, {"grid-qf", kSceneIdPreMatchGrid},
        {"grid-sf", kSceneIdPreMatchGrid}, {"grid-final", kSceneIdPreMatchGrid}, {"grid-after", kSceneIdPreMatchGrid},
    };
    for (const auto& [name, sceneId] : screens) {
        SCOPED_TRACE(name);
        const SceneEntry* entry = findScene(name);
        ASSERT_NE(entry, nullptr);
        std::vector<StateEntry> entries;
        std::string error;
        ASSERT_TRUE(parseSavedState(entry->state, entries, error)) << error;
        applySavedState(entries, *stage::UserDefault::getInstance());
        Preferences::read();
        // Built only after the entry's state is in the record, so the scene starts from that state
        // and not from the previous entry's.
        stage::Scene* scene = entry->build();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getTag(), sceneId);
        stage::Director::getInstance()->runWithScene(scene);
        runFrames(1);
        // Takes the scene off the director again before the next entry is loaded and built.
        stage::Director::getInstance()->reset();
    }
}
