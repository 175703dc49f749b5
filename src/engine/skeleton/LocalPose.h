#pragma once

#include "engine/math/Geometry.h"

#include <cmath>

namespace engine {

/// Where a bone stands in its parent's space, or a picture in its bone's. Degrees, counter-clockwise.
struct LocalPose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

inline Affine toAffine(const LocalPose& pose)
{
    const float cos = std::cos(toRadians(pose.rotation));
    const float sin = std::sin(toRadians(pose.rotation));
    return {cos * pose.scaleX, sin * pose.scaleX, -sin * pose.scaleY, cos * pose.scaleY, pose.x, pose.y};
}

/// Multiplies a slot's picture; each channel is 0 to 1.
struct SlotColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

} // namespace engine
