#pragma once

#include "stage/scene/Node.h"

namespace stage {

/// The root of what is on screen: as big as the window, anchored at its bottom-left corner.
/// The director runs one scene at a time.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace stage
