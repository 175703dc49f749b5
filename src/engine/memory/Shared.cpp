/*
 * Destroys the shared objects in the reverse order of their registration, emptying the autorelease
 * pool before the first and after each.
 */
#include "engine/memory/Shared.h"

#include "engine/memory/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> s_destroyers;

} // namespace

void detail::destroyOnReset(void (*destroy)())
{
    s_destroyers.push_back(destroy);
}

void resetShared()
{
    drainAutoreleasePool();
    while (!s_destroyers.empty()) {
        const auto destroy = s_destroyers.back();
        // Removed before the call, as a destructor may register another.
        s_destroyers.pop_back();
        destroy();
        drainAutoreleasePool();
    }
}

} // namespace engine
