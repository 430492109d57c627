#pragma once

namespace stage {
class Scene;
}

namespace desktop {

// The day's challenge for --scene, over the saved championship of the scene's state: the day's
// draw as the service answers it, read by the game's engine.

/// The leaderboard overlay over the main menu with the challenge's button offered.
stage::Scene* leaderboardChallengeScene();
/// The screen after the challenge's match, won 4-2, with the standing the service answered:
/// better than 73 % of 12 players, the day's best 9-1.
stage::Scene* challengeResultScene();

} // namespace desktop
