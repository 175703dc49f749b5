#pragma once

namespace engine {

constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180.f);
}

constexpr float toDegrees(float radians)
{
    return radians * (180.f / kPi);
}

/// A point or an offset. Y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const;
    /// Radians counter-clockwise from the positive x axis.
    float angle() const;
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const;
    /// Turned counter-clockwise.
    Vec2 rotated(float radians) const;
};

float distance(Vec2 a, Vec2 b);

/// `from` at 0 and `to` at 1, both exactly.
template <class T>
constexpr T mix(T from, T to, float share)
{
    return share == 1.f ? to : from + (to - from) * share;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    /// The point at the given shares of the width and the height, as for an anchor.
    constexpr Vec2 at(Vec2 shares) const { return {width * shares.x, height * shares.y}; }
};

/// An upright rectangle from its bottom left corner. Its tests include its edges.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect from(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) { return from(center - size.center(), size); }

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }

    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr Rect moved(Vec2 offset) const { return from(origin() + offset, size()); }
    /// The smallest rectangle around both.
    Rect united(const Rect& other) const;
    /// What both cover; of no width or no height when they are apart.
    Rect overlap(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect applyToBox(const Rect& rect) const;

    /// Applies `inner` first: `parentToWorld * nodeToParent`.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A map of zero scale has no inverse; its result sends every point far away, where it hits nothing.
    Affine inverse() const;
};

} // namespace engine
