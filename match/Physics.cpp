#include "match/Physics.h"

#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/PhysicsCalls.h"
#include "match/PhysicsDelegate.h"
#include "match/Puck.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"

#include <cmath>
#include <cstdlib>

namespace {

// The worlds alive, the newest first; each links to the one made before it.
Physics* sNewest = nullptr;

constexpr int kSolverIterations = 20;
// A one-frame step of the space, in single precision as the frame times come.
constexpr float kFrameTime = 1.0f / 60.0f;

/// What one shot's queries write into.
struct HitQuery {
    stage::Vec2 point;
    Physics::Hit* hits;
    // Points at the world's own counter, so successive bodies append to the same table.
    int* count;
};

/// A stick–puck overlap during a step: counted, and reported once the step is over; false keeps
/// the solver out of it.
cpBool stick_puck_col_handler(cpArbiter* arbiter, cpSpace* space, void* data)
{
    // The data pointer is the mStickContacts counter registered in the constructor.
    ++*static_cast<int*>(data);
    return cpFalse;
}

/// The distance from the shot's point to one shape, appended to the hit table.
void handle_collisions_callback(cpBody* body, cpShape* shape, void* data)
{
    auto* query = static_cast<HitQuery*>(data);
    // Shapes beyond the table's capacity are dropped rather than written past its end.
    if (*query->count >= Physics::kHitCapacity) {
        return;
    }
    query->hits[(*query->count)++] = {int(cpShapeGetCollisionType(shape)),
                                      physics::nearestPointDistance(shape, query->point)};
}

int compare(const void* a, const void* b)
{
    float first = static_cast<const Physics::Hit*>(a)->distance;
    float second = static_cast<const Physics::Hit*>(b)->distance;
    // Compared rather than subtracted: 1.2 and 1.5 differ by -0.3, which would become 0 as an int
    // and count as equal.
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace

Physics* Physics::instance()
{
    return sNewest;
}

Physics::Physics() : mOlder(sNewest)
{
    sNewest = this;
    mSpace = cpSpaceNew();
    cpSpaceSetIterations(mSpace, kSolverIterations);
    cpSpaceSetGravity(mSpace, cpvzero);
    mPixelScale = stage::Director::getInstance()->getWinSize().height / 480;
    resetShot();
    mResetDone = true;
    physics::setPreSolve(mSpace, kCollisionPuck, kCollisionStickBlade, stick_puck_col_handler, &mStickContacts);
}

Physics::~Physics()
{
    for (Physics** link = &sNewest; *link; link = &(*link)->mOlder) {
        if (*link == this) {
            *link = mOlder;
            break;
        }
    }
    // The shapes and bodies leave the space before it goes, so that their owners free them
    // without touching a freed space; the four judged ones are freed now, the others (made with
    // this world but never handed to it) when their owners go.
    physics::emptySpace(mSpace);
    cpSpaceFree(mSpace);
    mSpace = nullptr;
    if (mPuck) {
        mPuck->physicsFree();
    }
    if (mGoalie) {
        mGoalie->physicsFree();
    }
    if (mForward) {
        mForward->physicsFree();
    }
    if (mGoalNet) {
        mGoalNet->physicsFree();
    }
}

void Physics::setPuck(Puck* puck)
{
    mPuck = puck;
}

void Physics::setGoalie(Goalie* goalie)
{
    mGoalie = goalie;
}

void Physics::setForward(Forward* forward)
{
    mForward = forward;
}

void Physics::setGoaleNet(GoalNet* goalNet)
{
    mGoalNet = goalNet;
    // A null goal leaves the previous goal mouth in force.
    if (goalNet) {
        mGoalX1 = goalNet->getLeftPostX();
        mGoalX2 = goalNet->getRightPostX();
        mGoalY1 = goalNet->getBottomY();
        mGoalY2 = goalNet->getTopPostY();
    }
}

void Physics::simulate(float dt)
{
    int steps = int(std::ceil(dt / kFrameTime));
    for (int i = 0; i < steps; ++i) {
        cpSpaceStep(mSpace, dt);
        reportStickContacts();
    }
    // Judged after the steps, so the distances come from shapes as the last step left them.
    handleCollisions();
}

void Physics::reportStickContacts()
{
    // Reported between steps, never from inside one, so a receiver may change the world.
    for (; mStickContacts > 0; --mStickContacts) {
        if (mDelegate) {
            mDelegate->onPuck();
        }
    }
}

void Physics::handleCollisions()
{
    if (!mPuck) {
        return;
    }
    int state = mPuck->getState();
    if (state == kPuckShot) {
        mResetDone = false;
        stage::Vec2 point = mPuck->getSprite()->getPosition();
        if (mAwaitingRink) {
            if (point.y >= kRinkY * mPixelScale) {
                mAwaitingRink = false;
                if (mDelegate) {
                    mDelegate->onRink();
                }
            }
            return;
        }
        if (mShotEvaluated || point.y < mPuck->getHitLevel()) {
            return;
        }
        mShotEvaluated = true;
        mJudgedPoint = point;
        if (mGoalie) {
            for (int i = 0; i < mGoalie->getShapeCount(); ++i) {
                queryBody(mGoalie->getBody()[i], point);
            }
        }
        if (mGoalNet) {
            queryBody(mGoalNet->getBody(), point);
        }
        doCollisionLogic(point);
    } else if (state == kPuckAtRest && !mResetDone) {
        mResetDone = true;
        resetShot();
    }
}

void Physics::queryBody(cpBody* body, const stage::Vec2& point)
{
    // The goalie's body slots are null until its shapes are made.
    if (!body) {
        return;
    }
    HitQuery query{point, mHits, &mHitCount};
    cpBodyEachShape(body, handle_collisions_callback, &query);
}

void Physics::doCollisionLogic(const stage::Vec2& point)
{
    // Ascending order puts the nearest shape in entry 0, whose type is the one reported. Distances
    // 5, 1.5 and 2.4 become 1.5, 2.4, 5, a save by the first; a nearest distance of exactly 3 is
    // no save.
    std::qsort(mHits, std::size_t(mHitCount), sizeof(Hit), compare);
    for (int i = 0; i < 3 && i < mHitCount; ++i) {
        if (mHits[i].distance < kSaveDistance) {
            if (mDelegate) {
                mDelegate->onSave(mHits[0].type);
            }
            return;
        }
    }
    if (puckInsideTheGoal(point)) {
        if (mDelegate) {
            mDelegate->onGoal();
        }
        return;
    }
    // Neither save nor goal: onRink follows from a later handleCollisions call.
    mAwaitingRink = true;
}

bool Physics::puckInsideTheGoal(const stage::Vec2& point) const
{
    // While all four bounds are still zero, no point passes.
    return mGoalX1 < point.x && point.x < mGoalX2 && mGoalY1 < point.y && point.y < mGoalY2;
}

void Physics::resetShot()
{
    mHitCount = 0;
    mShotEvaluated = false;
    mAwaitingRink = false;
    for (Hit& hit : mHits) {
        // No collision type is negative, so -1 marks an unused entry.
        hit.type = -1;
    }
}
