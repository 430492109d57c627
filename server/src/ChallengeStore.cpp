/*
 * Records a posted challenge result and reads back where the player stands, in one transaction.
 * The insert decides which result counts, and the standing and the day's best are then queried
 * with that result already in the table.
 */
#include "server/src/ChallengeStore.h"

#include <pqxx/pqxx>

namespace leaderboard {

namespace {

// A repeated post only raises `attempts`, so the first goals, name and country stay. The update
// also makes RETURNING yield a row on a conflict, which DO NOTHING would not.
const char* kAddChallenge =
    "INSERT INTO challenge_results AS c (day, player_id, goals, against, name, country) "
    "VALUES ($1, $2, $3, $4, $5, $6) "
    "ON CONFLICT (day, player_id) DO UPDATE SET attempts = c.attempts + 1 "
    "RETURNING c.attempts = 1, c.goals, c.against";
// Worse: a smaller margin, or the same margin with fewer goals (the board's order).
const char* kStanding =
    "SELECT count(*), count(*) FILTER (WHERE goals - against < $2::integer - $3::integer "
    "OR (goals - against = $2::integer - $3::integer AND goals < $2::integer)) FROM challenge_results WHERE day = $1";
// A player with a challenge result has posted: the sweep of ids that never did leaves it.
const char* kMarkPosted = "UPDATE players SET posted = true WHERE id = $1 AND NOT posted";
// Equal margin and goals are settled by the lower `seq`.
const char* kBest = "SELECT name, country, goals, against FROM challenge_results WHERE day = $1 "
                    "ORDER BY goals - against DESC, goals DESC, seq LIMIT 1";

} // namespace

DbStatus ChallengeStore::post(int64_t playerId, const ChallengeResult& r, ChallengeStanding& out)
{
    return mDatabase.runWork("add challenge", false, [&](pqxx::connection_base& c) {
        pqxx::work work(c);
        pqxx::row added = work.exec_params1(kAddChallenge, r.day, playerId, r.goals, r.against, r.name, r.country);
        work.exec_params(kMarkPosted, playerId);
        ChallengeStanding standing;
        standing.counted = added[0].as<bool>();
        standing.goals = added[1].as<int>();
        standing.against = added[2].as<int>();
        // Compares the stored goals, not the posted ones: after a first 5:2, a later 7:1 is still
        // ranked as 5:2. That beats 4:1 on goals at the same margin, while an equal result, the
        // player's own included, is not worse.
        pqxx::row counts = work.exec_params1(kStanding, r.day, standing.goals, standing.against);
        standing.players = counts[0].as<int64_t>();
        standing.worse = counts[1].as<int64_t>();
        // Exactly one row is required, and the insert above guarantees that the day has one.
        pqxx::row best = work.exec_params1(kBest, r.day);
        standing.bestName = best[0].as<std::string>();
        standing.bestCountry = best[1].as<std::string>();
        standing.bestGoals = best[2].as<int>();
        standing.bestAgainst = best[3].as<int>();
        work.commit();
        // Set after the commit, so an exception on the way leaves `out` as it was.
        out = std::move(standing);
        return DbStatus::kOk;
    });
}

} // namespace leaderboard
