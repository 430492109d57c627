#include "core/PadOutlines.h"

#include <cmath>

float outlineArea(const PadOutline& outline)
{
    // The shoelace formula: the corners go round the outline in either direction.
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const stage::Vec2& a = outline.vertices[i];
        const stage::Vec2& b = outline.vertices[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}
