#pragma once

#include "core/AimRanges.h"
#include "stage/scene/Node.h"

#include <chipmunk/chipmunk.h>

class Physics;
class PuckDelegate;

namespace stage {
class Sprite;
}

/// What the puck is doing.
enum PuckState : int {
    kPuckAtRest = 0,
    kPuckPassing = 1,
    kPuckShot = 2,
};

/// The puck. Every movement is a scripted action on its sprite: the pass to the user's skater,
/// the opponent's set-up and shot, the user's shot, and the rebounds. The shots choose where
/// they are aimed and the height at which they reach the goal (the hit level), which is where
/// the professional stick, the professional pads and the play-off pressure take effect. The
/// node itself never moves: the puck is where its sprite (getSprite()) is, at the sprite's
/// scale. The puck travels up the screen toward the goal, shrinking with the distance. One puck
/// per match; its body lies in the space of the world it is made with.
class Puck : public stage::Node {
public:
    /// Null when the puck cannot be built (its picture is missing). Making it re-seeds the draws
    /// of the period (RandomSeed).
    static Puck* create(Physics& world);
    bool init() override;

    void setDelegate(PuckDelegate* delegate) { mDelegate = delegate; }
    /// The goal mouth in scene coordinates and the goal's scale, from the goal.
    void setGoalX1(float x) { mGoalX1 = x; }
    void setGoalX2(float x) { mGoalX2 = x; }
    void setGoalY1(float y) { mGoalY1 = y; }
    void setGoalY2(float y) { mGoalY2 = y; }
    void setGoalScale(float scale) { mGoalScale = scale; }

    /// Scene y at which the current shot reaches the goal.
    float getHitLevel() const { return mHitLevel; }
    int getState() const { return mState; }
    /// The direction of the current (or last) pass to the skater.
    int getDirection() const { return mDirection; }
    stage::Sprite* getSprite() const { return mSprite; }

    /// Attack: a pass to the user's skater from a drawn direction.
    void assistForward();
    /// A pass from the goal area down one side (directions 2 and 3).
    void assistFwdVertical();
    /// A pass across the bottom of the rink (directions 0 and 1).
    void assistFwdHorizontal();
    /// The user's shot at the opponent's goalie.
    void shootForward();
    /// Defence: the opponent's set-up; its shot follows one second later.
    void assistGoalie();
    /// The opponent's shot at the user's goalie.
    void shootGoalie();
    /// Rebound off the frame or the boards.
    void bounceBack();
    /// Rebound off the goalie, to the side of its dive (`animationId` of Goalie).
    void bounceGoalie(int animationId);
    /// The puck drops into the net, behind the goalie.
    void bounceInGoal();
    /// The end of every movement: at rest, and the delegate is told.
    void stop();
    /// Holds (releases) the movement and a pending shot.
    void pause();
    void resume();

    /// Frees the physics shape and body (also done when the puck goes).
    void physicsFree();

    /// With the assist on, the passes to the skater and the opponent's shots travel at this
    /// share of their speed (the player's own shot keeps its pace, or the goalie would gain).
    static constexpr float kAssistSpeed = 0.75f;
    /// With the assist on, the opponent's shot is known this long before it (its side shows).
    static constexpr float kAssistWarning = 0.5f;
    /// The opponent's coming shot is announced (assist only): from kAssistWarning before it
    /// until the puck rests again.
    bool isShotAnnounced() const { return mShotAnnounced; }
    /// Where the announced shot crosses the top of the screen, across.
    float getAnnouncedShotX() const { return mPlannedX; }

protected:
    explicit Puck(Physics& world) : mWorld(world) {}
    ~Puck() override;

private:
    /// The goal mouth the shots are aimed at, in scene coordinates.
    GoalMouth mouth() const;
    /// Aims at (x, top of the screen) and flies there in `seconds`, in front of the goalie.
    void fly(float x, float seconds);
    /// Moves to `target` in `duration` seconds and stops there.
    void rebound(const stage::Vec2& target, float duration);
    /// Grows from nothing to its size at `position` (scene coordinates).
    void popUpAt(const stage::Vec2& position);
    /// Draws where the opponent's shot goes (x, and the hit level into mHitLevel).
    float drawGoalieShot();
    /// How long a pass or shot of `seconds` at full speed takes now (longer with the assist).
    static float travelTime(float seconds);

    Physics& mWorld;
    float mGoalX1 = 0;
    float mGoalX2 = 0;
    float mGoalY1 = 0;
    float mGoalY2 = 0;
    float mGoalScale = 1;
    float mHitLevel = 0;
    int mState = kPuckAtRest;
    int mDirection = 0;
    PuckDelegate* mDelegate = nullptr;
    bool mShotPlanned = false;
    bool mShotAnnounced = false;
    float mPlannedX = 0;
    float mPlannedHitLevel = 0;
    stage::Sprite* mSprite = nullptr;
    /// Window pixels per layout unit across, up, and the smaller of the two.
    float mSx = 1;
    float mSy = 1;
    float mS = 1;
    cpBody* mBody = nullptr;
    cpShape* mShape = nullptr;
};
