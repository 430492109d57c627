#pragma once

#include <vector>

namespace stage {

class Ref;

/// The objects autoreleased during the current frame; the director drains it once per frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    /// At the end of the process the objects still waiting are released too, so that what a
    /// leak checker reports was really lost.
    ~AutoreleasePool();

    void add(Ref* object);
    /// Releases every object added so far (objects autoreleased while draining wait for the next drain).
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return mObjects.size(); }

private:
    std::vector<Ref*> mObjects;
};

} // namespace stage
