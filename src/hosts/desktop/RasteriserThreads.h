#pragma once

#include "engine/math/Geometry.h"

/// Without a graphics card Mesa's rasteriser fills the pixels on threads of its own, by default one for each core.
/// At 30 frames a second, where a frame draws only what changed, each of them waits and wakes for a few tiles, and
/// together they take far more of the processor than a few would for the same pixels. So there are as many as fill
/// the display in time, the largest the window can grow to, and at least two.
namespace rasteriser {

/// Pixels that one thread fills in time, at 30 frames a second, even where the whole screen moves.
inline constexpr float kPixelsForAThread = 500'000.f;
inline constexpr unsigned kFewestThreads = 2;

/// How many threads fill a display of `pixels` on a machine of `cores`.
unsigned threadsFor(engine::Size pixels, unsigned cores);

/// Tells the rasteriser, before the first window with GL is made, how many threads to take for `display`, unless
/// `LP_NUM_THREADS` was already set. A graphics card's driver does not read it.
void chooseThreads(engine::Size display);

} // namespace rasteriser
