#include "engine/actions/Ease.h"

#include "engine/math/Geometry.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

float elasticIn(float t)
{
    constexpr float kPeriod = 0.3f;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f; // Goes back by a tenth.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three bounces, each a quarter as high as the one before, played backwards.
float bounceIn(float t)
{
    const float time = (1 - t) * 2.75f;
    const auto arc = [&](float peak, float height) { return height - (time - peak) * (time - peak); };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 1.f / 4);
    if (time < 2.5f)
        return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

// The "in" form of each family, in the order of `Ease`. The other two forms are mirrors of it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    elasticIn,
    backIn,
    bounceIn,
};

enum Form { In, Out, InOut, FormCount };

} // namespace

float easedProgress(Ease ease, float time)
{
    if (ease == Ease::Linear || time <= 0 || time >= 1)
        return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
    const auto in = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
    case In:
        return in(time);
    case Out:
        return 1 - in(1 - time);
    default:
        return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

Curve bezierCurve(float first, float second, float third, float fourth)
{
    return [=](float t) {
        const float u = 1 - t;
        return u * u * u * first + 3 * u * u * t * second + 3 * u * t * t * third + t * t * t * fourth;
    };
}

} // namespace engine
