#pragma once

#include "stage/base/Geometry.h"
#include "stage/scene/Node.h"

namespace autoplay {

/// Where a player sees the middle of `node`: the centre of its box, in window pixels.
inline stage::Vec2 centreOf(const stage::Node* node)
{
    const stage::Size& size = node->getContentSize();
    return node->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
}

} // namespace autoplay
