#pragma once

#include "stage/scene/Node.h"

#include <chipmunk/chipmunk.h>

class Physics;

namespace stage {
class Sprite;
}

/// The goal: its picture, anchored at its lower left, and the three frame shapes (left post,
/// crossbar, right post) in the physics world. Its goal mouth, in scene coordinates, is where a
/// shot counts as a goal and where shots are aimed. One goal per match; its body lies in the
/// space of the world it is made with.
class GoalNet : public stage::Node {
public:
    /// Null when the picture cannot be read.
    static GoalNet* create(Physics& world);
    bool init() override;

    /// Goal-mouth limits in the parent's space, for the node's current place and scale.
    float getLeftPostX() const;
    float getRightPostX() const;
    float getBottomY() const;
    float getTopPostY() const;

    /// Makes the body and the three frame shapes; call it once the goal is scaled and placed.
    void physicsCreate();
    /// Frees the shapes and the body (also done when the goal goes).
    void physicsFree();
    cpBody* getBody() const { return mBody; }

protected:
    explicit GoalNet(Physics& world) : mWorld(world) {}
    ~GoalNet() override;

private:
    Physics& mWorld;
    stage::Sprite* mSprite = nullptr;
    cpBody* mBody = nullptr;
    cpShape* mShapes[3] = {};
};
