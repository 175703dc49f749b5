/*
 * Carries out the vector, rectangle and affine work that needs the maths library or min and max.
 * Lengths rest on `dot`, and `distance` and `normalized` on `length`. Rectangles are worked out
 * from their edges and then turned back into a corner and a size.
 */
#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const
{
    return std::sqrt(dot(*this));
}

float Vec2::angle() const
{
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const
{
    const float size = length();
    return size > 0 ? *this / size : Vec2{};
}

Vec2 Vec2::rotated(float radians) const
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

float distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

Rect Rect::united(const Rect& other) const
{
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Rect::overlap(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Affine::applyToBox(const Rect& rect) const
{
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = Vec2{a, b} * rect.width;
    const Vec2 up = Vec2{c, d} * rect.height;
    // A negative part of a mapped edge moves the corner: width 10 under `a` = -1 starts the box 10
    // further left, still 10 wide.
    return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
            corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const
{
    constexpr float kFarAway = -1e7f;
    const float determinant = a * d - b * c;
    // Also turns away tiny determinants, infinity and NaN: a scale of 1e-20 both ways gives 1e-40,
    // below the normal floats, and dividing by it could overflow.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
