/*
 * Shows the goal picture and puts three sensor polygons for its frame into the physics world. The
 * mouth getters work from the node's current position and scale each time they are called, while
 * the shapes take both only once, in physicsCreate. The goal must therefore be scaled and placed
 * before that call, and a later move or rescale needs another one to bring the shapes back in line
 * with the getters.
 */
#include "match/GoalNet.h"

#include "core/AimRanges.h"
#include "match/Physics.h"
#include "match/PhysicsCalls.h"
#include "stage/scene/Sprite.h"
#include "ui/Initialised.h"

namespace {

/// A frame part in the goal picture's own units (origin at its lower left).
struct FramePart {
    int type;
    stage::Vec2 vertices[4];
};

// The crossbar spans x 3 to 243 and so overlaps the tops of both posts between y 174 and 184; a
// puck in a corner can touch two shapes.
constexpr FramePart kFrame[] = {
    {kCollisionLeftPost, {{0, 2}, {0, 184}, {11, 184}, {11, 2}}},
    {kCollisionRightPost, {{234, 3}, {234, 184}, {245, 184}, {245, 3}}},
    {kCollisionCrossbar, {{3, 174}, {3, 185}, {243, 185}, {243, 174}}},
};

} // namespace

GoalNet* GoalNet::create(Physics& world)
{
    return initialised(new GoalNet(world), [](GoalNet* goal) { return goal->init(); });
}

bool GoalNet::init()
{
    if (!Node::init()) {
        return false;
    }
    mSprite = stage::Sprite::create("goalnet.png");
    if (!mSprite) {
        return false;
    }
    mSprite->setAnchorPoint(stage::Vec2(0, 0));
    mSprite->setPosition(0, 0);
    addChild(mSprite);
    setContentSize(mSprite->getContentSize());
    return true;
}

GoalNet::~GoalNet()
{
    physicsFree();
}

float GoalNet::getLeftPostX() const
{
    return getPositionX() + kGoalPictureMouth.x1 * getScaleX();
}

float GoalNet::getRightPostX() const
{
    return getPositionX() + kGoalPictureMouth.x2 * getScaleX();
}

float GoalNet::getBottomY() const
{
    return getPositionY() + kGoalPictureMouth.y1 * getScaleY();
}

float GoalNet::getTopPostY() const
{
    return getPositionY() + kGoalPictureMouth.y2 * getScaleY();
}

void GoalNet::physicsCreate()
{
    // Lets the method be called again without leaving a second set of shapes in the space.
    physicsFree();
    cpSpace* space = mWorld.getSpace();
    float scale = getScale();
    // No follow callback is passed, so nothing moves this body after placeBody.
    mBody = physics::addBody(space, mSprite, nullptr);
    // Placed once: the goal never moves. The picture sits at the node's origin, so this is
    // where the node is.
    physics::placeBody(mBody, getPosition() + mSprite->getPosition() * scale, 0);
    for (int i = 0; i < 3; ++i) {
        mShapes[i] = physics::addSensorPolygon(space, mBody, kFrame[i].vertices, 4, scale, kFrame[i].type);
    }
}

void GoalNet::physicsFree()
{
    // Shapes hang on the body, so they go first.
    for (cpShape*& shape : mShapes) {
        physics::freeShape(shape);
    }
    physics::freeBody(mBody);
}
