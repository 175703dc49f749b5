/*
 * Finds where a finger's path turns and which control points carry a smooth curve through a point.
 * `keyPoints` thins a path to its ends and sharpest corners, while `handlesAt` places the two
 * handles at one point from its neighbours. Both measure angles in degrees through `direction`,
 * and nothing is kept between calls.
 */
#include "framework/drawing/StrokeShapes.h"

#include "utils/ZQUtils.h"

using namespace engine;

namespace stroke {
namespace {

constexpr float kHairpinDegrees = 15.f;
constexpr float kStraightDegrees = 135.f;
constexpr float kStraightFactor = 1.f / 3.f;
constexpr float kTurnDegrees = 5.f;
constexpr float kShortestRun = 10.f;

// 180 on a straight run, 0 where the path doubles back.
float cornerAngle(Vec2 previous, Vec2 point, Vec2 next)
{
    return ZQUtils::subDegree(direction(point, previous), direction(point, next));
}

float factorFor(float angle)
{
    if (angle <= kHairpinDegrees)
        return 0.f;
    return angle >= kStraightDegrees ? kStraightFactor : (angle - kHairpinDegrees) / 90.f * kStraightFactor;
}

// The sharpest corner between `start` and `end`, or `end` when nothing lies between.
Vec2 sharpestCorner(const std::vector<Vec2>& path, std::size_t start, std::size_t end)
{
    std::size_t sharpest = end;
    float smallestAngle = 999.f;
    for (std::size_t i = start + 1; i < end; ++i) {
        if (const float angle = cornerAngle(path[i - 1], path[i], path[i + 1]); angle < smallestAngle) {
            smallestAngle = angle;
            sharpest = i;
        }
    }
    return path[sharpest];
}

} // namespace

float direction(Vec2 from, Vec2 to)
{
    return ZQUtils::radianToDegree(ZQUtils::twoPointRadianNormal(to, from));
}

Handles handlesAt(Vec2 previous, Vec2 point, Vec2 next, float factor)
{
    const float before = distance(previous, point);
    const float both = before + distance(point, next);
    // All three points coincide, and the division below would be by zero.
    if (both == 0.f)
        return {point, point};
    if (factor == 0.f)
        factor = factorFor(cornerAngle(previous, point, next));
    // Splits the factor by the two distances. For 0, 30 and 120 on a line and a factor of 1/3, the
    // share is 1/12, so the handles lie at 20 and 60: a third of the way to each neighbour.
    const float share = before * factor / both;
    return {point + (previous - next) * share, point - (previous - next) * (factor - share)};
}

std::vector<Vec2> keyPoints(const std::vector<Vec2>& path)
{
    // Also keeps an empty path away from `front()` below.
    if (path.size() < 3)
        return path;

    std::vector<Vec2> keys{path.front()};
    std::size_t anchor = 0;
    float heading = 0.f; // From the anchor to the point after it.
    float run = 0.f;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        run += distance(path[i - 1], path[i]);
        const float angle = direction(path[anchor], path[i]);
        // The first step after an anchor sets the heading. Later points are measured from the
        // anchor itself, so a slow bend adds up until it counts as a turn.
        if (i == anchor + 1) {
            heading = angle;
        } else if (ZQUtils::subDegree(angle, heading) > kTurnDegrees && run > kShortestRun) {
            // The turn is noticed only at `i`, past the corner, so the sharpest point before it is
            // kept while measuring restarts from `i`.
            keys.push_back(sharpestCorner(path, anchor + 1, i));
            anchor = i;
            run = 0.f;
        }
    }
    keys.push_back(path.back());
    return keys;
}

} // namespace stroke
