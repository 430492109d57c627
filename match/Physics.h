#pragma once

#include "match/CollisionType.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

#include <chipmunk/chipmunk.h>

class Forward;
class Goalie;
class GoalNet;
class PhysicsDelegate;
class Puck;

/// The match's physics world: one space of sensor shapes that follow the sprites. It reports
/// when the user's stick touches the puck, and judges each shot once, when the puck reaches its
/// hit level: a goalie part or the frame within reach is a save, else inside the goal mouth is a
/// goal, else the shot is wide and reported when it reaches the boards.
///
/// The match scene makes one with itself and frees it when it goes; the puck, the goalie, the
/// forward and the goal are made with it and put their bodies in its space. The world keeps the
/// four it judges (setPuck and the like) until it goes, and then frees their shapes and bodies,
/// so none of them can go before it. Main thread only.
class Physics {
public:
    /// The newest world still alive: the match scene's being played (the next period's scene is
    /// made before the previous one goes). Null when no match is on.
    static Physics* instance();

    /// A fresh space (no delegate, shot state reset), for a window of the director's size.
    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    /// Frees the space, then has the puck, goalie, forward and goal free their shapes and bodies.
    virtual ~Physics();

    cpSpace* getSpace() const { return mSpace; }

    void setPuck(Puck* puck);
    void setGoalie(Goalie* goalie);
    void setForward(Forward* forward);
    /// Takes the goal mouth from the goal: call it once the goal has its final place and scale.
    void setGoaleNet(GoalNet* goalNet);
    void setDelegate(PhysicsDelegate* delegate) { mDelegate = delegate; }

    /// Steps the space ⌈dt × 60⌉ times, each by the whole dt, then judges the shot.
    void simulate(float dt);
    /// Judges the shot in flight once it reaches its hit level; resets once the puck rests.
    void handleCollisions();
    /// Strictly inside the goal mouth.
    bool puckInsideTheGoal(const stage::Vec2& point) const;
    /// Judges the shot at `point` from the distances in the hit table.
    void doCollisionLogic(const stage::Vec2& point);

    /// Where the shot judged last was when it reached its hit level (scene coordinates): what
    /// the judgement measured from, kept until the next shot is judged.
    const stage::Vec2& getJudgedPoint() const { return mJudgedPoint; }

    float getGoalX1() const { return mGoalX1; }
    float getGoalX2() const { return mGoalX2; }
    float getGoalY1() const { return mGoalY1; }
    float getGoalY2() const { return mGoalY2; }

    /// Distance to a shape below which a shot is a save, in scene units.
    static constexpr float kSaveDistance = 3.0f;
    /// The boards a wide shot reaches, in layout units of height (times the window's height ÷ 480).
    static constexpr float kRinkY = 295;
    /// 15 goalie parts and 3 frame parts: one entry per shape queried.
    static constexpr int kHitCapacity = 18;

    /// One shape's answer to a shot: its collision type and the puck centre's distance to it.
    struct Hit {
        int type;
        float distance;
    };

private:
    void resetShot();
    void queryBody(cpBody* body, const stage::Vec2& point);
    void reportStickContacts();

    float mGoalX1 = 0;
    float mGoalX2 = 0;
    float mGoalY1 = 0;
    float mGoalY2 = 0;
    stage::RefPtr<Puck> mPuck;
    stage::RefPtr<Goalie> mGoalie;
    stage::RefPtr<Forward> mForward;
    stage::RefPtr<GoalNet> mGoalNet;
    cpSpace* mSpace = nullptr;

    PhysicsDelegate* mDelegate = nullptr;
    /// Window height in pixels ÷ 480.
    float mPixelScale = 1;
    Hit mHits[kHitCapacity] = {};
    int mHitCount = 0;
    stage::Vec2 mJudgedPoint;
    bool mShotEvaluated = false;
    bool mAwaitingRink = false;
    bool mResetDone = false;
    /// Stick–puck overlaps found during the step under way, reported once it is over.
    int mStickContacts = 0;
    /// The world made before this one, while it lives (instance() answers the newest).
    Physics* mOlder = nullptr;
};
