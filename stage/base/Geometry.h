#pragma once

#include <cmath>
#include <optional>

namespace stage {

/// A point or vector in points (origin bottom left, y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2& o) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    /// Edges included, as a touch on the border of a button counts.
    constexpr bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const = default;
};

/// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The transform that applies `first` and then this one.
    constexpr AffineTransform operator*(const AffineTransform& first) const
    {
        return {a * first.a + c * first.b,  b * first.a + d * first.b,  a * first.c + c * first.d,
                b * first.c + d * first.d,  a * first.tx + c * first.ty + tx,
                b * first.tx + d * first.ty + ty};
    }
    /// The inverse, or nothing when this transform flattens the plane (a scale of 0 somewhere up
    /// the tree) or holds a number that is not finite: such a node covers no point.
    std::optional<AffineTransform> inverse() const
    {
        float det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            return std::nullopt;
        }
        float inv = 1.0f / det;
        AffineTransform result{d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        if (!std::isfinite(result.a) || !std::isfinite(result.b) || !std::isfinite(result.c) ||
            !std::isfinite(result.d) || !std::isfinite(result.tx) || !std::isfinite(result.ty)) {
            return std::nullopt;
        }
        return result;
    }
    /// The smallest axis-aligned rectangle that holds the transformed `rect`.
    Rect apply(const Rect& rect) const;
    constexpr bool operator==(const AffineTransform& o) const = default;
};

} // namespace stage
