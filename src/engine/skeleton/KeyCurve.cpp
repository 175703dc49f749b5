/*
 * Turns progress in time into progress in value by walking a short list of points from (0, 0).
 * With no points the progress comes back unchanged, which is the straight line.
 */
#include "engine/skeleton/KeyCurve.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kSegments = 16;

// One coordinate of a cubic Bezier curve whose ends are fixed at 0 and 1.
float bezierAt(float first, float second, float t)
{
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

} // namespace

KeyCurve KeyCurve::stepped()
{
    KeyCurve curve;
    // The line from (0, 0) to (1, 0) gives 0 for any progress below 1; at 1 `at` runs past the
    // point and returns 1.
    curve.m_points = {{1, 0}};
    return curve;
}

KeyCurve KeyCurve::bezier(Vec2 first, Vec2 second)
{
    // Outside 0 to 1 the curve would run backwards in time.
    first.x = std::clamp(first.x, 0.f, 1.f);
    second.x = std::clamp(second.x, 0.f, 1.f);

    KeyCurve curve;
    for (int i = 1; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        curve.m_points.push_back({bezierAt(first.x, second.x, t), bezierAt(first.y, second.y, t)});
    }
    return curve;
}

float KeyCurve::at(float progress) const
{
    Vec2 from;
    for (const Vec2 to : m_points) {
        // Earlier points were passed because `progress` had reached them, so `to.x` is greater
        // than `from.x` here and the division cannot be by zero.
        if (progress < to.x)
            return from.y + (to.y - from.y) * (progress - from.x) / (to.x - from.x);
        from = to;
    }
    return progress;
}

} // namespace engine
