#pragma once

namespace engine {
namespace detail {

template <class T>
inline T* sharedInstance = nullptr;

void destroyOnReset(void (*destroy)());

} // namespace detail

/// The one process-wide `T`, made on first use. The first use must be on the main thread.
template <class T>
T& shared()
{
    if (!detail::sharedInstance<T>) {
        detail::sharedInstance<T> = new T();
        detail::destroyOnReset([] {
            delete detail::sharedInstance<T>;
            detail::sharedInstance<T> = nullptr;
        });
    }
    return *detail::sharedInstance<T>;
}

/// The process-wide `T` if there is one now, for destructors that should not bring it back.
template <class T>
T* sharedIfAlive()
{
    return detail::sharedInstance<T>;
}

/// Destroys every shared object, the latest first, and all that is autoreleased: the process is as new afterwards.
/// End the director first, so that its scene leaves while everything it uses is still there.
void resetShared();

} // namespace engine
