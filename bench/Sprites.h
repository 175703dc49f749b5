#pragma once

#include <benchmark/benchmark.h>

/// Sprites/engine and Sprites/sdl.
void registerSpriteBenchmarks();
