#include "engine/memory/Ref.h"

#include <vector>

namespace engine {
namespace {

// Far from zero, so that a reference taken and dropped during destruction does not destroy the object again.
constexpr int kDying = 1 << 30;

std::vector<Ref<const RefCounted>> s_pool;

} // namespace

void RefCounted::release() const
{
    if (--m_references > 0)
        return;
    m_references = kDying;
    delete this;
}

void autorelease(Ref<const RefCounted> object)
{
    s_pool.push_back(std::move(object));
}

void drainAutoreleasePool()
{
    // A destructor may autorelease in its turn.
    while (!s_pool.empty())
        std::exchange(s_pool, {}).clear();
}

} // namespace engine
