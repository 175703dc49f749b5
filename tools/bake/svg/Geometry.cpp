/*
 * Computes with boxes and affine transforms as plain values, keeping no state between calls. Box
 * operations work on corner pairs, which between() turns back into a corner and a size. In matrix
 * products the right factor applies first, and inverse() relies on that order. Pose takes a
 * finished matrix apart into a move, a scale and a turn.
 */
#include "svg/Geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Box between(Point low, Point high)
{
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

double Point::length() const
{
    return std::hypot(x, y);
}

Box Box::united(const Box& other) const
{
    // An empty box would otherwise stretch the union to its own corner, such as 0 0.
    if (empty() || other.empty())
        return empty() ? other : *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Box Box::intersected(const Box& other) const
{
    // Boxes that lie apart give a negative size here, which the next line turns into the plain
    // empty box.
    const Box common = between({std::max(x, other.x), std::max(y, other.y)},
                               {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    return common.empty() ? Box{} : common;
}

Box Box::outset(double margin) const
{
    return between({std::floor(x - margin), std::floor(y - margin)},
                   {std::ceil(right() + margin), std::ceil(bottom() + margin)});
}

Matrix Matrix::rotation(double degreesClockwise)
{
    const double angle = degreesClockwise * kRadiansPerDegree;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

Matrix Matrix::operator*(const Matrix& m) const
{
    const Point moved = *this * m.origin();
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, moved.x, moved.y};
}

Box Matrix::operator*(const Box& box) const
{
    const Point centre = *this * box.at(kCentre);
    // Absolute coefficients give the largest reach of the corners along each axis. A 4 by 2 box at
    // 0 0, turned by 90 degrees, has its centre at -1 2 and half sizes 1 and 2, so it covers -2 0
    // to 0 4.
    const Point half = Matrix{std::abs(a), std::abs(b), std::abs(c), std::abs(d)} * Point{box.width, box.height} * 0.5;
    return between(centre - half, centre + half);
}

Matrix Matrix::inverse() const
{
    const double det = determinant();
    // Undoes the move first, then the linear part. The determinant must not be zero.
    return Matrix{d / det, -b / det, -c / det, a / det} * translation(origin() * -1);
}

std::string Matrix::text() const
{
    return fmt::format("matrix({:.9f} {:.9f} {:.9f} {:.9f} {:.6f} {:.6f})", a, b, c, d, e, f);
}

Pose::Pose(const Matrix& m) : position(m.origin())
{
    // A mirror is put on whichever axis leaves the smaller rotation.
    scale.x = std::hypot(m.a, m.b) * (m.determinant() < 0 && m.a < 0 ? -1 : 1);
    // The determinant is the product of both scales, so the division also puts a mirror on Y when
    // X did not take it.
    scale.y = m.determinant() / scale.x;
    rotation = std::atan2(m.b / scale.x, m.a / scale.x) / kRadiansPerDegree;
}

} // namespace bake
