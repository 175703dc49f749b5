#pragma once

#include "svg/Outline.h"

namespace bake {

using Polygon = std::vector<Point>;

/// The corners of straight lines that follow an outline closely. A closed outline's last corner repeats its first.
Polygon flattened(const std::vector<Segment>& outline);

/// How a hull with too many corners loses them.
enum class Reduce {
    /// Its flattest corners are cut off: it stays within the points' hull, and may leave some of them out.
    Within,
    /// Its shortest sides give way to their neighbours, drawn on to meet: it holds every point, and grows a little.
    Around,
};

/// The convex hull, counter-clockwise with y up, brought down to `most` corners.
Polygon hullOf(Polygon points, size_t most, Reduce reduce = Reduce::Within);

/// Splits a polygon, which may be concave, into triangles. Gives none if it crosses itself.
std::vector<Polygon> trianglesOf(Polygon polygon);

/// A rectangle along each piece of a line.
std::vector<Polygon> wallsAlong(const Polygon& line, double thickness);

} // namespace bake
