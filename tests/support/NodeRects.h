#pragma once

// Where nodes are drawn, for the layout checks of the screen tests.

#include "stage/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace stage::test {

/// The node's content rectangle as drawn, in window points.
inline Rect worldRect(const Node* node)
{
    const Size size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2());
    const Vec2 b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

/// How far a rectangle may stick out and still count as inside (rounding of scaled sizes).
constexpr float kLayoutSlack = 0.5f;

/// `inner` lies inside `outer`, give or take kLayoutSlack.
inline bool inside(const Rect& inner, const Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() - kLayoutSlack && inner.getMaxX() <= outer.getMaxX() + kLayoutSlack &&
           inner.getMinY() >= outer.getMinY() - kLayoutSlack && inner.getMaxY() <= outer.getMaxY() + kLayoutSlack;
}

} // namespace stage::test
