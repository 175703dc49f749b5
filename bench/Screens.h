#pragma once

#include "bench/Selection.h"

/// Floor, then Frame/, Step/ and Load/ of each screen in the scene table.
void registerScreenBenchmarks(const Selection& selection);
