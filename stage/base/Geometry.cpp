/*
 * Bounds a transformed rectangle by all four corners, since a rotation or mirroring can make any
 * of them the outermost: a quarter turn left of {0, 0, 2, 1} gives {-1, 0, 1, 2}.
 */
#include "stage/base/Geometry.h"

#include <algorithm>

namespace stage {

Rect AffineTransform::apply(const Rect& rect) const
{
    Vec2 corners[4] = {apply(rect.origin), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                       apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace stage
