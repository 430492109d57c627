#include "match/PhysicsSpace.h"

#include "match/PhysicsCalls.h"

cpSpace* PhysicsSpace::sSpace = nullptr;
PhysicsSpace::ForgetFunction PhysicsSpace::sForget = nullptr;

cpSpace* PhysicsSpace::get()
{
    if (!sSpace) {
        sSpace = cpSpaceNew();
    }
    return sSpace;
}

void PhysicsSpace::release()
{
    if (!sSpace) {
        return;
    }
    // The shapes and bodies leave the space before it goes, so that their owners can free them
    // now or later without touching a freed space.
    physics::emptySpace(sSpace);
    cpSpaceFree(sSpace);
    sSpace = nullptr;
}

void PhysicsSpace::forget(const void* object)
{
    if (sForget) {
        sForget(object);
    }
}
