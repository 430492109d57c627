/*
 * Checks the tournament draw from the group stage to the final by writing teams, scores and the
 * round into the shared preferences, calling PlayOffGrid, and reading the same arrays back. The
 * sixteen group slots hold two groups of eight, slots 0 to 7 and 8 to 15, and knock-out arrays
 * hold opponents in neighbouring slots. Results depend on rand(), so tests either fix the seed to
 * get one exact outcome or run many seeds and check what must hold for each. Since the calls
 * overwrite their own input, tests restore the groups wherever they need a known start.
 */
#include "core/PlayOffGrid.h"

#include "core/ChampRound.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// Group A RUS SUI CZE SVK NOR DEN BLR UKR, group B FIN USA SWE CAN GER LAT FRA KAZ.
const int kDefaultGroups[16] = {5, 11, 1, 10, 4, 9, 12, 14, 2, 7, 6, 0, 3, 8, 13, 15};

class PlayOffGridTest : public GameTest {
protected:
    // Copies a plain array into a vector, so that whole tables can be compared at once and a
    // snapshot survives the next call.
    static std::vector<int> slots(const int* first, int count) { return std::vector<int>(first, first + count); }

    /// The default groups shuffled by a draw seeded with `seed` (the draw's own shuffle).
    static std::vector<int> shuffledDefault(unsigned seed)
    {
        std::vector<int> expected(std::begin(kDefaultGroups), std::end(kDefaultGroups));
        std::srand(seed);
        // The order of the rand() calls matters as much as the seed: fifteen calls, from slot 15
        // down to 1, each choosing a partner from 0 to i. At i = 15 the partner is rand() % 16, so
        // a team can cross from one group to the other. Any extra or missing call would give a
        // different table.
        for (int i = 15; i >= 1; --i) {
            std::swap(expected[i], expected[std::rand() % (i + 1)]);
        }
        return expected;
    }

    /// A seed whose first rand() % 5 is 0: a group simulated with it splits no match 2–1 and
    /// leaves the simulator in the same state, so runs with it repeat exactly.
    static std::time_t repeatableSeed()
    {
        // The search has no upper bound and ends at the first seed that fits. It leaves rand() one
        // call past that seed, so the caller has to seed again with the result, as
        // seedRandom(repeatableSeed()) does.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if (std::rand() % 5 == 0) {
                return seed;
            }
        }
    }

    static int sum(const int* first, int count) { return std::accumulate(first, first + count, 0); }
};

} // namespace

TEST_F(PlayOffGridTest, FreshInstallDrawsFromTheDefaultLayout)
{
    seedRandom(7);
    // A leftover score, so that the zero sum below shows that the draw clears the points.
    prefs().roundRobinTeamScore[4] = 12;
    PlayOffGrid::createRoundRobinGrid();
    EXPECT_EQ(slots(prefs().roundRobinTeam, 16), shuffledDefault(7));
    EXPECT_EQ(sum(prefs().roundRobinTeamScore, 16), 0);
    std::vector<int> sorted = slots(prefs().roundRobinTeam, 16);
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    // Sorted, the slots must read 0 to 15, which means that each team was drawn exactly once.
    EXPECT_EQ(sorted, all);
}

TEST_F(PlayOffGridTest, StoredGroupsAreRepairedOnlyWhenUnusable)
{
    struct Case {
        const char* what;
        int slot;
        int value;
        bool repaired;
    };
    // Each case starts from slots holding 0 to 15 and overwrites one. Writing 0 to slot 0 changes
    // nothing, so that table must stay. Writing 5 to slot 3 leaves team 5 there twice and team 3
    // nowhere. The values 16 and -1 lie just outside the valid ids.
    const Case cases[] = {
        {"valid permutation", 0, 0, false},
        {"duplicate", 3, 5, true},
        {"id beyond the catalogue", 9, 16, true},
        {"negative id", 15, -1, true},
    };
    for (const Case& c : cases) {
        std::iota(std::begin(prefs().roundRobinTeam), std::end(prefs().roundRobinTeam), 0);
        prefs().roundRobinTeam[c.slot] = c.value;
        const std::vector<int> before = slots(prefs().roundRobinTeam, 16);
        PlayOffGrid::initRoundRobinGrid();
        // A repair replaces the whole table with the default groups, not just the bad slot.
        const std::vector<int> expected =
            c.repaired ? std::vector<int>(std::begin(kDefaultGroups), std::end(kDefaultGroups)) : before;
        EXPECT_EQ(slots(prefs().roundRobinTeam, 16), expected) << c.what;
    }
}

