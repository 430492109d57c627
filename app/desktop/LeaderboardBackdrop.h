#pragma once

#include "stage/scene/Layer.h"

class Leaderboard;

namespace stage {
class Scene;
}

/// The leaderboard overlay open over the main menu's background, for --scene: the stand-in of
/// the main menu with its leaderboard open. Before it builds the overlay it writes a day's
/// leaderboard answer (players of several countries, the period half run) as the game's cache
/// file, fresh, so the overlay opens on the cached tables. Once the main menu opens the overlay
/// itself, scene() returns the menu's scene with it open instead of this stand-in (one line).
class LeaderboardBackdrop : public stage::Layer {
public:
    /// The overlay open on the cached tables.
    static stage::Scene* scene();
    /// The same with the name dialog open over it.
    static stage::Scene* sceneWithNameDialog();

protected:
    LeaderboardBackdrop() = default;

private:
    static LeaderboardBackdrop* create();
    bool init() override;
    void onLeaderboardClosed();

    Leaderboard* mLeaderboard = nullptr;
};
