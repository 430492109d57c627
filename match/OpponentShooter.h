#pragma once

#include "stage/base/Geometry.h"
#include "stage/scene/Node.h"

class Forward;
class Physics;

/// The opponent's forward while the user defends: seen from behind as the user's skater is in
/// attack, in the opponent's kit. It stands with its blade on the puck where the set-up places
/// it, winds up while the shot is coming, swings when the puck is shot and fades as the puck
/// flies, so that the user's goalie and the shot stay in view. It only shows: it has no part in
/// the physics world and changes nothing of the duel.
class OpponentShooter : public stage::Node {
public:
    /// Null when the skater's pictures are missing.
    static OpponentShooter* create(Physics& world, int team, bool alternate);
    bool init(Physics& world, int team, bool alternate);

    /// Stands with the blade at `puck` (in the parent's space) and winds up over `seconds`.
    void setUp(const stage::Vec2& puck, float seconds);
    /// The shot: the stick comes through, then the skater fades out of the shot's way.
    void shoot();
    /// Gone (the duel is over, or the sides changed).
    void leave();
    /// Set up and not yet shot.
    bool isWaiting() const { return mWaiting; }
    void pause();
    void resume();
    Forward* getFigure() const { return mFigure; }

private:
    Forward* mFigure = nullptr;
    bool mWaiting = false;
};
