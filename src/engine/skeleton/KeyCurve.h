#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

/// How a value travels from one key to the next. The default is in a straight line.
class KeyCurve {
public:
    /// Holds the first key's value until the next key.
    static KeyCurve stepped();
    /// Through the inner points of a Bezier curve from (0, 0) to (1, 1).
    static KeyCurve bezier(Vec2 first, Vec2 second);

    /// The share of the way done at that share (0 to 1) of the time.
    float at(float progress) const;

private:
    std::vector<Vec2> m_points; ///< A line through them stands in for the curve, which saves solving it every step.
};

} // namespace engine
