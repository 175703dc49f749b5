#pragma once

#include "engine/math/Geometry.h"

#include <vector>

/// The geometry of a smoothed stroke.
namespace stroke {

/// In degrees, from 0 to 360 counter-clockwise.
float direction(engine::Vec2 from, engine::Vec2 to);

/// The control points on both sides of a point that a smooth line passes through.
struct Handles {
    engine::Vec2 before;
    engine::Vec2 after;
};

/// With a `factor` of 0 the handles follow the angle at `point`: none at a hairpin, long ones on a straight run.
Handles handlesAt(engine::Vec2 previous, engine::Vec2 point, engine::Vec2 next, float factor);

/// The ends of a finger's path and the corners at which it turns.
std::vector<engine::Vec2> keyPoints(const std::vector<engine::Vec2>& path);

} // namespace stroke