TEST_F(PlayOffGridTest, GroupTablesHold84PointsEach)
{
    std::copy(std::begin(kDefaultGroups), std::end(kDefaultGroups), prefs().roundRobinTeam);
    // No team has the id 99, so no user result can move a team in the tables.
    prefs().team1 = 99;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seedRandom(seed);
        // The groups are not restored between seeds: each run starts from the order the previous
        // one left, so the snapshot has to be taken anew.
        const std::vector<int> groupsBefore = slots(prefs().roundRobinTeam, 16);
        PlayOffGrid::simulateRoundRobin();
        for (int base : {0, 8}) {
            const int* teams = prefs().roundRobinTeam + base;
            const int* points = prefs().roundRobinTeamScore + base;
            // Eight teams play 28 matches, and each match hands out 3 points in total, whether 3–0
            // or 2–1: 28 * 3 = 84. A team plays seven matches, hence the limit of 21 below.
            EXPECT_EQ(sum(points, 8), 84) << "seed " << seed;
            EXPECT_TRUE(std::is_sorted(points, points + 8, std::greater<int>())) << "seed " << seed;
            EXPECT_GE(*std::min_element(points, points + 8), 0);
            EXPECT_LE(*std::max_element(points, points + 8), 21);
            // The same eight teams, in table order.
            std::vector<int> now(teams, teams + 8);
            std::vector<int> was(groupsBefore.begin() + base, groupsBefore.begin() + base + 8);
            std::sort(now.begin(), now.end());
            std::sort(was.begin(), was.end());
            EXPECT_EQ(now, was);
        }
    }
}

TEST_F(PlayOffGridTest, UserTakesTheHalfItsMatchDeserves)
{
    seedRandom(repeatableSeed());
    prefs().team1 = 99;
    std::copy(std::begin(kDefaultGroups), std::end(kDefaultGroups), prefs().roundRobinTeam);
    // This first run only brings the simulator into the state that the seed leaves behind. The
    // reference table is taken from the second run, so it starts from the same state as each run
    // in the loop.
    PlayOffGrid::simulateRoundRobin(2);
    // The table as it comes out without the user's own result.
    std::copy(std::begin(kDefaultGroups), std::end(kDefaultGroups), prefs().roundRobinTeam);
    PlayOffGrid::simulateRoundRobin(2);
    const std::vector<int> table = slots(prefs().roundRobinTeam + 8, 8);
    const std::vector<int> points = slots(prefs().roundRobinTeamScore + 8, 8);

    for (const bool won : {true, false}) {
        for (int position = 0; position < 8; ++position) {
            std::copy(std::begin(kDefaultGroups), std::end(kDefaultGroups), prefs().roundRobinTeam);
            // The user is placed by final position: without its own result, this team would finish
            // exactly there.
            prefs().team1 = table[position];
            prefs().team1Goals = won ? 3 : 1;
            prefs().team2Goals = 2;
            PlayOffGrid::simulateRoundRobin(2);
            const std::vector<int> after = slots(prefs().roundRobinTeam + 8, 8);
            // Points stay with the table slot: when the user moves, two teams trade places and the
            // column of points does not change.
            EXPECT_EQ(slots(prefs().roundRobinTeamScore + 8, 8), points);
            const int now = static_cast<int>(std::find(after.begin(), after.end(), prefs().team1) - after.begin());
            // A win lifts the user only from the lower half, positions 4 to 7, and a loss drops it
            // only from the upper half, 0 to 3. Otherwise the table must stay as it was.
            const bool moves = won ? position >= 4 : position <= 3;
            if (!moves) {
                EXPECT_EQ(after, table) << "won " << won << " from " << position;
                continue;
            }
            const int lowest = won ? 0 : 4;
            EXPECT_GE(now, lowest) << "won " << won << " from " << position;
            // The new place is one of the first three in the half: 0 to 2 after a win, 4 to 6
            // after a loss. A winner from position 6 who lands on 1 sends the team from 1 to 6.
            EXPECT_LE(now, lowest + 2) << "won " << won << " from " << position;
            // The team that held the user's new place takes the user's old one.
            std::vector<int> expected = table;
            std::swap(expected[position], expected[now]);
            EXPECT_EQ(after, expected);
        }
    }
    // The last pass was a loss from position 7, which moves nobody, so the stored group still
    // equals the table. Third place qualifies and fifth does not: four go through from a group.
    prefs().team1 = table[2];
    EXPECT_TRUE(PlayOffGrid::isTeam1OneOfTheBest8Teams());
    prefs().team1 = table[4];
    EXPECT_FALSE(PlayOffGrid::isTeam1OneOfTheBest8Teams());
}

