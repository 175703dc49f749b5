/*
 * Turns outlines into convex pieces for the physics shapes. `flattened` makes corners out of
 * curves, and its result goes on to `trianglesOf` for areas or `wallsAlong` for lines, while
 * `hullOf` wraps loose points in one convex polygon. The helpers rely on corners running
 * counter-clockwise with y up, so `hullOf` and `trianglesOf` establish that order before calling
 * them.
 */
#include "plist/Polygons.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bake {
namespace {

/// Box2D cannot use slivers: corners closer than this are merged, and smaller triangles are dropped.
constexpr double kShortestSide = 1;
// Compared with `turn`, which gives twice the area, so the smallest triangle kept has an area of
// 4.
constexpr double kSmallestDoubleArea = 8;

/// Twice the area of a triangle; positive if it is counter-clockwise.
double turn(Point a, Point b, Point c)
{
    return (b - a).cross(c - b);
}

Polygon cornerAt(const Polygon& polygon, size_t i)
{
    const size_t count = polygon.size();
    // Adding `count` before taking 1 away keeps the unsigned index from wrapping below zero at
    // corner 0.
    return {polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
}

double turnAt(const Polygon& polygon, size_t i)
{
    const Polygon corner = cornerAt(polygon, i);
    return turn(corner[0], corner[1], corner[2]);
}

bool isEar(const Polygon& polygon, size_t i)
{
    const Polygon t = cornerAt(polygon, i);
    // The small negative bound lets straight corners be cut as well; otherwise they could leave a
    // polygon without any ear. Points that coincide with a corner of the triangle do not block it,
    // but other points on its sides do.
    return turnAt(polygon, i) > -1e-6 && std::ranges::none_of(polygon, [&](Point p) {
               const bool isCorner = std::ranges::any_of(t, [&](Point corner) { return (corner - p).length() == 0; });
               return !isCorner && turn(t[0], t[1], p) >= 0 && turn(t[1], t[2], p) >= 0 && turn(t[2], t[0], p) >= 0;
           });
}

/// Where the sides on either side of side `i` (from corner i to corner i + 1) meet when drawn on, if they meet beyond
/// it.
std::optional<Point> meetingBeyond(const Polygon& polygon, size_t i)
{
    const size_t count = polygon.size();
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % count];
    const Point before = from - polygon[(i + count - 1) % count];
    const Point after = polygon[(i + 2) % count] - to;
    const double across = before.cross(after);
    if (across <= 1e-9)
        return std::nullopt;
    // With sides (0,0) to (3,0) and (4,1) to (4,4) around the side from (3,0) to (4,1), the factor
    // is 3 / 9, and (3,0) moves on by a third of its side to (4,0).
    return from + before * ((to - from).cross(after) / across);
}

void dropCornerWithin(Polygon& hull)
{
    size_t flattest = 0;
    // `turnAt` measures area, so the corner that goes is the one whose loss takes the least away,
    // not the one with the widest angle.
    for (size_t i = 1; i < hull.size(); ++i)
        if (turnAt(hull, i) < turnAt(hull, flattest))
            flattest = i;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(flattest));
}

/// Replaces the side whose two neighbours, drawn on until they meet, add the least area.
void dropSideAround(Polygon& hull)
{
    std::optional<size_t> cheapest;
    Point meeting;
    double least = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        const std::optional<Point> point = meetingBeyond(hull, i);
        if (!point)
            continue;
        const double added = turn(hull[i], *point, hull[(i + 1) % hull.size()]);
        if (!cheapest || added < least) {
            cheapest = i;
            meeting = *point;
            least = added;
        }
    }
    if (!cheapest) {
        // Too few corners for any two sides to meet beyond the one between them.
        dropCornerWithin(hull);
        return;
    }
    // The meeting point takes the place of the side's first corner, and the second goes. It must
    // be written before erasing, which shifts the indices when the second corner is corner 0.
    hull[*cheapest] = meeting;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((*cheapest + 1) % hull.size()));
}

} // namespace

Polygon flattened(const std::vector<Segment>& outline)
{
    Polygon corners{outline.front().from};
    for (const Segment& s : outline) {
        const double bend =
            std::max((s.from - s.leaving * 2 + s.arriving).length(), (s.leaving - s.arriving * 2 + s.to).length());
        // The deviation falls with the square of the number of steps, hence the root: a bend of 27
        // gives 3 steps.
        const auto steps = static_cast<int>(std::max(1.0, std::ceil(std::sqrt(bend / 3))));
        // Starts at 1, since a segment's start is the end of the one before. A corner too close to
        // the last one kept is left out, even at the end of the outline.
        for (int step = 1; step <= steps; ++step)
            if (const Point corner = s.at(1.0 * step / steps); (corner - corners.back()).length() >= kShortestSide)
                corners.push_back(corner);
    }
    return corners;
}

Polygon hullOf(Polygon points, size_t most, Reduce reduce)
{
    std::ranges::sort(points, {}, [](Point p) { return std::pair(p.x, p.y); });
    Polygon hull;
    // The first pass builds the lower half from left to right, the second the upper half on the
    // way back. `start` keeps the second from undoing the first, and each half drops its last
    // point because the other begins with it. Repeated points and points along a side go too.
    // There must be at least one point.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (const Point p : points) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0)
                hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    while (hull.size() > most)
        reduce == Reduce::Around ? dropSideAround(hull) : dropCornerWithin(hull);
    return hull;
}

std::vector<Polygon> trianglesOf(Polygon polygon)
{
    if ((polygon.front() - polygon.back()).length() < kShortestSide)
        polygon.pop_back();
    double doubleArea = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        doubleArea += polygon[i].cross(polygon[(i + 1) % polygon.size()]);
    // `isEar` accepts only counter-clockwise corners, so a clockwise outline, whose signed area is
    // negative, is turned round.
    if (doubleArea < 0)
        std::ranges::reverse(polygon);

    std::vector<Polygon> triangles;
    while (polygon.size() >= 3) {
        size_t ear = 0;
        while (ear < polygon.size() && !isEar(polygon, ear))
            ++ear;
        // Triangles already found are thrown away, so the caller gets all of the polygon or
        // nothing.
        if (ear == polygon.size())
            return {};
        if (turnAt(polygon, ear) >= kSmallestDoubleArea)
            triangles.push_back(cornerAt(polygon, ear));
        // The corner goes even when its triangle was too small to keep, so each round brings the
        // loop nearer its end.
        polygon.erase(polygon.begin() + ear);
    }
    return triangles;
}

std::vector<Polygon> wallsAlong(const Polygon& line, double thickness)
{
    std::vector<Polygon> walls;
    for (size_t i = 1; i < line.size(); ++i) {
        const Point along = line[i] - line[i - 1];
        // The sideways step of half the thickness. A piece from (0,0) to (10,0) with thickness 4
        // gives (0,2), and so a rectangle from y = -2 to 2. Neighbouring corners must differ, or
        // the length is zero; `flattened` keeps them at least 1 apart.
        const Point left = Point{-along.y, along.x} * (thickness / 2 / along.length());
        walls.push_back({line[i - 1] - left, line[i] - left, line[i] + left, line[i - 1] + left});
    }
    return walls;
}

} // namespace bake
