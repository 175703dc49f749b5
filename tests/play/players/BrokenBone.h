#pragma once

#include "framework/touch/ZQSprite.h"
#include "support/HeadlessTest.h"

#include <algorithm>
#include <cstdlib>

/// The two halves of a broken bone in a close-up, each of which snaps only at its own angle over its own half of the
/// outline. A half turned onto the other half must not look as the half that belongs there does, or a child who sees
/// a whole bone is left wondering why nothing happens.
namespace broken_bone {

/// Most of what a child sees of a half in the wrong place is unlike what belongs there: its colour, its end, its break.
constexpr float kPlainlyUnlike = 0.7f;

/// Of the pixels where either screen shows something over the bare one, the share in which the two clearly differ.
inline float unlikeness(const engine::Image& seen, const engine::Image& right, const engine::Image& bare)
{
    constexpr int kClearly = 48;
    const auto differ = [](engine::Color4 a, engine::Color4 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kClearly;
    };
    int covered = 0;
    int unlike = 0;
    for (std::size_t index = 0; index < bare.pixels().size(); ++index) {
        const engine::Color4 shown = seen.pixels()[index];
        const engine::Color4 meant = right.pixels()[index];
        if (!differ(shown, bare.pixels()[index]) && !differ(meant, bare.pixels()[index]))
            continue;
        ++covered;
        unlike += differ(shown, meant);
    }
    return covered ? static_cast<float>(unlike) / static_cast<float>(covered) : 0.f;
}

/// Turns `stranger` round onto the place where `owner` belongs, at its angle `ownerAngle`, and a little either way, as
/// a child would to make it fit: the least unlikeness to the owner set there. Both pieces are left hidden.
inline float bestLookOnTheOtherHalf(ZQSprite& stranger, ZQSprite& owner, float ownerAngle)
{
    constexpr float kAround = 20;
    stranger.setVisible(false);
    owner.setVisible(false);
    const engine::Image bare = HeadlessTest::screen();
    owner.setRotation(ownerAngle);
    owner.setVisible(true);
    const engine::Image right = HeadlessTest::screen();
    owner.setVisible(false);

    stranger.setVisible(true);
    float least = 1;
    for (float turn = -kAround; turn <= kAround; turn += 2) {
        stranger.setRotation(ownerAngle + 180 + turn);
        least = std::min(least, unlikeness(HeadlessTest::screen(), right, bare));
    }
    stranger.setVisible(false);
    return least;
}

} // namespace broken_bone
