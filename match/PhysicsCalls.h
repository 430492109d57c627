#pragma once

#include "stage/base/Geometry.h"

#include <chipmunk/chipmunk.h>

/// Every Chipmunk call the match makes, in one place. The match's world only judges: each body
/// has mass 1 and moment 1 and follows a sprite, each shape is a sensor with the default
/// filter, so the space never pushes anything and only reports overlaps and distances.
namespace physics {

/// Places a body on every step of the space (where its sprite is).
using FollowFunction = cpBodyPositionFunc;
/// Called on every step in which two shapes of a handler's types overlap; false keeps the
/// solver out of the contact.
using PreSolveFunction = cpCollisionPreSolveFunc;

/// A body of mass 1 and moment 1 with `userData`, added to `space`. With `follow`, the body is
/// placed by it on every step, and once right now so that its shapes start in their place.
cpBody* addBody(cpSpace* space, void* userData, FollowFunction follow);

/// A sensor polygon of collision type `type` on `body`, added to `space`: the vertices times
/// `scale` (each product rounded to single precision), moved by `offset`.
cpShape* addSensorPolygon(cpSpace* space, cpBody* body, const stage::Vec2* vertices, int count, float scale, int type,
                          const stage::Vec2& offset = stage::Vec2());

/// A sensor circle of collision type `type` centred on `body`, added to `space`.
cpShape* addSensorCircle(cpSpace* space, cpBody* body, float radius, int type);

/// The distance from `point` to the shape's outline as of the last step; negative inside.
float nearestPointDistance(const cpShape* shape, const stage::Vec2& point);

/// Calls `preSolve` with `data` for each step in which shapes of types `typeA` and `typeB` overlap.
void setPreSolve(cpSpace* space, int typeA, int typeB, PreSolveFunction preSolve, void* data);

/// Puts a body where its sprite is: a position, and the sprite's clockwise turn in degrees
/// (the space turns counter-clockwise, in radians).
void placeBody(cpBody* body, const stage::Vec2& position, float clockwiseDegrees);

/// The user data a body was made with.
void* userDataOf(const cpBody* body);

/// Takes a shape (a body) out of the space it is in, if any, frees it and clears the pointer;
/// null is ignored.
void freeShape(cpShape*& shape);
void freeBody(cpBody*& body);

/// Takes every shape and body out of `space` without freeing them, so that the space can be
/// freed first and their owners free them later.
void emptySpace(cpSpace* space);

} // namespace physics
