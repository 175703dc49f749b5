#pragma once

#include <string>

namespace bake {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double cross(Point other) const { return x * other.y - y * other.x; }
    double length() const;
};

/// Y is down, as everywhere in a drawing.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    /// The point at an anchor of the engine's, for which 0 0 is the bottom left corner.
    Point at(Point anchor) const { return {x + anchor.x * width, bottom() - anchor.y * height}; }
    Box united(const Box& other) const;
    Box intersected(const Box& other) const;
    /// The whole pixels that cover the box and a margin around it.
    Box outset(double margin) const;
};

inline constexpr Point kCentre{0.5, 0.5};

/// An affine transform with the members of SVG's matrix(). In a product the right one applies first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(Point by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Matrix rotation(double degreesClockwise);

    Matrix operator*(const Matrix& m) const;
    Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright box around the transformed one.
    Box operator*(const Box& box) const;

    double determinant() const { return a * d - b * c; }
    Matrix inverse() const;
    Point origin() const { return {e, f}; }
    Matrix withOrigin(Point origin) const { return {a, b, c, d, origin.x, origin.y}; }
    std::string text() const;
};

/// A transform as a node holds it: scaled, then turned clockwise, then moved. A shear is lost.
struct Pose {
    explicit Pose(const Matrix& matrix);

    Point position;
    Point scale;
    double rotation = 0;
};

} // namespace bake
