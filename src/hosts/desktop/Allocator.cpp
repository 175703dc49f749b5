#include "hosts/desktop/Allocator.h"

#include <malloc.h>

namespace {

/// The C library's own starting threshold.
constexpr int kLargeBlock = 128 << 10;
/// How much free space the top of the heap may hold before it goes back to the system.
constexpr int kKeptAtTheTop = 16 << 20;

} // namespace

// glibc maps each large block apart from its heaps and unmaps it when it is freed, but after such a free it raises its
// threshold for "large" to that block's size, up to 32 MB. From then on the pictures that a screen decodes, and the
// driver's copies of them, land in the heaps, whose freed space it seldom gives back: the game held a few megabytes
// more after every screen, and the most at each change of screens, where the old screen's pictures have gone and the
// new one's are decoded. A fixed threshold stops the raising.
//
// Fixing it also fixes the threshold for trimming the heap at its starting 128 kB, which the raising would have moved
// too: the GL driver's blocks of each frame then took the top of the heap from the system and gave it back, up to
// dozens of times a frame on a large screen. So that threshold is set as well, a little above what a frame of a large
// screen asks for.
void configureAllocator()
{
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
#endif
}
