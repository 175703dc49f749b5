#pragma once

#include <benchmark/benchmark.h>

/// Floor, then Frame/, Step/ and Load/ of each screen in the scene table.
void registerScreenBenchmarks();
