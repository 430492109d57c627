#pragma once

#include "stage/input/InputReceiver.h"
#include "stage/base/Geometry.h"

#include <random>

class BaseGame;

namespace stage {
class Node;
}

namespace autoplay {

/// How well the autoplayer plays: 0 a weak player (late, imprecise, often on the wrong side),
/// 1 a good one.
struct Skill {
    float level = 1;
    /// Frames between seeing the puck move and acting on it.
    int reactionFrames() const;
    /// Spread of where it places the stick or judges the shot, in layout units.
    float aimSpread() const;
    /// Spread of when it taps, in frames.
    float timingSpread() const;
    /// The share of duels it misjudges altogether (a tap forgotten, a dive to the wrong side).
    float blunderChance() const;
};

/// Plays the match as a player would: it looks only at what is on screen (where the puck, the
/// skater, the goalie and the buttons are drawn) and answers only with a player's input, taps
/// and held arrows (or tilt when the arrows are off). In attack it skates the stick into the
/// pass and taps as the puck arrives; in defence it dives to the side the shot is going. With
/// the assist on it uses what the assist shows, as a player would: it taps once the ring round
/// the pass is green (late by a share of its timing error) and dives to the side the marker
/// pointed to. It taps continue after the change of sides. Later screens' players build on it.
class MatchAutoplayer {
public:
    MatchAutoplayer(Skill skill, unsigned seed);

    /// Looks at the running scene and gives this frame's input.
    void play(stage::InputReceiver& input);
    void setSkill(Skill skill) { mSkill = skill; }

private:
    /// The match layer of the running scene, or null.
    static stage::Node* matchLayer();
    void attack(stage::Node* layer, stage::InputReceiver& input);
    void defend(stage::Node* layer, stage::InputReceiver& input);
    /// Holds the arrow (or tilts) toward `direction` (-1, 0, 1).
    void steer(stage::Node* layer, int direction, stage::InputReceiver& input);
    void tap(const stage::Vec2& at, stage::InputReceiver& input);
    void tapContinue(stage::Node* layer, stage::InputReceiver& input);
    float gaussian(float spread);
    bool chance(float share);

    Skill mSkill;
    /// The match layer looked at last (only compared, never used).
    const void* mLayer = nullptr;
    std::mt19937 mRandom;
    /// Window pixels per layout unit across and up, and the smaller one.
    float mSx = 1;
    float mSy = 1;
    float mS = 1;
    stage::Vec2 mLastPuck;
    bool mSeenPuck = false;
    /// Frames since the puck started its current movement; -1 while it rests.
    int mMovingFrames = -1;
    /// This movement has been answered (a tap or a dive), or is given up.
    bool mAnswered = false;
    /// The errors of this movement, drawn when it starts.
    float mAimError = 0;
    float mTimingError = 0;
    bool mBlunder = false;
    /// Where the coming shot crosses the goal mouth, across.
    float mShotX = 0;
    /// Frames the assist's ring has been green in this movement.
    int mGreenFrames = 0;
    /// The side the assist's marker showed for the coming shot (-1, 1), 0 none.
    int mMarkedSide = 0;
    int mHeldDirection = 0;
    bool mTapDown = false;
    stage::Vec2 mTapAt;
    int mContinueWait = -1;
};

} // namespace autoplay
