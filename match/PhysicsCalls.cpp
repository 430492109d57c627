/*
 * Wraps the Chipmunk calls that build, place, query and take apart the match's bodies and shapes.
 * Creation adds each object to the space at once, and every shape passes through one helper that
 * makes it a sensor. Freeing asks the object itself which space it is in, so it works both before
 * and after emptySpace has detached everything.
 */
#include "match/PhysicsCalls.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace physics {

namespace {

constexpr cpFloat kMass = 1;
constexpr cpFloat kMoment = 1;

// Finishes a new shape the same way whatever its outline, and returns it for the caller to keep
// and later free.
cpShape* made(cpSpace* space, cpShape* shape, int type)
{
    cpShapeSetSensor(shape, cpTrue);
    cpShapeSetCollisionType(shape, cpCollisionType(type));
    // No group, every category and mask: each shape meets every other.
    cpShapeSetFilter(shape, CP_SHAPE_FILTER_ALL);
    return cpSpaceAddShape(space, shape);
}

/// Takes `object` out of its space, if it is in one, frees it and clears the pointer.
template <class T>
void takeOutAndFree(T*& object, cpSpace* (*spaceOf)(const T*), void (*remove)(cpSpace*, T*), void (*destroy)(T*))
{
    if (!object) {
        return;
    }
    // After emptySpace the object reports no space, so it is only destroyed.
    if (cpSpace* space = spaceOf(object)) {
        remove(space, object);
    }
    destroy(object);
    object = nullptr;
}

} // namespace

cpBody* addBody(cpSpace* space, void* userData, FollowFunction follow)
{
    cpBody* body = cpBodyNew(kMass, kMoment);
    // Set before the first follow call, which may need the user data to find its sprite.
    cpBodySetUserData(body, userData);
    if (follow) {
        cpBodySetPositionUpdateFunc(body, follow);
        follow(body, 0);
    }
    return cpSpaceAddBody(space, body);
}

cpShape* addSensorPolygon(cpSpace* space, cpBody* body, const stage::Vec2* vertices, int count, float scale, int type,
                          const stage::Vec2& offset)
{
    std::vector<cpVect> scaled;
    scaled.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Only the vertex is scaled, not the offset: (40, 12) at scale 0.5 with offset (10, 0)
        // ends at (30, 6).
        scaled.push_back(cpv(float(vertices[i].x * scale), float(vertices[i].y * scale)));
    }
    // The polygon's offset is a translation of its vertices; the hull keeps them convex and
    // wound the way the space needs whatever order they come in.
    cpShape* shape = cpPolyShapeNew(body, count, scaled.data(), cpTransformTranslate(cpv(offset.x, offset.y)), 0);
    return made(space, shape, type);
}

cpShape* addSensorCircle(cpSpace* space, cpBody* body, float radius, int type)
{
    return made(space, cpCircleShapeNew(body, radius, cpvzero), type);
}

float nearestPointDistance(const cpShape* shape, const stage::Vec2& point)
{
    cpPointQueryInfo info;
    return float(cpShapePointQuery(shape, cpv(point.x, point.y), &info));
}

void setPreSolve(cpSpace* space, int typeA, int typeB, PreSolveFunction preSolve, void* data)
{
    // Chipmunk keeps one handler per pair of types, so a second call for the same pair replaces
    // the function and data.
    cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space, cpCollisionType(typeA), cpCollisionType(typeB));
    handler->preSolveFunc = preSolve;
    handler->userData = data;
}

void placeBody(cpBody* body, const stage::Vec2& position, float clockwiseDegrees)
{
    // A sprite turned 90 degrees clockwise gives about -1.571 radians.
    cpBodySetAngle(body, -clockwiseDegrees * std::numbers::pi / 180);
    cpBodySetPosition(body, cpv(position.x, position.y));
}

void* userDataOf(const cpBody* body)
{
    return cpBodyGetUserData(body);
}

void freeShape(cpShape*& shape)
{
    takeOutAndFree(shape, cpShapeGetSpace, cpSpaceRemoveShape, cpShapeFree);
}

void freeBody(cpBody*& body)
{
    takeOutAndFree(body, cpBodyGetSpace, cpSpaceRemoveBody, cpBodyFree);
}

void emptySpace(cpSpace* space)
{
    // Collected first because Chipmunk does not allow removal while it is iterating over the
    // space.
    std::vector<cpShape*> shapes;
    std::vector<cpBody*> bodies;
    cpSpaceEachShape(
        space, [](cpShape* shape, void* data) { static_cast<std::vector<cpShape*>*>(data)->push_back(shape); },
        &shapes);
    cpSpaceEachBody(
        space, [](cpBody* body, void* data) { static_cast<std::vector<cpBody*>*>(data)->push_back(body); }, &bodies);
    // Shapes leave before the bodies they are attached to.
    for (cpShape* shape : shapes) {
        cpSpaceRemoveShape(space, shape);
    }
    for (cpBody* body : bodies) {
        cpSpaceRemoveBody(space, body);
    }
}

} // namespace physics
