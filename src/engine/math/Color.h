/*
 * Plain eight-bit colours with and without alpha, opaque white unless told otherwise; `from` and
 * `rgb` turn one kind into the other.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color4 from(Color3 color, std::uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};

/// The nearest channel value, held to 0..255.
constexpr std::uint8_t toChannel(float value)
{
    // Adding a half makes the cast round: 127.6 becomes 128.1 and then 128. NaN fails both
    // comparisons and gives 0.
    return value >= 255.f ? 255 : value > 0.f ? static_cast<std::uint8_t>(value + 0.5f) : 0;
}

} // namespace engine
