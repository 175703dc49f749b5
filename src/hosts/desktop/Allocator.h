#pragma once

/// Has the C library give each large block back to the system as soon as it is freed, without handing the top of its
/// heap back and forth on every frame. Call it first in `main`; the bench calls it too, to measure the game as it runs.
void configureAllocator();
