#pragma once

#include "svg/Outline.h"

namespace bake {

using Polygon = std::vector<Point>;

/// The corners of straight lines that follow an outline closely. A closed outline's last corner repeats its first.
Polygon flattened(const std::vector<Segment>& outline);

/// The convex hull, counter-clockwise with y up, cut down to `most` corners.
Polygon hullOf(Polygon points, size_t most);

/// Splits a polygon, which may be concave, into triangles. Gives none if it crosses itself.
std::vector<Polygon> trianglesOf(Polygon polygon);

/// A rectangle along each piece of a line.
std::vector<Polygon> wallsAlong(const Polygon& line, double thickness);

} // namespace bake
