#pragma once

namespace stage {

/// An intrusively reference-counted object. `create()` functions hand out objects that are
/// autoreleased: they live until the end of the current frame unless something retains them.
/// A parent retains its children, an action manager its actions, a cache its entries.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    /// Drops one reference; the object is deleted when none is left.
    void release();
    /// Hands one reference to the current autorelease pool, which releases it at the end of the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return mReferenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned mReferenceCount = 1;
};

/// Replaces the object held in `slot` by `value`, retaining the new and releasing the old one.
template <class T>
void assignRetained(T*& slot, T* value)
{
    if (slot == value) {
        return;
    }
    if (value) {
        value->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = value;
}

/// Owns one reference for as long as it lives; for objects a plain class keeps (caches, lists).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) { assignRetained(mObject, object); }
    RefPtr(const RefPtr& other) { assignRetained(mObject, other.mObject); }
    RefPtr& operator=(const RefPtr& other)
    {
        assignRetained(mObject, other.mObject);
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        assignRetained(mObject, object);
        return *this;
    }
    ~RefPtr() { assignRetained<T>(mObject, nullptr); }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    T* mObject = nullptr;
};

} // namespace stage
