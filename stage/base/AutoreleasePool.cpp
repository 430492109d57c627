/*
 * Holds references that are given up later: each add() stands for one release() at the next drain,
 * so an object added twice is released twice.
 */
#include "stage/base/AutoreleasePool.h"

#include "stage/base/Ref.h"

#include <algorithm>

namespace stage {

AutoreleasePool& AutoreleasePool::current()
{
    static AutoreleasePool pool;
    return pool;
}

AutoreleasePool::~AutoreleasePool()
{
    // Releasing an object may autorelease others (a parent's last children).
    while (!mObjects.empty()) {
        drain();
    }
}

void AutoreleasePool::add(Ref* object)
{
    mObjects.push_back(object);
}

void AutoreleasePool::drain()
{
    // The list is emptied before the releases, because a release may call add(), which would
    // otherwise grow the vector being walked.
    std::vector<Ref*> objects;
    objects.swap(mObjects);
    for (Ref* object : objects) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

} // namespace stage
