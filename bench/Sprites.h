#pragma once

#include "bench/Selection.h"

/// Sprites/engine and Sprites/sdl.
void registerSpriteBenchmarks(const Selection& selection);
