#pragma once

namespace stage {
class Scene;
}

namespace desktop {

// The main menu with its leaderboard overlay open, for --scene. Before it is built a day's
// leaderboard answer (players of several countries, the period half run) is written as the game's
// cache file, fresh, so that the overlay opens on the cached tables.

/// The overlay open on the cached tables.
stage::Scene* leaderboardScene();
/// The same with the name dialog open over it.
stage::Scene* usernameScene();
/// The overlay on a day the service answered with no scores yet.
stage::Scene* leaderboardEmptyScene();
/// The overlay when the tables cannot be had: no host to ask (the native runner has none).
stage::Scene* leaderboardOfflineScene();

} // namespace desktop
