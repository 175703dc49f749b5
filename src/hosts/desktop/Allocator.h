#pragma once

/// Has the C library give each large block back to the system as soon as it is freed. Call it first in `main`.
void returnLargeBlocksWhenFreed();
