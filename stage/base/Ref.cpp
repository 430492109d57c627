/*
 * Counts references from 1 at creation; autorelease() leaves the count alone and only passes one
 * reference to the pool.
 */
#include "stage/base/Ref.h"

#include "stage/base/AutoreleasePool.h"

#include <cassert>

namespace stage {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(mReferenceCount > 0 && "retain on a deleted object: keep a reference while you use it");
    ++mReferenceCount;
}

void Ref::release()
{
    assert(mReferenceCount > 0 && "release on a deleted object: it was released once too often");
    // The object may be gone after this, so no member may be touched below.
    if (--mReferenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace stage
