// The daily challenge's endpoints: the day's draw, and a played challenge posted with the
// answer of where it stands. The checks, limits and player look-up are the posted results'.

#include "server/src/LeaderboardService.h"

#include "server/src/Secrets.h"
#include "server/src/ServiceAnswers.h"

namespace leaderboard {

void LeaderboardService::challenge(const Request&, const Respond& respond)
{
    // Worked out, not stored: every instance with the same key answers the same all day.
    respond({200, challengeJson(drawChallenge(mChallengeKey, dayOf(mClock())))});
}

void LeaderboardService::postChallenge(const Request& request, const Respond& respond)
{
    std::string error;
    std::optional<ChallengeResult> result = parseChallengeResult(request->body, error);
    authenticate(request, respond,
                 [this, request, respond, result, error](const std::string& id, const PlayerRecord& player) {
                     if (!result) {
                         respond(refuse(400, error));
                         return;
                     }
                     if (result->id != id) {
                         respond(refuse(403, "the posted id is not the caller's"));
                         return;
                     }
                     int64_t now = mClock();
                     if (result->day != dayOf(now)) {
                         respond(refuse(409, "that day's challenge is over"));
                         return;
                     }
                     if (!mPostLimiter.tryTake(std::to_string(player.id), now)) {
                         mMetrics.refuse(Refusal::kPostLimit);
                         respond(refuse(429, "too many results, try again later"));
                         return;
                     }
                     onDatabase(request, respond, [this, respond, result, player] {
                         ChallengeStanding standing;
                         if (mChallenges.post(player.id, *result, standing) != DbStatus::kOk) {
                             respond(unavailable());
                             return;
                         }
                         respond({200, standingJson(standing)});
                     });
                 });
}

} // namespace leaderboard