TEST_F(PlayOffGridTest, QuarterfinalSeeding)
{
    // Groups in table order: A1..A8 are teams 0..7, B1..B8 teams 8..15.
    struct Case {
        const char* what;
        int user;
        std::vector<int> expected;
    };
    // Without a move the pairs are A1–B4, B1–A4, A2–B3 and A3–B2. A qualified user goes to slot 0
    // and its opponent to slot 1, each trading places with the team there. For B3, team 10 trades
    // slot 5 with team 0 and team 1 trades slot 4 with team 11, so the third pair becomes 11, 0.
    // A5 has not qualified, so nothing moves.
    const Case cases[] = {
        {"nobody moves for A5", 4, {0, 11, 8, 3, 1, 10, 2, 9}},
        {"A1 is already first", 0, {0, 11, 8, 3, 1, 10, 2, 9}},
        {"B4 swaps QF1 round", 11, {11, 0, 8, 3, 1, 10, 2, 9}},
        {"B3 in slot 10", 10, {10, 1, 8, 3, 11, 0, 2, 9}},
        {"A3 of QF4", 2, {2, 9, 8, 3, 1, 10, 0, 11}},
        {"B2 second of QF4", 9, {9, 2, 8, 3, 1, 10, 11, 0}},
    };
    for (const Case& c : cases) {
        std::iota(std::begin(prefs().roundRobinTeam), std::end(prefs().roundRobinTeam), 0);
        prefs().team1 = c.user;
        PlayOffGrid::createPlayOffGrid();
        EXPECT_EQ(slots(prefs().quarterTeam, 8), c.expected) << c.what;
    }
}

TEST_F(PlayOffGridTest, DrawnResultsAreNeverLevel)
{
    std::iota(std::begin(prefs().roundRobinTeam), std::end(prefs().roundRobinTeam), 0);
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        PlayOffGrid::createPlayOffGrid();
        const Preferences& p = prefs();
        std::vector<int> scores = slots(p.quarterTeamScore, 8);
        // Scores are appended two at a time, which keeps opponents at an even index and the one
        // after it for the loop below.
        for (const int* pair : {p.semiTeamScore, p.semiTeamScore + 2, p.finalTeamScore, p.bronzeTeamScore}) {
            scores.insert(scores.end(), pair, pair + 2);
        }
        for (std::size_t i = 0; i < scores.size(); i += 2) {
            EXPECT_NE(scores[i], scores[i + 1]) << "seed " << seed;
            for (int goals : {scores[i], scores[i + 1]}) {
                EXPECT_GE(goals, 1);
                EXPECT_LE(goals, 6);
            }
        }
    }
}

TEST_F(PlayOffGridTest, ResultsFillTheNextRound)
{
    Preferences& p = prefs();
    // The pairs are 3–5, 0–1, 2–4 and 6–7. The user, team 5, stands second in its pair, so its
    // goals must go into the second slot.
    const int quarter[8] = {3, 5, 0, 1, 2, 4, 6, 7};
    const int quarterScores[8] = {1, 1, 5, 2, 1, 3, 6, 2};
    std::copy(std::begin(quarter), std::end(quarter), p.quarterTeam);
    std::copy(std::begin(quarterScores), std::end(quarterScores), p.quarterTeamScore);
    p.team1 = 5;
    p.team1Goals = 4;
    p.team2Goals = 2;
    p.champRound = kChampRoundQuarterfinal;
    EXPECT_TRUE(PlayOffGrid::updateScoresInPlayoffGrid());
    // The user's 4–2 replaces the stored 1–1 and is turned round to fit the slots: 2 for team 3, 4
    // for team 5. The other pairs keep their scores, which sends 5, 0, 4 and 6 on.
    EXPECT_EQ(p.quarterTeamScore[0], 2);
    EXPECT_EQ(p.quarterTeamScore[1], 4);
    EXPECT_EQ(slots(p.semiTeam, 4), (std::vector<int>{5, 0, 4, 6}));

    const int semiScores[4] = {3, 1, 2, 5};
    std::copy(std::begin(semiScores), std::end(semiScores), p.semiTeamScore);
    p.team1Goals = 1;
    p.team2Goals = 3;
    p.champRound = kChampRoundSemifinal;
    EXPECT_TRUE(PlayOffGrid::updateScoresInPlayoffGrid());
    EXPECT_EQ(slots(p.semiTeamScore, 4), (std::vector<int>{1, 3, 2, 5}));
    // Team 5 loses 1–3 to team 0, and team 4 loses 2–5 to team 6. Winners fill the final and
    // losers the bronze match, both in the order of the semifinals.
    EXPECT_EQ(slots(p.finalTeam, 2), (std::vector<int>{0, 6}));
    EXPECT_EQ(slots(p.bronzeTeam, 2), (std::vector<int>{5, 4}));

    p.champRound = kChampRoundBronze;
    p.team1Goals = 2;
    p.team2Goals = 0;
    EXPECT_TRUE(PlayOffGrid::updateScoresInPlayoffGrid());
    EXPECT_EQ(slots(p.bronzeTeamScore, 2), (std::vector<int>{2, 0}));
    EXPECT_TRUE(PlayOffGrid::findOpponentInPlayOffGrid());
    EXPECT_EQ(p.team2, 4);

    // Not in the final: nothing is entered, nobody found.
    p.champRound = kChampRoundFinal;
    // These two values are markers: they must still be there after both calls have returned false.
    p.finalTeamScore[0] = 6;
    p.team2 = 12;
    EXPECT_FALSE(PlayOffGrid::updateScoresInPlayoffGrid());
    EXPECT_FALSE(PlayOffGrid::findOpponentInPlayOffGrid());
    EXPECT_EQ(p.finalTeamScore[0], 6);
    EXPECT_EQ(p.team2, 12);

    // In these rounds both calls return true and leave the opponent alone, unlike a knock-out
    // round in which the user has no place.
    for (int round : {0, 6}) {
        p.champRound = round;
        EXPECT_TRUE(PlayOffGrid::updateScoresInPlayoffGrid());
        EXPECT_TRUE(PlayOffGrid::findOpponentInPlayOffGrid());
        EXPECT_EQ(p.team2, 12);
    }
}

