/*
 * Makes the engine's colours and shapes readable in test failures and comparable within a
 * tolerance. The printers sit in the engine's namespace because GoogleTest finds PrintTo through
 * the argument's type. Both matchers reduce the comparison to one distance and describe the
 * expected value through those printers.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

namespace engine {

// The plus signs turn the channels into ints, as a stream would show byte-sized ones as
// characters.
inline void PrintTo(Color4 color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

} // namespace engine

namespace colors {

constexpr engine::Color4 kClear{0, 0, 0, 0};
constexpr engine::Color4 kBlack{0, 0, 0, 255};
constexpr engine::Color4 kWhite{255, 255, 255, 255};
constexpr engine::Color4 kRed{255, 0, 0, 255};
constexpr engine::Color4 kGreen{0, 255, 0, 255};
constexpr engine::Color4 kBlue{0, 0, 255, 255};

} // namespace colors

/// `EXPECT_THAT(pixelAt({10, 10}), IsColor({128, 0, 0}))`: every channel within `tolerance`.
inline testing::Matcher<engine::Color4> IsColor(engine::Color4 color, int tolerance = 2)
{
    const auto difference = [color](engine::Color4 other) {
        // The worst channel counts, not the sum: with equal alpha, {130, 2, 0} passes for {128, 0,
        // 0} at a tolerance of 2, and {131, 0, 0} does not.
        return std::max({std::abs(color.r - other.r), std::abs(color.g - other.g), std::abs(color.b - other.b),
                         std::abs(color.a - other.a)});
    };
    return testing::ResultOf("distance from " + testing::PrintToString(color), difference, testing::Le(tolerance));
}

inline testing::Matcher<engine::Vec2> IsNear(engine::Vec2 point, float tolerance = 0.01f)
{
    // A point off by 0.008 on both axes is about 0.0113 away, and so fails at 0.01.
    const auto away = [point](engine::Vec2 other) { return distance(point, other); };
    return testing::ResultOf("distance from " + testing::PrintToString(point), away, testing::Le(tolerance));
}
