#pragma once

#include <functional>

namespace engine {

/// Maps the share of the time to the share of the way. It starts at 0 and ends at 1, and may overshoot between.
using Curve = std::function<float(float)>;

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

float easedProgress(Ease ease, float time);

/// The cubic Bezier polynomial with these four control values.
Curve bezierCurve(float first, float second, float third, float fourth);

} // namespace engine