TEST_F(PlayOffGridTest, OpponentsByRound)
{
    Preferences& p = prefs();
    const int quarter[8] = {3, 5, 0, 1, 2, 4, 6, 7};
    std::copy(std::begin(quarter), std::end(quarter), p.quarterTeam);
    const int semi[4] = {3, 0, 4, 6};
    std::copy(std::begin(semi), std::end(semi), p.semiTeam);
    p.finalTeam[0] = 4;
    p.finalTeam[1] = 3;
    struct Case {
        int round;
        int user;
        int opponent;
    };
    // The users are chosen so that the wrong round's array would give another answer. Team 3 meets
    // 5 in the quarterfinal, 0 in the semifinal and 4 in the final; team 6 meets 7 in the
    // quarterfinal but 4 in the semifinal.
    for (const Case& c : {Case{2, 5, 3}, Case{2, 7, 6}, Case{3, 0, 3}, Case{3, 6, 4}, Case{4, 3, 4}}) {
        p.champRound = c.round;
        p.team1 = c.user;
        EXPECT_TRUE(PlayOffGrid::findOpponentInPlayOffGrid());
        EXPECT_EQ(p.team2, c.opponent) << "round " << c.round << ", user " << c.user;
    }
}

TEST_F(PlayOffGridTest, QualificationOpponent)
{
    Preferences& p = prefs();
    std::copy(std::begin(kDefaultGroups), std::end(kDefaultGroups), p.roundRobinTeam);
    p.champRound = kChampRoundQualification;
    for (int slot : {0, 6, 7, 8, 15}) {
        p.team1 = kDefaultGroups[slot];
        const int base = slot < 8 ? 0 : 8;
        // Collects, over 200 seeds, which slots of the group ever supplied the opponent.
        std::vector<bool> met(8, false);
        for (unsigned seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            EXPECT_TRUE(PlayOffGrid::findOpponentInPlayOffGrid());
            const int* group = p.roundRobinTeam + base;
            const int found = static_cast<int>(std::find(group, group + 8, p.team2) - group);
            // An opponent from outside the group gives 8, which would write past the end of met,
            // so the test has to stop here.
            ASSERT_LT(found, 8) << "the opponent comes from the user's group";
            met[found] = true;
        }
        EXPECT_FALSE(met[slot - base]) << "never the user's own team";
        EXPECT_FALSE(met[7]) << "never the team in slot 7";
        // From the last slot the user's own place and the barred slot 7 are the same, which leaves
        // seven possible opponents.
        if (slot - base == 7) {
            EXPECT_EQ(std::count(met.begin(), met.end(), true), 7) << "slots 0-6 can all be met";
        }
    }
    // A user in neither group gets no new opponent, yet the call still returns true.
    p.team1 = 99;
    p.team2 = 3;
    EXPECT_TRUE(PlayOffGrid::findOpponentInPlayOffGrid());
    EXPECT_EQ(p.team2, 3);
}

TEST_F(PlayOffGridTest, MostPointsSortFirst)
{
    struct Record {
        int points;
        int team;
    };
    Record records[3] = {{3, 0}, {9, 1}, {5, 2}};
    // qsort passes untyped pointers, so Record has to keep the layout that the comparator reads.
    // Points 9, 5, 3 give teams 1, 2, 0.
    std::qsort(records, 3, sizeof(Record), team_data_compare);
    EXPECT_EQ(records[0].team, 1);
    EXPECT_EQ(records[1].team, 2);
    EXPECT_EQ(records[2].team, 0);
}
