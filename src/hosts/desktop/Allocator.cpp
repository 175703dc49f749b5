#include "hosts/desktop/Allocator.h"

#include <malloc.h>

namespace {

/// The C library's own starting threshold.
constexpr int kLargeBlock = 128 << 10;

} // namespace

// glibc maps each large block apart from its heaps and unmaps it when it is freed, but after such a free it raises its
// threshold for "large" to that block's size, up to 32 MB. From then on the pictures that a screen decodes, and the
// driver's copies of them, land in the heaps, whose freed space it seldom gives back: the game held a few megabytes
// more after every screen, and the most at each change of screens, where the old screen's pictures have gone and the
// new one's are decoded. A fixed threshold stops the raising.
void returnLargeBlocksWhenFreed()
{
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
